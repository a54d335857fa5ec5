#include "shown_menu.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <utility>

namespace corvella::testing {

QMenu* ShownMenu(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(widget);
        if (menu != nullptr && menu->objectName() == name && menu->isVisible()) return menu;
    }
    return nullptr;
}

MenuUser::MenuUser(const QString& name, std::function<void(QMenu&)> use) : use_(std::move(use)) {
    poll_.setInterval(5);
    connect(&poll_, &QTimer::timeout, this, [this, name] {
        QMenu* menu = ShownMenu(name);
        if (menu == nullptr) return;
        poll_.stop();
        used_ = true;
        use_(*menu);
    });
    poll_.start();
}

void ChooseWithKeys(QMenu& menu, const QString& label) {
    const QList<QAction*> actions = menu.actions();
    int target = -1;
    for (int i = 0; i < actions.size(); ++i) {
        if (actions[i]->text() == label) target = i;
    }
    if (target < 0) QFAIL(qPrintable("no entry " + label));
    // The arrows skip separators, so they are pressed until the entry is active; with nothing
    // active yet, Down goes to the first entry.
    for (qsizetype presses = 0; menu.activeAction() != actions[target]; ++presses) {
        if (presses > 2 * actions.size()) QFAIL(qPrintable("the arrows never reach " + label));
        const int at = static_cast<int>(actions.indexOf(menu.activeAction()));
        QTest::keyClick(&menu, at < target ? Qt::Key_Down : Qt::Key_Up);
    }
    QTest::keyClick(&menu, Qt::Key_Return);
}

}  // namespace corvella::testing
