#pragma once

#include <QMenu>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace corvella::testing {

// The top-level menu named `name` while it is shown, or nullptr.
QMenu* ShownMenu(const QString& name);

// Waits, from inside the menu's own event loop, for the menu `name` to show and hands it to
// `use`, which must close it (by a choice or Escape). A menu runs modally from the event that
// opened it, so this is set up before that event.
class MenuUser : public QObject {
public:
    MenuUser(const QString& name, std::function<void(QMenu&)> use);
    bool used() const { return used_; }

private:
    std::function<void(QMenu&)> use_;
    QTimer poll_;
    bool used_ = false;
};

// Moves to the entry labelled `label` with the arrow keys from the one the menu opened on,
// past any separator, and takes it with Enter.
void ChooseWithKeys(QMenu& menu, const QString& label);

}  // namespace corvella::testing
