#pragma once

namespace corvella {

// The kinds of control a window layout table can hold.
enum class ControlKind {
    Label,
    TextBox,
    Line,
    Frame,
    PushButton,
    OptionButton,
    DriveList,
    DirList,
    FileList,
};

// Behaviour switches of a control, combined with |.
enum ControlFlag : unsigned {
    NoFlags = 0,
    Centred = 1u << 0,
    ReadOnly = 1u << 1,
    NoBorder = 1u << 2,
    Disabled = 1u << 3,
    Checked = 1u << 4,
    NoFocus = 1u << 5,
    DesignedLinePitch = 1u << 6,  // a wrapped label whose lines keep the designed spacing
};

// A font as the layout designs it. A null family means the window's dialog font.
struct FontSpec {
    const char* family = nullptr;
    double points = 0;
    bool bold = false;
    bool italic = false;
    int weight = -1;  // set only for faces that are neither regular nor bold
};

// One row of a layout table. Rectangles are in twips relative to the container's top left
// corner. A line runs from (left, top) by (width, height), one of which is zero, and is
// `lineWidth` pixels thick. Colours are "#RRGGBB", "transparent" (background only),
// "windowtext" (the system window text colour) or null for the platform's colour of the kind
// (for labels an opaque button face with button text).
struct ControlSpec {
    const char* name;
    ControlKind kind;
    const char* container;  // null: the window itself
    int left;
    int top;
    int width;
    int height;
    const char* text = nullptr;
    const char* background = nullptr;
    const char* foreground = nullptr;
    FontSpec font = {};
    unsigned flags = NoFlags;
    int lineWidth = 0;
    int tabIndex = -1;  // -1: not in the keyboard order
};

}  // namespace corvella
