#include "ui/help/frm_instructions.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "ui/controls/picture_box.h"
#include "ui/help/click_alternation.h"
#include "ui/help/instructions_texts.h"
#include "ui/layout_builder.h"
#include "ui/program_icon.h"
#include "ui/window_placement.h"
#include "ui/window_registry.h"

namespace corvella {

namespace {

// The window's client area lies this far from the screen's top left corner, in twips.
constexpr int ClientLeft = 600;
constexpr int ClientTop = 600;

}  // namespace

FrmInstructions::FrmInstructions(WindowRegistry& windows, ConverterState& state, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      windows_(windows),
      state_(state) {
    BuildWindow(this, InstructionsWindowLayout(), controls_);
    setWindowIcon(ProgramIcon());
    PlaceFromScreenCorner(this, ClientLeft, ClientTop);

    int line = 0;
    for (QPushButton* button : LineButtons(controls_)) {
        connect(button, &QPushButton::clicked, this, [this, line = ++line] { explainLine(line); });
    }
    controls_.Command1->setFocus();
    controls_.Picture1->setAccessibleDescription(QString::fromLatin1(FaceDescriptions[0]));
    connect(controls_.Command11, &QPushButton::clicked, this, &FrmInstructions::showExample);
    connect(controls_.Command12, &QPushButton::clicked, this, &FrmInstructions::finish);
    // A window that is read and left: Escape leaves it as "Finished" does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &FrmInstructions::finish);
    connect(controls_.Picture1, &PictureBox::clicked, this, &FrmInstructions::swapFace);
}

void FrmInstructions::explainLine(int line) {
    controls_.Label2->setText(QString::fromLatin1(LineExplanations[line - 1]));
}

void FrmInstructions::showExample() { windows_.open(WindowId::Example); }

void FrmInstructions::finish() {
    // This window is deleted only after this handler has returned, so the order is safe.
    windows_.close(WindowId::Instructions);
    windows_.close(WindowId::Example);
}

void FrmInstructions::swapFace() {
    ++state_.FaceClickCount;
    const bool second = ShowsSecondPicture(state_.FaceClickCount);
    // Picture3 holds the picture of odd counts, Picture2 that of even counts.
    controls_.Picture1->showPicture((second ? controls_.Picture3 : controls_.Picture2)->pixmap());
    controls_.Picture1->setAccessibleDescription(
        QString::fromLatin1(FaceDescriptions[second ? 1 : 0]));
}

}  // namespace corvella
