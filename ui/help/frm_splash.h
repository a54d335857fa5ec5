#pragma once

#include <QWidget>

#include "app/converter_state.h"
#include "ui/help/splash_layout.h"

namespace corvella {

class WindowRegistry;

// The welcome window: product, maker and version around the logo, and the two ways on, to the
// conversion window and to the instructions. No title bar and no taskbar button.
class FrmSplash : public QWidget {
    Q_OBJECT
public:
    FrmSplash(WindowRegistry& windows, ConverterState& state, QWidget* parent = nullptr);

    // Every control of the window, as its layout made them; they live as long as the window.
    const SplashWindowControls& controls() const { return controls_; }

private:
    void convertAFile();
    void showInstructions();
    void swapLogo();

    WindowRegistry& windows_;
    ConverterState& state_;
    SplashWindowControls controls_;
};

}  // namespace corvella
