#include "ui/help/splash_layout.h"

#include "quiz/formats/maker_contact.h"

namespace corvella {

namespace {

using Controls = SplashWindowControls;

constexpr DesignedFont Dialog = {};
constexpr DesignedFont BigButton = {"Georgia", 15.75, true};
constexpr const char* Clear = "transparent";

// The fine print: its runs of two, three and six spaces are part of the design.
constexpr const char* FinePrint =
    "  Fine Print:   This  program  is  provided  \"as  is.\"   While  attempts  were  made  to"
    "      create a simple utility that would  not  interfere or interact strangely with your"
    "      system, I make no guarantees.   Use this program AT YOUR OWN RISK.";

constexpr const char* PlainLogo = ":/corvella/logo-plain.png";
constexpr const char* TongueLogo = ":/corvella/logo-tongue.png";

// The controls, each made into its member of the window's controls; after the table, the window:
// name, caption, client width and height in twips, background. Columns: control, container, left,
// top, width, height, text, background, foreground, font, flags, line width in pixels, tab index.
// The frame covers the window, so the window keeps the platform's colour.
// clang-format off
constexpr ControlRow<Controls> Rows[] = {
    {CORVELLA_CONTROL(fraMainFrame), InWindow, 37, 60, 7620, 4590, "", "#FFC0C0"},
    {CORVELLA_CONTROL(Label2), &Controls::fraMainFrame, 120, 135, 2295, 255, MakerContactAddress,
     Clear, nullptr, Dialog, Centred},
    {CORVELLA_CONTROL(lblCompanyProduct), &Controls::fraMainFrame, 3360, 240, 3240, 435,
     "Ombrant Software, Inc.", Clear, nullptr, {"Garamond", 18, true, true}, SizesToText},
    {CORVELLA_CONTROL(lblProductName), &Controls::fraMainFrame, 2640, 600, 2640, 735, "Corvella",
     Clear, nullptr, {"Arial", 30, true}, SizesToText},
    {CORVELLA_CONTROL(lblPlatform), &Controls::fraMainFrame, 5280, 840, 2145, 345, "For Windows",
     "#C0C0FF", nullptr, {"Arial", 14.25, true}, Centred | SizesToText},
    {CORVELLA_CONTROL(lblVersion), &Controls::fraMainFrame, 4290, 1350, 1380, 315, "Version 3.0",
     Clear, nullptr, {"Arial", 12, true}, RightAligned | SizesToText},
    {CORVELLA_CONTROL(picLogo), &Controls::fraMainFrame, 165, 360, 2250, 2250, PlainLogo, nullptr,
     nullptr, Dialog, ActsAsButton, 0, 1},
    {CORVELLA_CONTROL(Picture2), &Controls::picLogo, 0, 0, 2250, 2250, PlainLogo, nullptr, nullptr,
     Dialog, HiddenStore},
    {CORVELLA_CONTROL(Picture1), &Controls::picLogo, 0, 0, 2250, 2250, TongueLogo, nullptr, nullptr,
     Dialog, HiddenStore},
    {CORVELLA_CONTROL(Command1), &Controls::fraMainFrame, 2520, 1920, 2415, 1455, "Convert a file",
     "#80FF80", nullptr, BigButton, NoFlags, 0, 2},
    {CORVELLA_CONTROL(Command2), &Controls::fraMainFrame, 5040, 1920, 2415, 1455, "Instructions",
     "#FF0000", nullptr, BigButton, NoFlags, 0, 0},
    {CORVELLA_CONTROL(Label1), &Controls::fraMainFrame, 240, 3720, 7185, 720, FinePrint, "#FF8080",
     "windowtext", {"Georgia", 8.25}, FlatBorder},
};
// clang-format on

// What a screen reader says of each control the keyboard reaches. The logo acts as a button; the
// window says which picture it shows.
// clang-format off
constexpr ControlDescription<Controls> Described[] = {
    {CORVELLA_CONTROL(picLogo), "Logo"},
    {CORVELLA_CONTROL(Command1), "Convert a file", "Opens the conversion window"},
    {CORVELLA_CONTROL(Command2), "Instructions", "Explains the quiz file line by line"},
};
// clang-format on

constexpr WindowLayout<Controls> Layout =
    CheckedLayout("frmSplash", "", 7695, 4710, nullptr, Rows, Described);

}  // namespace

const WindowLayout<SplashWindowControls>& SplashWindowLayout() { return Layout; }

}  // namespace corvella
