#pragma once

#include <QWidget>

#include "app/converter_state.h"
#include "ui/help/instructions_layout.h"

namespace corvella {

class WindowRegistry;

// Explains the quiz text format line by line on a ten-line sample, and leads to the picture of
// the converted sample.
class FrmInstructions : public QWidget {
    Q_OBJECT
public:
    FrmInstructions(WindowRegistry& windows, ConverterState& state, QWidget* parent = nullptr);

    // Every control of the window, as its layout made them; they live as long as the window.
    const InstructionsWindowControls& controls() const { return controls_; }

private:
    void explainLine(int line);
    void showExample();
    void finish();
    void swapFace();

    WindowRegistry& windows_;
    ConverterState& state_;
    InstructionsWindowControls controls_;
};

}  // namespace corvella
