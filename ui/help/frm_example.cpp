#include "ui/help/frm_example.h"

#include <QPixmap>
#include <QPushButton>
#include <vector>

#include "ui/fonts.h"
#include "ui/layout_builder.h"
#include "ui/window_placement.h"
#include "ui/window_registry.h"

namespace corvella {

namespace {

constexpr int ClientWidth = 10875;
constexpr int ClientHeight = 8685;

// The button comes after the picture, so it lies in front of the picture's lower right part.
const std::vector<ControlRow> Layout = {
    {"Picture1",
     ControlKind::Picture,
     nullptr,
     22,
     0,
     10830,
     8700,
     ":/corvella/example-page.png",
     nullptr,
     nullptr,
     {},
     NoFlags,
     0,
     0},
    {"Command1",
     ControlKind::PushButton,
     nullptr,
     7680,
     7080,
     2415,
     975,
     "Finished Looking",
     "#FF8080",
     nullptr,
     {"MS Sans Serif", 12, true},
     EnterClicks,
     0,
     1},
};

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
    setObjectName("frmExample");
    setWindowTitle("HTML Example");
    setWindowIcon(NoIcon());
    setFont(DialogFont());
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0xFF, 0xC0, 0xFF));
    setPalette(background);
    setAutoFillBackground(true);
    SetFixedClientSize(this, ClientWidth, ClientHeight);
    CentreOnScreen(this);

    const auto controls = BuildControls(this, Layout).widgets;
    controls.value("Picture1")->setFocus();
    connect(static_cast<QPushButton*>(controls.value("Command1")), &QPushButton::clicked, this,
            [this] { windows_.close(WindowId::Example); });
}

}  // namespace corvella
