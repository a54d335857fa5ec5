#include "ui/help/frm_splash.h"

#include <QPushButton>
#include <vector>

#include "quiz/maker_contact.h"
#include "ui/controls/picture_box.h"
#include "ui/fonts.h"
#include "ui/help/click_alternation.h"
#include "ui/layout_builder.h"
#include "ui/program_icon.h"
#include "ui/window_placement.h"
#include "ui/window_registry.h"

namespace corvella {

namespace {

constexpr int ClientWidth = 7695;
constexpr int ClientHeight = 4710;

// The fine print: its runs of two, three and six spaces are part of the design.
constexpr const char* FinePrint =
    "  Fine Print:   This  program  is  provided  \"as  is.\"   While  attempts  were  made  to"
    "      create a simple utility that would  not  interfere or interact strangely with your"
    "      system, I make no guarantees.   Use this program AT YOUR OWN RISK.";

constexpr const char* PlainLogo = ":/corvella/logo-plain.png";
constexpr const char* TongueLogo = ":/corvella/logo-tongue.png";

const std::vector<ControlRow> Layout = {
    {"fraMainFrame", ControlKind::Frame, nullptr, 37, 60, 7620, 4590, "", "#FFC0C0"},
    {"Label2",
     ControlKind::Label,
     "fraMainFrame",
     120,
     135,
     2295,
     255,
     MakerContactAddress,
     "transparent",
     nullptr,
     {},
     Centred},
    {"lblCompanyProduct",
     ControlKind::Label,
     "fraMainFrame",
     3360,
     240,
     3240,
     435,
     "Ombrant Software, Inc.",
     "transparent",
     nullptr,
     {"Garamond", 18, true, true},
     SizesToText},
    {"lblProductName",
     ControlKind::Label,
     "fraMainFrame",
     2640,
     600,
     2640,
     735,
     "Corvella",
     "transparent",
     nullptr,
     {"Arial", 30, true},
     SizesToText},
    {"lblPlatform",
     ControlKind::Label,
     "fraMainFrame",
     5280,
     840,
     2145,
     345,
     "For Windows",
     "#C0C0FF",
     nullptr,
     {"Arial", 14.25, true},
     Centred | SizesToText},
    {"lblVersion",
     ControlKind::Label,
     "fraMainFrame",
     4290,
     1350,
     1380,
     315,
     "Version 3.0",
     "transparent",
     nullptr,
     {"Arial", 12, true},
     RightAligned | SizesToText},
    {"picLogo",
     ControlKind::Picture,
     "fraMainFrame",
     165,
     360,
     2250,
     2250,
     PlainLogo,
     nullptr,
     nullptr,
     {},
     NoFlags,
     0,
     1},
    {"Picture2",
     ControlKind::Picture,
     "picLogo",
     0,
     0,
     2250,
     2250,
     PlainLogo,
     nullptr,
     nullptr,
     {},
     HiddenStore},
    {"Picture1",
     ControlKind::Picture,
     "picLogo",
     0,
     0,
     2250,
     2250,
     TongueLogo,
     nullptr,
     nullptr,
     {},
     HiddenStore},
    {"Command1",
     ControlKind::PushButton,
     "fraMainFrame",
     2520,
     1920,
     2415,
     1455,
     "Convert a file",
     "#80FF80",
     nullptr,
     {"Georgia", 15.75, true},
     EnterClicks,
     0,
     2},
    {"Command2",
     ControlKind::PushButton,
     "fraMainFrame",
     5040,
     1920,
     2415,
     1455,
     "Instructions",
     "#FF0000",
     nullptr,
     {"Georgia", 15.75, true},
     EnterClicks,
     0,
     0},
    {"Label1",
     ControlKind::Label,
     "fraMainFrame",
     240,
     3720,
     7185,
     720,
     FinePrint,
     "#FF8080",
     "windowtext",
     {"Georgia", 8.25},
     FlatBorder},
};

}  // namespace

FrmSplash::FrmSplash(WindowRegistry& windows, ConverterState& state, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint), windows_(windows), state_(state) {
    setObjectName("frmSplash");
    setWindowTitle(QString());
    setWindowIcon(ProgramIcon());
    setFont(DialogFont());
    SetFixedClientSize(this, ClientWidth, ClientHeight);
    CentreOnScreen(this);

    controls_ = BuildControls(this, Layout).widgets;
    controls_.value("Command2")->setFocus();

    connect(static_cast<QPushButton*>(controls_.value("Command1")), &QPushButton::clicked, this,
            &FrmSplash::convertAFile);
    connect(static_cast<QPushButton*>(controls_.value("Command2")), &QPushButton::clicked, this,
            &FrmSplash::showInstructions);
    connect(static_cast<PictureBox*>(controls_.value("picLogo")), &PictureBox::clicked, this,
            &FrmSplash::swapLogo);
}

void FrmSplash::convertAFile() {
    // This window is deleted only after this handler has returned, so the order is safe.
    windows_.load(WindowId::Main);
    windows_.close(WindowId::Splash);
    windows_.close(WindowId::Instructions);
    windows_.open(WindowId::Main);
}

void FrmSplash::showInstructions() { windows_.open(WindowId::Instructions); }

void FrmSplash::swapLogo() {
    state_.LogoClickCount = NextLogoClickCount(state_.LogoClickCount);
    const char* source = ShowsSecondPicture(state_.LogoClickCount) ? "Picture1" : "Picture2";
    auto* logo = static_cast<PictureBox*>(controls_.value("picLogo"));
    logo->showPicture(static_cast<PictureBox*>(controls_.value(source))->pixmap());
}

}  // namespace corvella
