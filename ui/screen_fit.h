#pragma once

#include <QMargins>

class QWidget;

namespace corvella {

// The room a window manager's frame is likely to take round a window's client area: a title
// bar and thin borders, none for a window without a title bar.
QMargins LikelyFrame(const QWidget* window);

// A window whose designed client area would not fit the screen's work area at the current
// scale, frame included, keeps every control where the design puts it inside a scroll area as
// large as the screen allows; the scroll area follows the keyboard focus, so every control stays
// within reach. A window that fits is left exactly as designed.
void ScrollWhenLargerThanScreen(QWidget* window);

}  // namespace corvella
