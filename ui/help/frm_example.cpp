#include "ui/help/frm_example.h"

#include <QPixmap>
#include <QPushButton>
#include <QShortcut>

#include "ui/controls/picture_box.h"
#include "ui/layout_builder.h"
#include "ui/window_manager_hints.h"
#include "ui/window_placement.h"
#include "ui/window_registry.h"

namespace corvella {

namespace {

// A window without an icon: a blank one, since an empty icon would fall back to the program's.
QIcon NoIcon() {
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

}  // namespace

FrmExample::FrmExample(WindowRegistry& windows, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      windows_(windows) {
    BuildWindow(this, ExampleWindowLayout(), controls_);
    setWindowIcon(NoIcon());
    CentreOnScreen(this);
    KeepOffTheTaskbar(this);

    controls_.Picture1->setFocus();
    const auto finishLooking = [this] { windows_.close(WindowId::Example); };
    connect(controls_.Command1, &QPushButton::clicked, this, finishLooking);
    // A picture that is looked at and left: Escape leaves it as "Finished Looking" does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            finishLooking);
}

}  // namespace corvella
