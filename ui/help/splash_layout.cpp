#include "ui/help/splash_layout.h"

#include "quiz/formats/maker_contact.h"

namespace corvella {

namespace {

using K = ControlKind;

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

// The window: name, caption, client width and height in twips, background; then its controls.
// Columns: name, kind, container, left, top, width, height, text, background, foreground, font,
// flags, line width in pixels, tab index. The frame covers the window, so the window keeps the
// platform's colour.
// clang-format off
const WindowLayout Layout = {
    "frmSplash", "", 7695, 4710, nullptr, {
    {"fraMainFrame", K::Frame, nullptr, 37, 60, 7620, 4590, "", "#FFC0C0"},
    {"Label2", K::Label, "fraMainFrame", 120, 135, 2295, 255, MakerContactAddress, Clear, nullptr,
     Dialog, Centred},
    {"lblCompanyProduct", K::Label, "fraMainFrame", 3360, 240, 3240, 435,
     "Ombrant Software, Inc.", Clear, nullptr, {"Garamond", 18, true, true}, SizesToText},
    {"lblProductName", K::Label, "fraMainFrame", 2640, 600, 2640, 735, "Corvella", Clear, nullptr,
     {"Arial", 30, true}, SizesToText},
    {"lblPlatform", K::Label, "fraMainFrame", 5280, 840, 2145, 345, "For Windows", "#C0C0FF",
     nullptr, {"Arial", 14.25, true}, Centred | SizesToText},
    {"lblVersion", K::Label, "fraMainFrame", 4290, 1350, 1380, 315, "Version 3.0", Clear, nullptr,
     {"Arial", 12, true}, RightAligned | SizesToText},
    {"picLogo", K::Picture, "fraMainFrame", 165, 360, 2250, 2250, PlainLogo, nullptr, nullptr,
     Dialog, NoFlags, 0, 1},
    {"Picture2", K::Picture, "picLogo", 0, 0, 2250, 2250, PlainLogo, nullptr, nullptr, Dialog,
     HiddenStore},
    {"Picture1", K::Picture, "picLogo", 0, 0, 2250, 2250, TongueLogo, nullptr, nullptr, Dialog,
     HiddenStore},
    {"Command1", K::PushButton, "fraMainFrame", 2520, 1920, 2415, 1455, "Convert a file",
     "#80FF80", nullptr, BigButton, NoFlags, 0, 2},
    {"Command2", K::PushButton, "fraMainFrame", 5040, 1920, 2415, 1455, "Instructions",
     "#FF0000", nullptr, BigButton, NoFlags, 0, 0},
    {"Label1", K::Label, "fraMainFrame", 240, 3720, 7185, 720, FinePrint, "#FF8080", "windowtext",
     {"Georgia", 8.25}, FlatBorder},
}};
// clang-format on

}  // namespace

const WindowLayout& SplashWindowLayout() { return Layout; }

}  // namespace corvella
