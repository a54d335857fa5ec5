#include "ui/help/example_layout.h"

namespace corvella {

namespace {

using K = ControlKind;

// The window: name, caption, client width and height in twips, background; then its controls.
// Columns: name, kind, container, left, top, width, height, text, background, foreground, font,
// flags, line width in pixels, tab index. The button comes after the picture, so it lies in
// front of the picture's lower right part.
// clang-format off
const WindowLayout Layout = {
    "frmExample", "HTML Example", 10875, 8685, "#FFC0FF", {
    {"Picture1", K::Picture, nullptr, 22, 0, 10830, 8700, ":/corvella/example-page.png", nullptr,
     nullptr, {}, NoFlags, 0, 0},
    {"Command1", K::PushButton, nullptr, 7680, 7080, 2415, 975, "Finished Looking", "#FF8080",
     nullptr, {"MS Sans Serif", 12, true}, NoFlags, 0, 1},
}};
// clang-format on

}  // namespace

const WindowLayout& ExampleWindowLayout() { return Layout; }

}  // namespace corvella
