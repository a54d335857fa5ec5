#include "ui/main/main_layout.h"

namespace corvella {

namespace {

using Controls = MainWindowControls;

constexpr DesignedFont Dialog = {};
constexpr DesignedFont Arial12Bold = {"Arial", 12, true};
constexpr DesignedFont PlusMinus = {"Arial", 15.75, true};
constexpr DesignedFont PreviewWord = {"Arial", 24, true};

constexpr const char* Teal = "#00C0C0";
constexpr const char* Red = "#FF0000";
constexpr const char* Green = "#00FF00";
constexpr const char* Blue = "#0000FF";
constexpr const char* Clear = "transparent";

// The controls, each made into its member of the window's controls; after the table, the window:
// name, caption, client width and height in twips, background. Columns: control, container, left,
// top, width, height, text, background, foreground, font, flags, line width in pixels, tab index.
// Kept one control to a row or two, as a table.
// clang-format off
constexpr ControlRow<Controls> Rows[] = {
    // Header band.
    {CORVELLA_CONTROL(Label1), InWindow, 0, 0, 6375, 735, "Corvella", "#0000FF", "#FFFF00",
     {"Arial", 30, true}, Centred, 0, 0},
    {CORVELLA_CONTROL(Label6), InWindow, 5400, 420, 735, 255, "V3.0", Clear, "#FFFF00",
     {"Bookman Old Style", 8.25, false, false, 300}, NoFlags, 0, 29},
    {CORVELLA_CONTROL(Line7), InWindow, 0, 0, 6360, 0, nullptr, nullptr, nullptr, Dialog, NoFlags,
     3},
    {CORVELLA_CONTROL(Line6), InWindow, 0, 755, 6360, 0, nullptr, nullptr, nullptr, Dialog, NoFlags,
     3},

    // File chooser.
    {CORVELLA_CONTROL(Drive1), InWindow, 120, 840, 2415, 315, nullptr, nullptr, nullptr, Dialog,
     NoFlags, 0, 13},
    {CORVELLA_CONTROL(Dir1), InWindow, 120, 1200, 2415, 990, nullptr, nullptr, nullptr, Dialog,
     NoFlags, 0, 14},
    {CORVELLA_CONTROL(Frame1), InWindow, 2640, 800, 3615, 1375, "Select file to convert:", Teal,
     nullptr, {"Garamond", 12, true}, NoFlags, 0, 33},
    {CORVELLA_CONTROL(File1), &Controls::Frame1, 60, 240, 2535, 870, "*.txt", nullptr, nullptr,
     Dialog, NoFlags, 0, 36},
    {CORVELLA_OPTION(Option2, 0), &Controls::Frame1, 2640, 240, 950, 495, "*.txt", Teal, nullptr,
     {"MS Serif", 13.5, true}, Checked, 0, 35},
    {CORVELLA_OPTION(Option2, 1), &Controls::Frame1, 2640, 720, 950, 495, "*.*", Teal, nullptr,
     {"MS Serif", 13.5, true}, NoFlags, 0, 34},
    {CORVELLA_CONTROL(Line8), InWindow, 0, 2280, 6360, 0, nullptr, nullptr, nullptr, Dialog,
     NoFlags, 3},

    // Title.
    {CORVELLA_CONTROL(Label7), InWindow, 120, 2400, 1935, 255, "ENTER QUIZ TITLE:", nullptr,
     nullptr, {"MS Sans Serif", 9.75}, Centred, 0, 30},
    {CORVELLA_CONTROL(Label8), InWindow, 120, 2640, 1935, 255, "(Default = Filename)", nullptr,
     nullptr, Dialog, Centred, 0, 31},
    {CORVELLA_CONTROL(Text1), InWindow, 2160, 2400, 4095, 495, "FILENAME", "#FFFFC0", nullptr,
     {"MS Sans Serif", 13.5}, Centred, 0, 32},
    {CORVELLA_CONTROL(Line9), InWindow, 0, 3000, 6360, 0, nullptr, nullptr, nullptr, Dialog,
     NoFlags, 3},

    // Colour chooser: the preview on the left, the box of channels on the right.
    {CORVELLA_CONTROL(Label4), InWindow, 120, 3120, 2415, 255, "Color Sample", Clear, "windowtext",
     {"Georgia", 8.25, true, true}, Centred, 0, 10},
    {CORVELLA_CONTROL(Text2), InWindow, 120, 3360, 2415, 1695, "", nullptr, nullptr,
     {"Arial", 15.75, true}, Centred | Disabled, 0, 1},
    {CORVELLA_CONTROL(Text3), InWindow, 240, 3600, 2175, 615, "TEXT", nullptr, nullptr, PreviewWord,
     Centred | ReadOnly | NoBorder | NoFocus, 0, 2},
    {CORVELLA_CONTROL(Text4), InWindow, 240, 4320, 2175, 615, "TEXT", nullptr, nullptr, PreviewWord,
     Centred | ReadOnly | NoBorder | NoFocus, 0, 3},
    {CORVELLA_CONTROL(Line1), InWindow, 2640, 3360, 3600, 0, nullptr, nullptr, nullptr, Dialog,
     NoFlags, 1},
    {CORVELLA_CONTROL(Line2), InWindow, 2640, 3360, 0, 1680, nullptr, nullptr, nullptr, Dialog,
     NoFlags, 1},
    {CORVELLA_CONTROL(Line3), InWindow, 2640, 5040, 3600, 0, nullptr, nullptr, nullptr, Dialog,
     NoFlags, 1},
    {CORVELLA_CONTROL(Line4), InWindow, 6240, 3360, 0, 1680, nullptr, nullptr, nullptr, Dialog,
     NoFlags, 1},
    {CORVELLA_CONTROL(Line5), InWindow, 2640, 4200, 3600, 0, nullptr, nullptr, nullptr, Dialog,
     NoFlags, 1},
    {CORVELLA_CONTROL(Label2), InWindow, 2640, 3480, 1695, 615, "Background Color", Clear, nullptr,
     {"MS Sans Serif", 12, true}, Centred | FontLineSpacing, 0, 4},
    {CORVELLA_CONTROL(BGRed), InWindow, 4320, 3480, 495, 375, "FF", nullptr, nullptr, Arial12Bold,
     Centred | ReadOnly, 0, 17},
    {CORVELLA_CONTROL(BGGreen), InWindow, 4920, 3480, 495, 375, "FF", nullptr, nullptr, Arial12Bold,
     Centred | ReadOnly, 0, 18},
    {CORVELLA_CONTROL(BGBlue), InWindow, 5520, 3480, 495, 375, "FF", nullptr, nullptr, Arial12Bold,
     Centred | ReadOnly, 0, 19},
    {CORVELLA_CONTROL(BGRedUp), InWindow, 4320, 3840, 255, 375, "+", Red, nullptr, PlusMinus,
     NoFlags, 0, 5},
    {CORVELLA_CONTROL(BGRedDown), InWindow, 4560, 3840, 255, 375, "-", Red, nullptr, PlusMinus,
     NoFlags, 0, 6},
    {CORVELLA_CONTROL(BGGreenUp), InWindow, 4920, 3840, 255, 375, "+", Green, nullptr, PlusMinus,
     NoFlags, 0, 8},
    {CORVELLA_CONTROL(BGGreenDown), InWindow, 5160, 3840, 255, 375, "-", Green, nullptr, PlusMinus,
     NoFlags, 0, 9},
    {CORVELLA_CONTROL(BGBlueUp), InWindow, 5520, 3840, 255, 375, "+", Blue, nullptr, PlusMinus,
     NoFlags, 0, 15},
    {CORVELLA_CONTROL(BGBlueDown), InWindow, 5760, 3840, 255, 375, "-", Blue, nullptr, PlusMinus,
     NoFlags, 0, 16},
    {CORVELLA_CONTROL(Label3), InWindow, 2880, 4320, 1215, 735, "Text Color", Clear, "windowtext",
     {"MS Sans Serif", 13.5}, Centred | FontLineSpacing, 0, 7},
    {CORVELLA_CONTROL(TxtRed), InWindow, 4320, 4320, 495, 375, "00", nullptr, nullptr, Arial12Bold,
     Centred | ReadOnly, 0, 22},
    {CORVELLA_CONTROL(TxtGreen), InWindow, 4920, 4320, 495, 375, "00", nullptr, nullptr,
     Arial12Bold, Centred | ReadOnly, 0, 23},
    {CORVELLA_CONTROL(TxtBlue), InWindow, 5520, 4320, 495, 375, "00", nullptr, nullptr, Arial12Bold,
     Centred | ReadOnly, 0, 24},
    {CORVELLA_CONTROL(TxtRedUp), InWindow, 4320, 4680, 255, 375, "+", Red, nullptr, PlusMinus,
     NoFlags, 0, 20},
    {CORVELLA_CONTROL(TxtRedDown), InWindow, 4560, 4680, 255, 375, "-", Red, nullptr, PlusMinus,
     NoFlags, 0, 21},
    {CORVELLA_CONTROL(TxtGreenUp), InWindow, 4920, 4680, 255, 375, "+", Green, nullptr, PlusMinus,
     NoFlags, 0, 25},
    {CORVELLA_CONTROL(TxtGreenDown), InWindow, 5160, 4680, 255, 375, "-", Green, nullptr, PlusMinus,
     NoFlags, 0, 26},
    {CORVELLA_CONTROL(TxtBlueUp), InWindow, 5520, 4680, 255, 375, "+", Blue, nullptr, PlusMinus,
     NoFlags, 0, 27},
    {CORVELLA_CONTROL(TxtBlueDown), InWindow, 5760, 4680, 255, 375, "-", Blue, nullptr, PlusMinus,
     NoFlags, 0, 28},

    // Answer label options.
    {CORVELLA_CONTROL(Frame2), InWindow, 120, 5050, 2415, 1650, "Answer list options:", Teal,
     nullptr, {"Garamond", 11.25, true}, NoFlags, 0, 37},
    {CORVELLA_OPTION(Option1, 0), &Controls::Frame2, 175, 240, 255, 255, "", Teal, nullptr, Dialog,
     Checked, 0, 40},
    {CORVELLA_OPTION(Option1, 1), &Controls::Frame2, 840, 240, 255, 255, "", Teal, nullptr, Dialog,
     NoFlags, 0, 39},
    {CORVELLA_OPTION(Option1, 2), &Controls::Frame2, 1500, 240, 855, 255, "None", Teal, nullptr,
     {"Georgia", 9.75}, NoFlags, 0, 38},
    {CORVELLA_CONTROL(Label10), &Controls::Frame2, 175, 480, 375, 1095, "A) B) C) D)", Clear,
     nullptr, {"Georgia", 11.25}, DesignedLinePitch, 0, 43},
    {CORVELLA_CONTROL(Label11), &Controls::Frame2, 840, 480, 255, 1095, "1) 2) 3) 4)", Clear,
     nullptr, {"Garamond", 12}, DesignedLinePitch, 0, 42},
    {CORVELLA_CONTROL(Label12), &Controls::Frame2, 1500, 480, 375, 1095, " --    --    --    --",
     Teal, nullptr, {"Garamond", 12}, DesignedLinePitch, 0, 41},

    // Command buttons.
    {CORVELLA_CONTROL(Doit), InWindow, 2640, 5160, 3615, 975, "Select file to convert above.",
     "#008000", nullptr, {"MS Sans Serif", 12, true}, Disabled, 0, 11},
    {CORVELLA_CONTROL(Exit), InWindow, 2640, 6240, 3615, 375, "E    X    I    T", "#C00000",
     nullptr, {"Arial", 14.25, true}, NoFlags, 0, 12},
};
// clang-format on

// What a screen reader says of each control the keyboard reaches. The window keeps the convert
// button's description (the page's file name) and the preview's (its two colours) up to date.
// clang-format off
constexpr ControlDescription<Controls> Described[] = {
    {CORVELLA_CONTROL(Drive1), "Drives"},
    {CORVELLA_CONTROL(Dir1), "Folders", "Double-click a folder, or press Enter, to open it"},
    {CORVELLA_CONTROL(File1), "Files", "Click the quiz file to convert"},
    {CORVELLA_OPTION(Option2, 0), "Show quiz text files", "Lists the files that match *.txt"},
    {CORVELLA_OPTION(Option2, 1), "Show all files", "Lists every file, as *.* does"},
    {CORVELLA_CONTROL(Text1), "Page title", "By default the quiz file's name in capitals"},
    {CORVELLA_CONTROL(Text2), "Colour preview"},
    {CORVELLA_CONTROL(BGRed), "Background red level"},
    {CORVELLA_CONTROL(BGGreen), "Background green level"},
    {CORVELLA_CONTROL(BGBlue), "Background blue level"},
    {CORVELLA_CONTROL(BGRedUp), "Background red up"},
    {CORVELLA_CONTROL(BGRedDown), "Background red down"},
    {CORVELLA_CONTROL(BGGreenUp), "Background green up"},
    {CORVELLA_CONTROL(BGGreenDown), "Background green down"},
    {CORVELLA_CONTROL(BGBlueUp), "Background blue up"},
    {CORVELLA_CONTROL(BGBlueDown), "Background blue down"},
    {CORVELLA_CONTROL(TxtRed), "Text red level"},
    {CORVELLA_CONTROL(TxtGreen), "Text green level"},
    {CORVELLA_CONTROL(TxtBlue), "Text blue level"},
    {CORVELLA_CONTROL(TxtRedUp), "Text red up"},
    {CORVELLA_CONTROL(TxtRedDown), "Text red down"},
    {CORVELLA_CONTROL(TxtGreenUp), "Text green up"},
    {CORVELLA_CONTROL(TxtGreenDown), "Text green down"},
    {CORVELLA_CONTROL(TxtBlueUp), "Text blue up"},
    {CORVELLA_CONTROL(TxtBlueDown), "Text blue down"},
    {CORVELLA_OPTION(Option1, 0), "Answer labels: letters", "A) B) C) D)"},
    {CORVELLA_OPTION(Option1, 1), "Answer labels: numbers", "1) 2) 3) 4)"},
    {CORVELLA_OPTION(Option1, 2), "Answer labels: none", "-- before every answer"},
    {CORVELLA_CONTROL(Doit), "Convert", "Select a quiz file above first"},
    {CORVELLA_CONTROL(Exit), "Exit"},
};
// clang-format on

constexpr WindowLayout<Controls> Layout =
    CheckedLayout("frmMain", MainWindowCaption, 6345, 6750, Teal, Rows, Described);

}  // namespace

const WindowLayout<MainWindowControls>& MainWindowLayout() { return Layout; }

}  // namespace corvella
