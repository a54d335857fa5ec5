#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <vector>

namespace corvella {

// The kinds of control the welcome, instructions and example windows are made of.
enum class HelpControlKind {
    Frame,
    Label,
    Button,   // a push button with a coloured face
    Picture,  // a picture box with a 2-pixel sunken border that sizes itself to its picture
    Line,
};

// Behaviour switches of a control, combined with |.
enum HelpControlFlag : unsigned {
    NoHelpFlags = 0,
    Centred = 1u << 0,
    RightAligned = 1u << 1,
    SizesToText = 1u << 2,   // a label as large as its text; other labels wrap at word breaks
    FlatBorder = 1u << 3,    // a one-pixel border in the lettering colour
    SunkenBorder = 1u << 4,  // a 3-D sunken border
    HiddenStore = 1u << 5,   // a hidden, disabled picture box that only holds a picture
};

// A designed font. A null family means the window's dialog font.
struct HelpFont {
    const char* family = nullptr;
    double points = 0;
    bool bold = false;
    bool italic = false;
};

// One row of a window's layout table. Rectangles are in twips relative to the container's top
// left corner; a line runs from (left, top) across `width` or down `height` and is `lineWidth`
// pixels thick. Colours are "#RRGGBB", "transparent" (background only), "windowtext" (the
// system window text colour) or null for the platform's colour of the kind. A picture box's
// `text` is the resource path of its picture.
struct HelpControl {
    const char* name;
    HelpControlKind kind;
    const char* container;  // null: the window itself
    int left;
    int top;
    int width;
    int height;
    const char* text = nullptr;
    const char* background = nullptr;
    const char* foreground = nullptr;
    HelpFont font = {};
    unsigned flags = NoHelpFlags;
    int lineWidth = 0;
};

// Makes the controls of `layout` on `window`, in table order (so later rows lie in front),
// each with its name as objectName. Returns them by name.
QHash<QString, QWidget*> BuildHelpLayout(QWidget* window, const std::vector<HelpControl>& layout);

// Chains the keyboard focus through the named controls, in order.
void SetFocusOrder(const QHash<QString, QWidget*>& controls, const std::vector<const char*>& order);

}  // namespace corvella
