#include "ui/help/instructions_layout.h"

#include "ui/help/instructions_texts.h"

namespace corvella {

namespace {

using Controls = InstructionsWindowControls;

constexpr DesignedFont Dialog = {};
constexpr const char* Orange = "#FF8000";
constexpr const char* PlainFace = ":/corvella/face-plain.png";
constexpr const char* DisguisedFace = ":/corvella/face-disguised.png";

// The controls, each made into its member of the window's controls; after the table, the window:
// name, caption, client width and height in twips, background. Columns: control, container, left,
// top, width, height, text, background, foreground, font, flags, line width in pixels, tab index.
// The line buttons and the sample lines follow one pitch of 360 twips; a sample line lies level
// with its button, 20 twips lower.
// clang-format off
constexpr ControlRow<Controls> Rows[] = {
    {CORVELLA_CONTROL(Label1), InWindow, 120, 0, 6015, 735,
     "This program will only work SUCCESSFULLY on specially formatted TEXT (.txt) files.",
     "transparent", nullptr, {"MS Sans Serif", 12, true}, Centred},
    {CORVELLA_CONTROL(Line1), InWindow, 120, 840, 6000, 0, nullptr, nullptr, "windowtext", Dialog,
     NoFlags, 3},
    {CORVELLA_CONTROL(Label2), InWindow, 120, 960, 6015, 855, GeneralNote, "#FFFFC0", nullptr,
     {"MS Sans Serif", 9.75, true}, SunkenBorder},
    {CORVELLA_CONTROL(Label13), InWindow, 165, 1850, 650, 420, " Click Below", Orange, "windowtext",
     {"MS Sans Serif", 8.25, true}, Centred | FlatBorder},
    {CORVELLA_CONTROL(Frame1), InWindow, 840, 1850, 5295, 4092, "Sample Text File", "#FFC080",
     nullptr, {"Arial", 9.75, true}},

    // The ten lines of the sample quiz file.
    {CORVELLA_CONTROL(Label3), &Controls::Frame1, 120, 460, 5052, 252,
     "How many psychologists does it take to decide where to go for lunch?"},
    {CORVELLA_CONTROL(Label4), &Controls::Frame1, 120, 820, 5052, 252, "4 3"},
    {CORVELLA_CONTROL(Label8), &Controls::Frame1, 120, 1180, 5052, 252,
     "Three or more (as if they could ever agree on anything)."},
    {CORVELLA_CONTROL(Label7), &Controls::Frame1, 120, 1540, 5052, 252,
     "Two (one makes a suggestion, the other complains about it)."},
    {CORVELLA_CONTROL(Label6), &Controls::Frame1, 120, 1900, 5052, 252,
     "One (they basically starve in groups of two or more)."},
    {CORVELLA_CONTROL(Label5), &Controls::Frame1, 120, 2260, 5052, 252,
     "Zero (they don't eat lunches)."},
    {CORVELLA_CONTROL(Label9), &Controls::Frame1, 120, 2620, 5052, 252,
     "Bread doesn't get moldy as quickly if it is kept in the freezer."},
    {CORVELLA_CONTROL(Label10), &Controls::Frame1, 120, 2980, 5052, 252, "2 1"},
    {CORVELLA_CONTROL(Label11), &Controls::Frame1, 120, 3340, 5052, 252,
     "True (but it gets stale in there)."},
    {CORVELLA_CONTROL(Label12), &Controls::Frame1, 120, 3700, 5052, 252,
     "False (it gets moldy the same rate no matter where it is)."},

    // One button for each sample line, first in the keyboard order.
    {CORVELLA_CONTROL(Command1), InWindow, 120, 2290, 735, 255, "Line 1", Orange, nullptr, Dialog,
     NoFlags, 0, 0},
    {CORVELLA_CONTROL(Command2), InWindow, 120, 2650, 735, 255, "Line 2", Orange, nullptr, Dialog,
     NoFlags, 0, 1},
    {CORVELLA_CONTROL(Command3), InWindow, 120, 3010, 735, 255, "Line 3", Orange, nullptr, Dialog,
     NoFlags, 0, 2},
    {CORVELLA_CONTROL(Command4), InWindow, 120, 3370, 735, 255, "Line 4", Orange, nullptr, Dialog,
     NoFlags, 0, 3},
    {CORVELLA_CONTROL(Command5), InWindow, 120, 3730, 735, 255, "Line 5", Orange, nullptr, Dialog,
     NoFlags, 0, 4},
    {CORVELLA_CONTROL(Command6), InWindow, 120, 4090, 735, 255, "Line 6", Orange, nullptr, Dialog,
     NoFlags, 0, 5},
    {CORVELLA_CONTROL(Command7), InWindow, 120, 4450, 735, 255, "Line 7", Orange, nullptr, Dialog,
     NoFlags, 0, 6},
    {CORVELLA_CONTROL(Command8), InWindow, 120, 4810, 735, 255, "Line 8", Orange, nullptr, Dialog,
     NoFlags, 0, 7},
    {CORVELLA_CONTROL(Command9), InWindow, 120, 5170, 735, 255, "Line 9", Orange, nullptr, Dialog,
     NoFlags, 0, 8},
    {CORVELLA_CONTROL(Command10), InWindow, 120, 5530, 735, 255, "Line 10", Orange, nullptr, Dialog,
     NoFlags, 0, 9},

    {CORVELLA_CONTROL(Command11), InWindow, 120, 6120, 2775, 615,
     "See the above quiz after its conversion to HTML.", "#00C0C0", nullptr,
     {"MS Sans Serif", 9.75, true}, NoFlags, 0, 10},
    {CORVELLA_CONTROL(Picture1), InWindow, 3120, 6000, 810, 810, PlainFace, nullptr, nullptr,
     Dialog, ActsAsButton, 0, 12},
    {CORVELLA_CONTROL(Picture3), &Controls::Picture1, 0, 0, 810, 810, DisguisedFace, nullptr,
     nullptr, Dialog, HiddenStore},
    {CORVELLA_CONTROL(Picture2), &Controls::Picture1, 0, 0, 810, 810, PlainFace, nullptr, nullptr,
     Dialog, HiddenStore},
    {CORVELLA_CONTROL(Command12), InWindow, 4080, 6120, 2055, 615, "Finished", "#FF0000", nullptr,
     {"MS Sans Serif", 13.5, true}, NoFlags, 0, 11},
};
// clang-format on

// What a screen reader says of each control the keyboard reaches: a line button keeps its
// caption and has the explanation it opens as description. The face acts as a button; the
// window says which picture it shows.
// clang-format off
constexpr ControlDescription<Controls> Described[] = {
    {CORVELLA_CONTROL(Command1), "Line 1", LineExplanations[0]},
    {CORVELLA_CONTROL(Command2), "Line 2", LineExplanations[1]},
    {CORVELLA_CONTROL(Command3), "Line 3", LineExplanations[2]},
    {CORVELLA_CONTROL(Command4), "Line 4", LineExplanations[3]},
    {CORVELLA_CONTROL(Command5), "Line 5", LineExplanations[4]},
    {CORVELLA_CONTROL(Command6), "Line 6", LineExplanations[5]},
    {CORVELLA_CONTROL(Command7), "Line 7", LineExplanations[6]},
    {CORVELLA_CONTROL(Command8), "Line 8", LineExplanations[7]},
    {CORVELLA_CONTROL(Command9), "Line 9", LineExplanations[8]},
    {CORVELLA_CONTROL(Command10), "Line 10", LineExplanations[9]},
    {CORVELLA_CONTROL(Command11), "See the above quiz after its conversion to HTML",
     "Opens a picture of the sample quiz's page, graded in a browser"},
    {CORVELLA_CONTROL(Picture1), "Face"},
    {CORVELLA_CONTROL(Command12), "Finished", "Closes the instructions and the example"},
};
// clang-format on

constexpr WindowLayout<Controls> Layout =
    CheckedLayout("frmInstructions", "Instructions", 6240, 6900, "#FFE0C0", Rows, Described);

}  // namespace

const WindowLayout<InstructionsWindowControls>& InstructionsWindowLayout() { return Layout; }

}  // namespace corvella
