#pragma once

class QWidget;

namespace corvella {

// Leaves showing the focus of `control` to the window's focus ring: the style then draws the
// control as it does without the focus, with no focus frame round an option's caption and no
// highlighted frame round a text box, which would be a second indicator on the same control.
void LeaveFocusToTheRing(QWidget* control);

}  // namespace corvella
