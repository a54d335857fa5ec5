#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include "ui/layout_table.h"

class QButtonGroup;

namespace corvella {

// The controls made from a layout table. A window binds each control it uses once, at
// construction, through control() and group(); a name that is not in the table or a control of
// another kind throws, so the mistake shows in the first test that builds the window.
class BuiltControls {
public:
    template <typename Control>
    Control* control(const char* name) const {
        auto* found = qobject_cast<Control*>(widgets_.value(QString::fromLatin1(name)));
        if (found == nullptr) throwMissing(name, Control::staticMetaObject.className());
        return found;
    }

    // The option group of the buttons "name(0)", "name(1)" and so on.
    QButtonGroup* group(const char* name) const;

private:
    friend BuiltControls BuildWindow(QWidget* window, const WindowLayout& layout);

    [[noreturn]] static void throwMissing(const char* name, const char* kind);

    QHash<QString, QWidget*> widgets_;
    QHash<QString, QButtonGroup*> groups_;
};

// Gives `window` the layout's name, caption, dialog font, fixed client size and background. Then
// creates every control of the layout on it, in table order (later rows lie in front), each with
// its name as objectName, and sets the keyboard order by the table's tab indexes. A focus ring
// shows which control has the keyboard focus.
BuiltControls BuildWindow(QWidget* window, const WindowLayout& layout);

}  // namespace corvella
