#include "ui/message_focus.h"

#include <QDialogButtonBox>
#include <QMessageBox>

namespace corvella {

void LeaveTheFocusToTheButtons(QMessageBox& box) {
    if (auto* buttons = box.findChild<QDialogButtonBox*>()) buttons->setFocusProxy(nullptr);
}

}  // namespace corvella
