#pragma once

class QWidget;

namespace corvella {

// Presents the top-level window to screen readers as a frame, the role of an application's
// window, instead of the generic panel that a plain widget gets.
void PresentAsFrame(QWidget* window);

}  // namespace corvella
