#include "ui/main/main_layout.h"

namespace corvella {

namespace {

using K = ControlKind;

constexpr DesignedFont Dialog = {};
constexpr DesignedFont Arial12Bold = {"Arial", 12, true};
constexpr DesignedFont PlusMinus = {"Arial", 15.75, true};
constexpr DesignedFont PreviewWord = {"Arial", 24, true};

constexpr const char* Teal = "#00C0C0";
constexpr const char* Red = "#FF0000";
constexpr const char* Green = "#00FF00";
constexpr const char* Blue = "#0000FF";
constexpr const char* Clear = "transparent";

// The window: name, caption, client width and height in twips, background; then its controls.
// Columns: name, kind, container, left, top, width, height, text, background, foreground, font,
// flags, line width in pixels, tab index. Kept one control to a row or two, as a table.
// clang-format off
const WindowLayout Layout = {
    "frmMain", MainWindowCaption, 6345, 6750, Teal, {
    // Header band.
    {"Label1", K::Label, nullptr, 0, 0, 6375, 735, "Corvella", "#0000FF", "#FFFF00",
     {"Arial", 30, true}, Centred, 0, 0},
    {"Label6", K::Label, nullptr, 5400, 420, 735, 255, "V3.0", Clear, "#FFFF00",
     {"Bookman Old Style", 8.25, false, false, 300}, NoFlags, 0, 29},
    {"Line7", K::Line, nullptr, 0, 0, 6360, 0, nullptr, nullptr, nullptr, Dialog, NoFlags, 3},
    {"Line6", K::Line, nullptr, 0, 755, 6360, 0, nullptr, nullptr, nullptr, Dialog, NoFlags, 3},

    // File chooser.
    {"Drive1", K::DriveList, nullptr, 120, 840, 2415, 315, nullptr, nullptr, nullptr, Dialog,
     NoFlags, 0, 13},
    {"Dir1", K::DirList, nullptr, 120, 1200, 2415, 990, nullptr, nullptr, nullptr, Dialog,
     NoFlags, 0, 14},
    {"Frame1", K::Frame, nullptr, 2640, 800, 3615, 1375, "Select file to convert:", Teal,
     nullptr, {"Garamond", 12, true}, NoFlags, 0, 33},
    {"File1", K::FileList, "Frame1", 60, 240, 2535, 870, "*.txt", nullptr, nullptr, Dialog,
     NoFlags, 0, 36},
    {"Option2(0)", K::OptionButton, "Frame1", 2640, 240, 950, 495, "*.txt", Teal, nullptr,
     {"MS Serif", 13.5, true}, Checked, 0, 35},
    {"Option2(1)", K::OptionButton, "Frame1", 2640, 720, 950, 495, "*.*", Teal, nullptr,
     {"MS Serif", 13.5, true}, NoFlags, 0, 34},
    {"Line8", K::Line, nullptr, 0, 2280, 6360, 0, nullptr, nullptr, nullptr, Dialog, NoFlags, 3},

    // Title.
    {"Label7", K::Label, nullptr, 120, 2400, 1935, 255, "ENTER QUIZ TITLE:", nullptr, nullptr,
     {"MS Sans Serif", 9.75}, Centred, 0, 30},
    {"Label8", K::Label, nullptr, 120, 2640, 1935, 255, "(Default = Filename)", nullptr,
     nullptr, Dialog, Centred, 0, 31},
    {"Text1", K::TextBox, nullptr, 2160, 2400, 4095, 495, "FILENAME", "#FFFFC0", nullptr,
     {"MS Sans Serif", 13.5}, Centred, 0, 32},
    {"Line9", K::Line, nullptr, 0, 3000, 6360, 0, nullptr, nullptr, nullptr, Dialog, NoFlags, 3},

    // Colour chooser: the preview on the left, the box of channels on the right.
    {"Label4", K::Label, nullptr, 120, 3120, 2415, 255, "Color Sample", Clear, "windowtext",
     {"Georgia", 8.25, true, true}, Centred, 0, 10},
    {"Text2", K::TextBox, nullptr, 120, 3360, 2415, 1695, "", nullptr, nullptr,
     {"Arial", 15.75, true}, Centred | Disabled, 0, 1},
    {"Text3", K::TextBox, nullptr, 240, 3600, 2175, 615, "TEXT", nullptr, nullptr, PreviewWord,
     Centred | ReadOnly | NoBorder | NoFocus, 0, 2},
    {"Text4", K::TextBox, nullptr, 240, 4320, 2175, 615, "TEXT", nullptr, nullptr, PreviewWord,
     Centred | ReadOnly | NoBorder | NoFocus, 0, 3},
    {"Line1", K::Line, nullptr, 2640, 3360, 3600, 0, nullptr, nullptr, nullptr, Dialog,
     NoFlags, 1},
    {"Line2", K::Line, nullptr, 2640, 3360, 0, 1680, nullptr, nullptr, nullptr, Dialog,
     NoFlags, 1},
    {"Line3", K::Line, nullptr, 2640, 5040, 3600, 0, nullptr, nullptr, nullptr, Dialog,
     NoFlags, 1},
    {"Line4", K::Line, nullptr, 6240, 3360, 0, 1680, nullptr, nullptr, nullptr, Dialog,
     NoFlags, 1},
    {"Line5", K::Line, nullptr, 2640, 4200, 3600, 0, nullptr, nullptr, nullptr, Dialog,
     NoFlags, 1},
    {"Label2", K::Label, nullptr, 2640, 3480, 1695, 615, "Background Color", Clear, nullptr,
     {"MS Sans Serif", 12, true}, Centred | FontLineSpacing, 0, 4},
    {"BGRed", K::TextBox, nullptr, 4320, 3480, 495, 375, "FF", nullptr, nullptr, Arial12Bold,
     Centred | ReadOnly, 0, 17},
    {"BGGreen", K::TextBox, nullptr, 4920, 3480, 495, 375, "FF", nullptr, nullptr, Arial12Bold,
     Centred | ReadOnly, 0, 18},
    {"BGBlue", K::TextBox, nullptr, 5520, 3480, 495, 375, "FF", nullptr, nullptr, Arial12Bold,
     Centred | ReadOnly, 0, 19},
    {"BGRedUp", K::PushButton, nullptr, 4320, 3840, 255, 375, "+", Red, nullptr, PlusMinus,
     NoFlags, 0, 5},
    {"BGRedDown", K::PushButton, nullptr, 4560, 3840, 255, 375, "-", Red, nullptr, PlusMinus,
     NoFlags, 0, 6},
    {"BGGreenUp", K::PushButton, nullptr, 4920, 3840, 255, 375, "+", Green, nullptr, PlusMinus,
     NoFlags, 0, 8},
    {"BGGreenDown", K::PushButton, nullptr, 5160, 3840, 255, 375, "-", Green, nullptr,
     PlusMinus, NoFlags, 0, 9},
    {"BGBlueUp", K::PushButton, nullptr, 5520, 3840, 255, 375, "+", Blue, nullptr, PlusMinus,
     NoFlags, 0, 15},
    {"BGBlueDown", K::PushButton, nullptr, 5760, 3840, 255, 375, "-", Blue, nullptr, PlusMinus,
     NoFlags, 0, 16},
    {"Label3", K::Label, nullptr, 2880, 4320, 1215, 735, "Text Color", Clear, "windowtext",
     {"MS Sans Serif", 13.5}, Centred | FontLineSpacing, 0, 7},
    {"TxtRed", K::TextBox, nullptr, 4320, 4320, 495, 375, "00", nullptr, nullptr, Arial12Bold,
     Centred | ReadOnly, 0, 22},
    {"TxtGreen", K::TextBox, nullptr, 4920, 4320, 495, 375, "00", nullptr, nullptr, Arial12Bold,
     Centred | ReadOnly, 0, 23},
    {"TxtBlue", K::TextBox, nullptr, 5520, 4320, 495, 375, "00", nullptr, nullptr, Arial12Bold,
     Centred | ReadOnly, 0, 24},
    {"TxtRedUp", K::PushButton, nullptr, 4320, 4680, 255, 375, "+", Red, nullptr, PlusMinus,
     NoFlags, 0, 20},
    {"TxtRedDown", K::PushButton, nullptr, 4560, 4680, 255, 375, "-", Red, nullptr, PlusMinus,
     NoFlags, 0, 21},
    {"TxtGreenUp", K::PushButton, nullptr, 4920, 4680, 255, 375, "+", Green, nullptr,
     PlusMinus, NoFlags, 0, 25},
    {"TxtGreenDown", K::PushButton, nullptr, 5160, 4680, 255, 375, "-", Green, nullptr,
     PlusMinus, NoFlags, 0, 26},
    {"TxtBlueUp", K::PushButton, nullptr, 5520, 4680, 255, 375, "+", Blue, nullptr, PlusMinus,
     NoFlags, 0, 27},
    {"TxtBlueDown", K::PushButton, nullptr, 5760, 4680, 255, 375, "-", Blue, nullptr,
     PlusMinus, NoFlags, 0, 28},

    // Answer label options.
    {"Frame2", K::Frame, nullptr, 120, 5050, 2415, 1650, "Answer list options:", Teal, nullptr,
     {"Garamond", 11.25, true}, NoFlags, 0, 37},
    {"Option1(0)", K::OptionButton, "Frame2", 175, 240, 255, 255, "", Teal, nullptr, Dialog,
     Checked, 0, 40},
    {"Option1(1)", K::OptionButton, "Frame2", 840, 240, 255, 255, "", Teal, nullptr, Dialog,
     NoFlags, 0, 39},
    {"Option1(2)", K::OptionButton, "Frame2", 1500, 240, 855, 255, "None", Teal, nullptr,
     {"Georgia", 9.75}, NoFlags, 0, 38},
    {"Label10", K::Label, "Frame2", 175, 480, 375, 1095, "A) B) C) D)", Clear, nullptr,
     {"Georgia", 11.25}, DesignedLinePitch, 0, 43},
    {"Label11", K::Label, "Frame2", 840, 480, 255, 1095, "1) 2) 3) 4)", Clear, nullptr,
     {"Garamond", 12}, DesignedLinePitch, 0, 42},
    {"Label12", K::Label, "Frame2", 1500, 480, 375, 1095, " --    --    --    --", Teal,
     nullptr, {"Garamond", 12}, DesignedLinePitch, 0, 41},

    // Command buttons.
    {"Doit", K::PushButton, nullptr, 2640, 5160, 3615, 975, "Select file to convert above.",
     "#008000", nullptr, {"MS Sans Serif", 12, true}, Disabled, 0, 11},
    {"Exit", K::PushButton, nullptr, 2640, 6240, 3615, 375, "E    X    I    T", "#C00000",
     nullptr, {"Arial", 14.25, true}, NoFlags, 0, 12},
}};
// clang-format on

}  // namespace

const WindowLayout& MainWindowLayout() { return Layout; }

}  // namespace corvella
