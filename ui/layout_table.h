#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corvella {

class DirList;
class DriveList;
class FileList;
class LineWidget;
class PictureBox;

// The kinds of control a window layout table can hold, in the order of ControlMember's types.
enum class ControlKind {
    Label,
    TextBox,
    Line,
    Frame,
    PushButton,    // a push button with a coloured face
    OptionButton,  // one button of an option group, with its index in the group
    Picture,       // a picture box with a 2-pixel sunken border that sizes itself to its picture
    DriveList,
    DirList,
    FileList,
};

// A window's controls are the pointer members of a plain struct of its own, one member for each
// control (an option group is one QButtonGroup member for all its buttons). A row of the layout
// table points at its member, so the member's type gives the control's kind, and a row cannot
// name a control the window does not have.
template <typename Controls>
using ControlMember =
    std::variant<QLabel * Controls::*, QLineEdit * Controls::*, LineWidget * Controls::*,
                 QGroupBox * Controls::*, QPushButton * Controls::*, QButtonGroup * Controls::*,
                 PictureBox * Controls::*, DriveList * Controls::*, DirList * Controls::*,
                 FileList * Controls::*>;

// The member a row makes, and the control's name: the member's own, and for an option button
// "Group(i)".
template <typename Controls>
struct ControlBinding {
    ControlMember<Controls> member;
    const char* name;
    int option = -1;  // an option button's index in its group; -1 for every other kind

    constexpr ControlKind kind() const { return static_cast<ControlKind>(member.index()); }
};

// The control a row lies in: the window itself, a frame or a picture box of an earlier row.
inline constexpr std::monostate InWindow{};
template <typename Controls>
using ContainerMember =
    std::variant<std::monostate, QGroupBox * Controls::*, PictureBox * Controls::*>;

// A row's control, written with the member's name alone, so that the control's name is the
// member's name and cannot be spelt another way. The layout's file declares `Controls` as the
// struct of its window's controls.
#define CORVELLA_CONTROL(member) \
    ::corvella::ControlBinding<Controls> { &Controls::member, #member }
#define CORVELLA_OPTION(group, index) \
    ::corvella::ControlBinding<Controls> { &Controls::group, #group "(" #index ")", index }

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
    ActsAsButton = 1u << 13,      // a picture a click acts on: Space and Enter click it too
};

// A font as the layout designs it. A null family means the window's dialog font.
struct DesignedFont {
    const char* family = nullptr;
    double points = 0;
    bool bold = false;
    bool italic = false;
    int weight = -1;  // set only for faces that are neither regular nor bold
};

// What a row says about its control besides the member it makes. Rectangles are in twips
// relative to the container's top left corner. A line runs from (left, top) across `width` or
// down `height`, the other being zero, and is `lineWidth` pixels thick. Colours are "#RRGGBB",
// "transparent" (background only), "windowtext" (the system window text colour) or null for the
// platform's colour of the kind (for labels and frames an opaque button face, with button
// text). A picture box's `text` is the resource path of its picture; a file list's is its
// pattern.
struct ControlLook {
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

// One row of a layout table: the control's member, its container, and its look. The look's
// fields follow the container without braces of their own.
template <typename Controls>
struct ControlRow {
    ControlBinding<Controls> control;
    ContainerMember<Controls> container;
    ControlLook look;
};

// What a screen reader says of a control: its accessible name (the purpose a sighted user reads
// from the layout) and, where it helps, a description. Written with the same
// CORVELLA_CONTROL / CORVELLA_OPTION as the row of the control.
template <typename Controls>
struct ControlDescription {
    ControlBinding<Controls> control;
    const char* name;
    const char* description = nullptr;
};

// A fixed window as designed: its name (the objectName), caption, client area in twips,
// background colour ("#RRGGBB", or null for the platform's window colour) and its controls, in
// the order they are stacked (later rows lie on top), and what a screen reader says of them.
template <typename Controls>
struct WindowLayout {
    const char* name;
    const char* caption;
    int clientWidth;
    int clientHeight;
    const char* background;
    const ControlRow<Controls>* rows;
    std::size_t rowCount;
    const ControlDescription<Controls>* descriptions;
    std::size_t descriptionCount;

    constexpr const ControlRow<Controls>* begin() const { return rows; }
    constexpr const ControlRow<Controls>* end() const { return rows + rowCount; }
};

namespace layout_checks {

// Converts to any pointer, to count the members of a struct of pointers by aggregate
// initialisation: a struct of N members takes N initialisers and not N + 1.
struct AnyPointer {
    template <typename T>
    constexpr operator T*() const {
        return nullptr;
    }
};

template <typename T, typename Initialisers, typename = void>
struct TakesInitialisers : std::false_type {};
template <typename T, typename... A>
struct TakesInitialisers<T, std::tuple<A...>, std::void_t<decltype(T{std::declval<A>()...})>>
    : std::true_type {};

template <typename T, typename... A>
constexpr std::size_t MemberCount() {
    if constexpr (TakesInitialisers<T, std::tuple<A..., AnyPointer>>::value) {
        return MemberCount<T, A..., AnyPointer>();
    } else {
        return sizeof...(A);
    }
}

// Whether the keyboard can reach the row's control, so that a screen reader announces it.
template <typename Controls>
constexpr bool TakesFocus(const ControlRow<Controls>& row) {
    switch (row.control.kind()) {
        case ControlKind::Label:
        case ControlKind::Line:
        case ControlKind::Frame:
            return false;
        default:
            return !(row.look.flags & (NoFocus | HiddenStore));
    }
}

template <typename Controls>
constexpr bool SameControl(const ControlBinding<Controls>& a, const ControlBinding<Controls>& b) {
    return a.member == b.member && a.option == b.option;
}

template <typename Controls>
constexpr ControlMember<Controls> AsControl(const ContainerMember<Controls>& container) {
    if (const auto* frame = std::get_if<1>(&container)) return *frame;
    return std::get<2>(container);
}

// Checks that each row makes a control of its own inside a container of an earlier row; returns
// how many members of `Controls` the rows bind.
template <typename Controls>
constexpr std::size_t CheckRows(const ControlRow<Controls>* rows, std::size_t rowCount) {
    std::size_t members = 0;
    for (std::size_t i = 0; i < rowCount; ++i) {
        const ControlBinding<Controls>& row = rows[i].control;
        if ((row.kind() == ControlKind::OptionButton) != (row.option >= 0)) {
            throw "only an option group's buttons have an index, and each has one";
        }
        bool memberSeen = false;
        for (std::size_t j = 0; j < i; ++j) {
            if (rows[j].control.member != row.member) continue;
            if (rows[j].control.option == row.option) throw "two rows make the same control";
            memberSeen = true;
        }
        if (!memberSeen) ++members;
        if (rows[i].container.index() != 0) {
            const ControlMember<Controls> container = AsControl(rows[i].container);
            bool earlier = false;
            for (std::size_t j = 0; j < i; ++j) {
                earlier = earlier || rows[j].control.member == container;
            }
            if (!earlier) throw "a control lies in a container that no earlier row makes";
        }
    }
    return members;
}

// Checks that each description names a control of a row, once, with a name.
template <typename Controls>
constexpr void CheckDescriptions(const ControlRow<Controls>* rows, std::size_t rowCount,
                                 const ControlDescription<Controls>* described,
                                 std::size_t describedCount) {
    for (std::size_t d = 0; d < describedCount; ++d) {
        if (described[d].name == nullptr || described[d].name[0] == '\0') {
            throw "a control is described without a name";
        }
        for (std::size_t e = 0; e < d; ++e) {
            if (SameControl(described[e].control, described[d].control)) {
                throw "a control is described twice";
            }
        }
        bool made = false;
        for (std::size_t i = 0; i < rowCount; ++i) {
            made = made || SameControl(rows[i].control, described[d].control);
        }
        if (!made) throw "a control is described that no row makes";
    }
}

// Checks that every control the keyboard reaches is described.
template <typename Controls>
constexpr void CheckFocusedControlsDescribed(const ControlRow<Controls>* rows, std::size_t rowCount,
                                             const ControlDescription<Controls>* described,
                                             std::size_t describedCount) {
    for (std::size_t i = 0; i < rowCount; ++i) {
        if (!TakesFocus(rows[i])) continue;
        bool found = false;
        for (std::size_t d = 0; d < describedCount; ++d) {
            found = found || SameControl(described[d].control, rows[i].control);
        }
        if (!found) throw "a control the keyboard reaches has no accessible name";
    }
}

}  // namespace layout_checks

// The layout of a window whose table binds every member of `Controls` and nothing twice, each
// control inside a container made by an earlier row, and every control the keyboard reaches
// described once, with a name. A table that breaks one of these rules does not compile where
// the layout is defined as constexpr: the evaluation stops at the throw that says which rule.
template <typename Controls, std::size_t N, std::size_t D>
constexpr WindowLayout<Controls> CheckedLayout(const char* name, const char* caption,
                                               int clientWidth, int clientHeight,
                                               const char* background,
                                               const ControlRow<Controls> (&rows)[N],
                                               const ControlDescription<Controls> (&described)[D]) {
    static_assert(std::is_aggregate_v<Controls>, "a window's controls are a plain struct");
    if (layout_checks::CheckRows(rows, N) != layout_checks::MemberCount<Controls>()) {
        throw "a control of the window has no row in its layout";
    }
    layout_checks::CheckDescriptions(rows, N, described, D);
    layout_checks::CheckFocusedControlsDescribed(rows, N, described, D);
    return {name, caption, clientWidth, clientHeight, background, rows, N, described, D};
}

}  // namespace corvella
