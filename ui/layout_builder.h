#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "ui/layout_table.h"

class QButtonGroup;
class QWidget;

namespace corvella {

// The controls made from a layout table, by name, and the option groups, by group name.
struct BuiltControls {
    QHash<QString, QWidget*> widgets;
    QHash<QString, QButtonGroup*> groups;
};

// Creates every control of `table` on `window`, in table order (later rows lie in front), each
// with its name as objectName, and sets the keyboard order by the table's tab indexes.
BuiltControls BuildControls(QWidget* window, const std::vector<ControlRow>& table);

}  // namespace corvella
