#include "ui/help/example_layout.h"

namespace corvella {

namespace {

using Controls = ExampleWindowControls;

// The controls, each made into its member of the window's controls; after the table, the window:
// name, caption, client width and height in twips, background. Columns: control, container, left,
// top, width, height, text, background, foreground, font, flags, line width in pixels, tab index.
// The button comes after the picture, so it lies in front of the picture's lower right part.
// clang-format off
constexpr ControlRow<Controls> Rows[] = {
    {CORVELLA_CONTROL(Picture1), InWindow, 22, 0, 10830, 8700, ":/corvella/example-page.png",
     nullptr, nullptr, {}, NoFlags, 0, 0},
    {CORVELLA_CONTROL(Command1), InWindow, 7680, 7080, 2415, 975, "Finished Looking", "#FF8080",
     nullptr, {"MS Sans Serif", 12, true}, NoFlags, 0, 1},
};
// clang-format on

// What a screen reader says of each control the keyboard reaches.
// clang-format off
constexpr ControlDescription<Controls> Described[] = {
    {CORVELLA_CONTROL(Picture1), "The sample quiz's page after grading",
     "Answers B) and A) chosen: question 1 marked X, question 2 marked C, a score of 50 percent"},
    {CORVELLA_CONTROL(Command1), "Finished Looking", "Closes this picture"},
};
// clang-format on

constexpr WindowLayout<Controls> Layout =
    CheckedLayout("frmExample", "HTML Example", 10875, 8685, "#FFC0FF", Rows, Described);

}  // namespace

const WindowLayout<ExampleWindowControls>& ExampleWindowLayout() { return Layout; }

}  // namespace corvella
