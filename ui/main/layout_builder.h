#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "ui/main/control_spec.h"

class QButtonGroup;
class QWidget;

namespace corvella {

// The controls made from a layout table, by name. Option buttons named "Group(i)" join the button
// group "Group" with id i.
struct BuiltControls {
    QHash<QString, QWidget*> widgets;
    QHash<QString, QButtonGroup*> groups;
};

// Creates every control of `table` on `window`, in table order (later rows lie on top), and sets
// the keyboard order by the table's tab indexes.
BuiltControls BuildControls(QWidget* window, const std::vector<ControlSpec>& table);

}  // namespace corvella
