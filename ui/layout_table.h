#pragma once

#include <vector>

namespace corvella {

// The kinds of control a window layout table can hold.
enum class ControlKind {
    Label,
    TextBox,
    Line,
    Frame,
    PushButton,    // a push button with a coloured face
    OptionButton,  // named "Group(i)", it joins the option group "Group" with index i
    Picture,       // a picture box with a 2-pixel sunken border that sizes itself to its picture
    DriveList,
    DirList,
    FileList,
};

// Behaviour switches of a control, combined with |.
enum ControlFlag : unsigned {
    NoFlags = 0,
    Centred = 1u << 0,
    RightAligned = 1u << 1,
    ReadOnly = 1u << 2,
    NoBorder = 1u << 3,
    Disabled = 1u << 4,
    Checked = 1u << 5,
    NoFocus = 1u << 6,
    // Labels wrap at word breaks inside their box, their lines stacked at the font's height.
    SizesToText = 1u << 7,        // a label as large as its text
    DesignedLinePitch = 1u << 8,  // lines at the designed spacing of the Windows fonts
    FontLineSpacing = 1u << 9,    // lines at the font's own spacing, gap included
    FlatBorder = 1u << 10,        // a one-pixel border in the lettering colour
    SunkenBorder = 1u << 11,      // a 3-D sunken border
    HiddenStore = 1u << 12,       // a hidden, disabled picture box that only holds a picture
};

// A font as the layout designs it. A null family means the window's dialog font.
struct DesignedFont {
    const char* family = nullptr;
    double points = 0;
    bool bold = false;
    bool italic = false;
    int weight = -1;  // set only for faces that are neither regular nor bold
};

// One row of a layout table. Rectangles are in twips relative to the container's top left
// corner. A line runs from (left, top) across `width` or down `height`, the other being zero,
// and is `lineWidth` pixels thick. Colours are "#RRGGBB", "transparent" (background only),
// "windowtext" (the system window text colour) or null for the platform's colour of the kind
// (for labels and frames an opaque button face, with button text). A picture box's `text` is
// the resource path of its picture; a file list's is its pattern.
struct ControlRow {
    const char* name;
    ControlKind kind;
    const char* container;  // null: the window itself; else a row earlier in the table
    int left;
    int top;
    int width;
    int height;
    const char* text = nullptr;
    const char* background = nullptr;
    const char* foreground = nullptr;
    DesignedFont font = {};
    unsigned flags = NoFlags;
    int lineWidth = 0;
    int tabIndex = -1;  // -1: not in the keyboard order
};

// A fixed window as designed: its name (the objectName), caption, client area in twips,
// background colour ("#RRGGBB", or null for the platform's window colour) and its controls, in
// the order they are stacked (later rows lie on top).
struct WindowLayout {
    const char* name;
    const char* caption;
    int clientWidth;
    int clientHeight;
    const char* background;
    std::vector<ControlRow> controls;
};

}  // namespace corvella
