#pragma once

#include <QWidget>
#include <cstddef>
#include <memory>
#include <variant>

#include "ui/layout_table.h"

class QButtonGroup;

namespace corvella {

// Makes the controls of one window, row by row. BuildWindow drives it; the rest of the program
// uses BuildWindow alone.
class LayoutBuilder {
public:
    // Gives `window` the layout's name, caption, dialog font, fixed client size and background.
    LayoutBuilder(QWidget* window, const char* name, const char* caption, int clientWidth,
                  int clientHeight, const char* background);
    ~LayoutBuilder();

    // Creates one control of `kind` on `parent` (null: the window), named `name`, as `look`
    // says, and returns it.
    QWidget* add(const char* name, ControlKind kind, const ControlLook& look, QWidget* parent);

    // Each control lands in its member, as the member's own type; an option button joins its
    // group, which the first of its buttons makes.
    void bind(QLabel*& member, QWidget* control, int option);
    void bind(QLineEdit*& member, QWidget* control, int option);
    void bind(LineWidget*& member, QWidget* control, int option);
    void bind(QGroupBox*& member, QWidget* control, int option);
    void bind(QPushButton*& member, QWidget* control, int option);
    void bind(QButtonGroup*& member, QWidget* control, int option);
    void bind(PictureBox*& member, QWidget* control, int option);
    void bind(DriveList*& member, QWidget* control, int option);
    void bind(DirList*& member, QWidget* control, int option);
    void bind(FileList*& member, QWidget* control, int option);

    // A frame or a picture box as the parent of the controls that lie in it.
    static QWidget* AsContainer(QGroupBox* frame);
    static QWidget* AsContainer(PictureBox* picture);

    // Gives the control of the row at `rowIndex` its accessible name and description.
    void describe(std::size_t rowIndex, const char* name, const char* description);

    // Sets the keyboard order by the rows' tab indexes, makes each option group one stop in it,
    // and puts a focus ring on the window that shows which control has the keyboard focus.
    void finish();

private:
    struct Made;
    QWidget* window_;
    std::unique_ptr<Made> made_;
};

// Creates every control of the layout on `window`, in table order (later rows lie in front),
// each with its row's name as objectName and the accessible name and description the layout
// gives it, and stores each in its member of `controls`.
template <typename Controls>
void BuildWindow(QWidget* window, const WindowLayout<Controls>& layout, Controls& controls) {
    LayoutBuilder builder(window, layout.name, layout.caption, layout.clientWidth,
                          layout.clientHeight, layout.background);
    for (const ControlRow<Controls>& row : layout) {
        // The table's check has made sure that a container's row came first.
        QWidget* parent = std::visit(
            [&controls](auto member) -> QWidget* {
                if constexpr (std::is_same_v<decltype(member), std::monostate>) {
                    return nullptr;
                } else {
                    return LayoutBuilder::AsContainer(controls.*member);
                }
            },
            row.container);
        QWidget* control = builder.add(row.control.name, row.control.kind(), row.look, parent);
        std::visit(
            [&](auto member) { builder.bind(controls.*member, control, row.control.option); },
            row.control.member);
    }
    for (std::size_t d = 0; d < layout.descriptionCount; ++d) {
        const ControlDescription<Controls>& described = layout.descriptions[d];
        for (std::size_t i = 0; i < layout.rowCount; ++i) {
            const ControlBinding<Controls>& made = layout.rows[i].control;
            if (made.member == described.control.member &&
                made.option == described.control.option) {
                builder.describe(i, described.name, described.description);
            }
        }
    }
    builder.finish();
}

}  // namespace corvella
