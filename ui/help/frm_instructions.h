#pragma once

#include <QWidget>

#include "app/converter_state.h"

class QLabel;

namespace corvella {

class PictureBox;
class WindowRegistry;

// Explains the quiz text format line by line on a ten-line sample, and leads to the picture of
// the converted sample.
class FrmInstructions : public QWidget {
    Q_OBJECT
public:
    FrmInstructions(WindowRegistry& windows, ConverterState& state, QWidget* parent = nullptr);

private:
    void explainLine(int line);
    void showExample();
    void finish();
    void swapFace();

    WindowRegistry& windows_;
    ConverterState& state_;
    QLabel* explanation_;
    PictureBox* face_;
    PictureBox* plainFace_;      // hidden, holds the picture of even counts
    PictureBox* disguisedFace_;  // hidden, holds the picture of odd counts
};

}  // namespace corvella
