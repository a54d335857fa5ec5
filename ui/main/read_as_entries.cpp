#include "ui/main/read_as_entries.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace corvella {

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

ReadAsEntries::ReadAsEntries(QMenu* menu, QObject* parent)
    : QObject(parent), group_(new QActionGroup(this)) {
    group_->setExclusive(true);
    menu->addSeparator();
    auto add = [&](const FormatRow& row) {
        // Its label is what a screen reader reads of it, as for the outputs.
        QAction* action = menu->addAction(FromView(row.readLabel));
        action->setCheckable(true);
        action->setChecked(&row == &DefaultSource());
        group_->addAction(action);
        formats_.insert(action, row.format);
    };
    // The default reading comes first and is chosen when the window opens.
    add(DefaultSource());
    for (const FormatRow& row : FormatTable()) {
        if (row.read != nullptr && !row.readLabel.empty() && &row != &DefaultSource()) add(row);
    }
}

Format ReadAsEntries::format() const {
    return formats_.value(group_->checkedAction(), DefaultSource().format);
}

}  // namespace corvella
