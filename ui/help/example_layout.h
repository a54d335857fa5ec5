#pragma once

#include "ui/layout_table.h"

namespace corvella {

// Both controls of the example window, named as designed.
struct ExampleWindowControls {
    PictureBox* Picture1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Finished Looking"
};

// The example window and both of its controls.
const WindowLayout<ExampleWindowControls>& ExampleWindowLayout();

}  // namespace corvella
