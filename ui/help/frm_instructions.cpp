#include "ui/help/frm_instructions.h"

#include <QLabel>
#include <QPushButton>
#include <vector>

#include "ui/controls/picture_box.h"
#include "ui/fonts.h"
#include "ui/help/click_alternation.h"
#include "ui/help/instructions_texts.h"
#include "ui/layout_builder.h"
#include "ui/program_icon.h"
#include "ui/window_placement.h"
#include "ui/window_registry.h"

namespace corvella {

namespace {

constexpr int ClientWidth = 6240;
constexpr int ClientHeight = 6900;
constexpr int ClientLeft = 600;
constexpr int ClientTop = 600;
constexpr int LineCount = 10;

constexpr const char* PlainFace = ":/corvella/face-plain.png";
constexpr const char* DisguisedFace = ":/corvella/face-disguised.png";

// The sample lines in their frame, top to bottom, with the label that shows each.
struct SampleLine {
    const char* label;
    const char* text;
};
constexpr SampleLine SampleLines[LineCount] = {
    {"Label3", "How many psychologists does it take to decide where to go for lunch?"},
    {"Label4", "4 3"},
    {"Label8", "Three or more (as if they could ever agree on anything)."},
    {"Label7", "Two (one makes a suggestion, the other complains about it)."},
    {"Label6", "One (they basically starve in groups of two or more)."},
    {"Label5", "Zero (they don't eat lunches)."},
    {"Label9", "Bread doesn't get moldy as quickly if it is kept in the freezer."},
    {"Label10", "2 1"},
    {"Label11", "True (but it gets stale in there)."},
    {"Label12", "False (it gets moldy the same rate no matter where it is)."},
};

const char* const LineButtons[LineCount] = {"Command1", "Command2", "Command3", "Command4",
                                            "Command5", "Command6", "Command7", "Command8",
                                            "Command9", "Command10"};
const char* const LineCaptions[LineCount] = {"Line 1", "Line 2", "Line 3", "Line 4", "Line 5",
                                             "Line 6", "Line 7", "Line 8", "Line 9", "Line 10"};

// The line buttons and the sample lines follow one pitch of 360 twips; a sample line lies
// level with its button, 20 twips lower.
std::vector<ControlRow> MakeLayout() {
    std::vector<ControlRow> layout = {
        {"Label1",
         ControlKind::Label,
         nullptr,
         120,
         0,
         6015,
         735,
         "This program will only work SUCCESSFULLY on specially formatted TEXT (.txt) files.",
         "transparent",
         nullptr,
         {"MS Sans Serif", 12, true},
         Centred},
        {"Line1",
         ControlKind::Line,
         nullptr,
         120,
         840,
         6000,
         0,
         nullptr,
         nullptr,
         "windowtext",
         {},
         NoFlags,
         3},
        {"Label2",
         ControlKind::Label,
         nullptr,
         120,
         960,
         6015,
         855,
         GeneralNote,
         "#FFFFC0",
         nullptr,
         {"MS Sans Serif", 9.75, true},
         SunkenBorder},
        {"Label13",
         ControlKind::Label,
         nullptr,
         165,
         1850,
         650,
         420,
         " Click Below",
         "#FF8000",
         "windowtext",
         {"MS Sans Serif", 8.25, true},
         Centred | FlatBorder},
        {"Frame1",
         ControlKind::Frame,
         nullptr,
         840,
         1850,
         5295,
         4092,
         "Sample Text File",
         "#FFC080",
         nullptr,
         {"Arial", 9.75, true}},
    };
    for (int k = 0; k < LineCount; ++k) {
        layout.push_back({SampleLines[k].label, ControlKind::Label, "Frame1", 120, 460 + 360 * k,
                          5052, 252, SampleLines[k].text});
    }
    for (int k = 0; k < LineCount; ++k) {
        layout.push_back({LineButtons[k],
                          ControlKind::PushButton,
                          nullptr,
                          120,
                          2290 + 360 * k,
                          735,
                          255,
                          LineCaptions[k],
                          "#FF8000",
                          nullptr,
                          {},
                          EnterClicks,
                          0,
                          k});
    }
    const std::vector<ControlRow> rest = {
        {"Command11",
         ControlKind::PushButton,
         nullptr,
         120,
         6120,
         2775,
         615,
         "See the above quiz after its conversion to HTML.",
         "#00C0C0",
         nullptr,
         {"MS Sans Serif", 9.75, true},
         EnterClicks,
         0,
         LineCount},
        {"Picture1",
         ControlKind::Picture,
         nullptr,
         3120,
         6000,
         810,
         810,
         PlainFace,
         nullptr,
         nullptr,
         {},
         NoFlags,
         0,
         LineCount + 2},
        {"Picture3",
         ControlKind::Picture,
         "Picture1",
         0,
         0,
         810,
         810,
         DisguisedFace,
         nullptr,
         nullptr,
         {},
         HiddenStore},
        {"Picture2",
         ControlKind::Picture,
         "Picture1",
         0,
         0,
         810,
         810,
         PlainFace,
         nullptr,
         nullptr,
         {},
         HiddenStore},
        {"Command12",
         ControlKind::PushButton,
         nullptr,
         4080,
         6120,
         2055,
         615,
         "Finished",
         "#FF0000",
         nullptr,
         {"MS Sans Serif", 13.5, true},
         EnterClicks,
         0,
         LineCount + 1},
    };
    layout.insert(layout.end(), rest.begin(), rest.end());
    return layout;
}

}  // namespace

FrmInstructions::FrmInstructions(WindowRegistry& windows, ConverterState& state, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      windows_(windows),
      state_(state) {
    setObjectName("frmInstructions");
    setWindowTitle("Instructions");
    setWindowIcon(ProgramIcon());
    setFont(DialogFont());
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0xFF, 0xE0, 0xC0));
    setPalette(background);
    setAutoFillBackground(true);
    SetFixedClientSize(this, ClientWidth, ClientHeight);
    PlaceFromScreenCorner(this, ClientLeft, ClientTop);

    controls_ = BuildControls(this, MakeLayout()).widgets;
    controls_.value("Command1")->setFocus();

    for (int k = 0; k < LineCount; ++k) {
        connect(static_cast<QPushButton*>(controls_.value(LineButtons[k])), &QPushButton::clicked,
                this, [this, k] { explainLine(k + 1); });
    }
    connect(static_cast<QPushButton*>(controls_.value("Command11")), &QPushButton::clicked, this,
            &FrmInstructions::showExample);
    connect(static_cast<QPushButton*>(controls_.value("Command12")), &QPushButton::clicked, this,
            &FrmInstructions::finish);
    connect(static_cast<PictureBox*>(controls_.value("Picture1")), &PictureBox::clicked, this,
            &FrmInstructions::swapFace);
}

void FrmInstructions::explainLine(int line) {
    static_cast<QLabel*>(controls_.value("Label2"))
        ->setText(QString::fromLatin1(LineExplanations[line - 1]));
}

void FrmInstructions::showExample() { windows_.open(WindowId::Example); }

void FrmInstructions::finish() {
    // This window is deleted only after this handler has returned, so the order is safe.
    windows_.close(WindowId::Instructions);
    windows_.close(WindowId::Example);
}

void FrmInstructions::swapFace() {
    ++state_.FaceClickCount;
    const char* source = ShowsSecondPicture(state_.FaceClickCount) ? "Picture3" : "Picture2";
    auto* face = static_cast<PictureBox*>(controls_.value("Picture1"));
    face->showPicture(static_cast<PictureBox*>(controls_.value(source))->pixmap());
}

}  // namespace corvella
