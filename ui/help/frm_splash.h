#pragma once

#include <QWidget>

#include "app/converter_state.h"

namespace corvella {

class PictureBox;
class WindowRegistry;

// The welcome window: product, maker and version around the logo, and the two ways on, to the
// conversion window and to the instructions. No title bar and no taskbar button.
class FrmSplash : public QWidget {
    Q_OBJECT
public:
    FrmSplash(WindowRegistry& windows, ConverterState& state, QWidget* parent = nullptr);

private:
    void convertAFile();
    void showInstructions();
    void swapLogo();

    WindowRegistry& windows_;
    ConverterState& state_;
    PictureBox* logo_;
    PictureBox* plainLogo_;   // hidden, holds the picture of even counts
    PictureBox* tongueLogo_;  // hidden, holds the picture of odd counts
};

}  // namespace corvella
