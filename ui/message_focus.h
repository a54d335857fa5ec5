#pragma once

class QMessageBox;

namespace corvella {

// A message box's row of buttons passes the keyboard focus on to a button and would report
// having the focus too, so that a screen reader heard of two focused objects. Call before the
// box is shown: the focus then goes to the button alone.
void LeaveTheFocusToTheButtons(QMessageBox& box);

}  // namespace corvella
