#include "ui/layout_builder.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "ui/controls/dir_list.h"
#include "ui/controls/drive_list.h"
#include "ui/controls/face_button.h"
#include "ui/controls/file_list.h"
#include "ui/controls/focus_ring.h"
#include "ui/controls/line_widget.h"
#include "ui/controls/picture_box.h"
#include "ui/controls/wrapped_label.h"
#include "ui/designed_palette.h"
#include "ui/fonts.h"
#include "ui/screen_fit.h"
#include "ui/twips.h"
#include "ui/window_placement.h"
#include "ui/window_role.h"

namespace corvella {

namespace {

constexpr const char* TransparentWord = "transparent";
constexpr const char* WindowTextWord = "windowtext";

bool Is(const char* colour, const char* word) {
    return colour != nullptr && QLatin1String(colour) == QLatin1String(word);
}

bool IsRgb(const char* colour) { return colour != nullptr && colour[0] == '#'; }

// A designed colour, or `fallback` of the control's palette when the row gives none.
QColor ColourOf(const char* colour, const QPalette& palette, QPalette::ColorRole fallback) {
    if (colour == nullptr) return palette.color(fallback);
    if (Is(colour, WindowTextWord)) return palette.color(QPalette::WindowText);
    return QColor(QString::fromLatin1(colour));
}

QFont FontOf(const DesignedFont& font) {
    if (font.family == nullptr) return DialogFont();
    return DesignFont(QString::fromLatin1(font.family), font.points, font.bold, font.italic,
                      font.weight);
}

QString TextOf(const ControlLook& row) {
    return row.text == nullptr ? QString() : QString::fromLatin1(row.text);
}

Qt::Alignment HorizontalAlignment(unsigned flags) {
    if (flags & Centred) return Qt::AlignHCenter;
    if (flags & RightAligned) return Qt::AlignRight;
    return Qt::AlignLeft;
}

// Fills the control with `background` unless it is to show what lies behind it.
void PaintBackground(QWidget* control, const char* background, QPalette::ColorRole fallback) {
    if (Is(background, TransparentWord)) {
        control->setAutoFillBackground(false);
        return;
    }
    QPalette palette = control->palette();
    const QColor colour = ColourOf(background, palette, fallback);
    palette.setColor(QPalette::Window, colour);
    palette.setColor(control->backgroundRole(), colour);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

void PaintLettering(QWidget* control, const char* foreground, QPalette::ColorRole fallback) {
    QPalette palette = control->palette();
    const QColor colour = ColourOf(foreground, palette, fallback);
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control->setPalette(palette);
}

QWidget* MakeLabel(const ControlLook& row, QWidget* parent) {
    // The designed labels keep to their box and wrap at word breaks, unless they grow to fit.
    // A roomy box may wrap as the toolkit's own label does, with the font's line gap.
    QLabel* label = nullptr;
    if (row.flags & (SizesToText | FontLineSpacing)) {
        label = new QLabel(parent);
        label->setWordWrap(row.flags & FontLineSpacing);
    } else {
        auto* wrapped = new WrappedLabel(parent);
        if (row.flags & DesignedLinePitch) wrapped->setLinePitch(WrappedLabel::Pitch::Designed);
        label = wrapped;
    }
    label->setTextFormat(Qt::PlainText);
    label->setText(TextOf(row));
    label->setMargin(0);
    label->setIndent(0);
    label->setAlignment(HorizontalAlignment(row.flags) | Qt::AlignTop);
    if (row.flags & FlatBorder) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    } else if (row.flags & SunkenBorder) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(2);
    }
    // Labels without colours of their own are button-face grey with button-text lettering.
    PaintBackground(label, row.background, QPalette::Button);
    PaintLettering(label, row.foreground, QPalette::ButtonText);
    return label;
}

QWidget* MakeTextBox(const ControlLook& row, QWidget* parent) {
    auto* box = new QLineEdit(TextOf(row), parent);
    if (row.flags & Centred) box->setAlignment(Qt::AlignCenter);
    box->setReadOnly(row.flags & ReadOnly);
    box->setFrame(!(row.flags & NoBorder));
    QPalette palette = box->palette();
    const QColor base = IsRgb(row.background) ? QColor(row.background)
                                              : palette.color(QPalette::Active, QPalette::Base);
    // A disabled box keeps the colours of an enabled one, as the preview swatch must.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, base);
    }
    box->setPalette(palette);
    return box;
}

QWidget* MakeLine(const ControlLook& row, QWidget* parent) {
    auto* line = new LineWidget(parent);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, ColourOf(row.foreground, palette, QPalette::WindowText));
    line->setPalette(palette);
    return line;
}

QWidget* MakeFrame(const ControlLook& row, QWidget* parent) {
    auto* frame = new QGroupBox(TextOf(row), parent);
    PaintBackground(frame, row.background, QPalette::Button);
    return frame;
}

QWidget* MakePushButton(const ControlLook& row, QWidget* parent) {
    const QColor face =
        IsRgb(row.background) ? QColor(row.background) : parent->palette().color(QPalette::Button);
    auto* button = new FaceButton(TextOf(row), face, parent);
    // Enter presses the focused button, as Space does, in every window.
    button->setAutoDefault(true);
    return button;
}

QWidget* MakeOptionButton(const ControlLook& row, QWidget* parent) {
    auto* option = new QRadioButton(TextOf(row), parent);
    if (IsRgb(row.background)) PaintBackground(option, row.background, QPalette::Window);
    option->setChecked(row.flags & Checked);
    return option;
}

QWidget* MakePicture(const ControlLook& row, QWidget* parent) {
    auto* picture = new PictureBox(parent);
    picture->showPicture(LoadPicture(TextOf(row), picture->devicePixelRatioF()));
    if (row.flags & HiddenStore) {
        picture->setEnabled(false);
        picture->hide();
    } else {
        picture->setFocusPolicy(Qt::StrongFocus);
        picture->setActsAsButton(row.flags & ActsAsButton);
    }
    return picture;
}

QWidget* MakeFileList(const ControlLook& row, QWidget* parent) {
    auto* list = new FileList(parent);
    if (row.text != nullptr) list->setPattern(TextOf(row));
    return list;
}

QWidget* Make(ControlKind kind, const ControlLook& row, QWidget* parent) {
    switch (kind) {
        case ControlKind::Label:
            return MakeLabel(row, parent);
        case ControlKind::TextBox:
            return MakeTextBox(row, parent);
        case ControlKind::Line:
            return MakeLine(row, parent);
        case ControlKind::Frame:
            return MakeFrame(row, parent);
        case ControlKind::PushButton:
            return MakePushButton(row, parent);
        case ControlKind::OptionButton:
            return MakeOptionButton(row, parent);
        case ControlKind::Picture:
            return MakePicture(row, parent);
        case ControlKind::DriveList:
            return new DriveList(parent);
        case ControlKind::DirList:
            return new DirList(parent);
        case ControlKind::FileList:
            return MakeFileList(row, parent);
    }
    return nullptr;
}

// A line is centred on its coordinate, so a thick line at the window's edge is partly cut off.
QRect LineRect(const ControlLook& row) {
    const int thickness = std::max(row.lineWidth, 1);
    const int before = thickness / 2;
    if (row.height == 0) {
        return {Twips(row.left), Twips(row.top) - before, Twips(row.width) + 1, thickness};
    }
    return {Twips(row.left) - before, Twips(row.top), thickness, Twips(row.height) + 1};
}

void Place(QWidget* widget, ControlKind kind, const ControlLook& row) {
    switch (kind) {
        case ControlKind::Line:
            widget->setGeometry(LineRect(row));
            return;
        case ControlKind::Picture:
            // A picture box takes the size of its picture.
            widget->move(TwipsPoint(row.left, row.top));
            return;
        default:
            if (kind == ControlKind::Label && (row.flags & SizesToText)) {
                widget->move(TwipsPoint(row.left, row.top));
                widget->adjustSize();
            } else {
                widget->setGeometry(TwipsRect(row.left, row.top, row.width, row.height));
            }
    }
}

// An option group is one stop in the keyboard order, so that Tab walks from control to control
// rather than through every choice of a group: Tab and Shift+Tab reach its chosen button only,
// and the arrow keys move within the group. The other buttons still take the focus when clicked.
void MakeChosenOptionTheTabStop(QButtonGroup* group) {
    auto update = [group] {
        QAbstractButton* chosen = group->checkedButton();
        for (QAbstractButton* button : group->buttons()) {
            if (button->focusPolicy() == Qt::NoFocus) continue;
            const bool stop = chosen == nullptr || button == chosen;
            button->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    update();
    QObject::connect(group, &QButtonGroup::buttonToggled, group, update);
}

}  // namespace

struct LayoutBuilder::Made {
    struct Control {
        QWidget* widget;
        int tabIndex;
    };
    std::vector<Control> controls;  // in table order
    // The text boxes and option buttons, whose focus the ring alone shows.
    std::vector<QWidget*> ringShowsFocus;
    std::vector<QButtonGroup*> groups;
};

LayoutBuilder::LayoutBuilder(QWidget* window, const char* name, const char* caption,
                             int clientWidth, int clientHeight, const char* background)
    : window_(window), made_(std::make_unique<Made>()) {
    window->setObjectName(QString::fromLatin1(name));
    PresentAsFrame(window);
    window->setWindowTitle(QString::fromLatin1(caption));
    window->setFont(DialogFont());
    SetFixedClientSize(window, clientWidth, clientHeight);
    // Set before any control is made, so that every control takes its system colours from it.
    QPalette palette = DesignedPalette();
    if (background != nullptr) {
        palette.setColor(QPalette::Window, QColor(QString::fromLatin1(background)));
        window->setAutoFillBackground(true);
    }
    window->setPalette(palette);
}

LayoutBuilder::~LayoutBuilder() = default;

QWidget* LayoutBuilder::add(const char* name, ControlKind kind, const ControlLook& look,
                            QWidget* parent) {
    QWidget* widget = Make(kind, look, parent == nullptr ? window_ : parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setFont(FontOf(look.font));
    Place(widget, kind, look);
    if (look.flags & Disabled) widget->setEnabled(false);
    if (look.flags & NoFocus) widget->setFocusPolicy(Qt::NoFocus);
    made_->controls.push_back({widget, look.tabIndex});
    if (kind == ControlKind::TextBox || kind == ControlKind::OptionButton) {
        made_->ringShowsFocus.push_back(widget);
    }
    return widget;
}

// The builder made each control as the kind its member's type gives, so the casts hold.
void LayoutBuilder::bind(QLabel*& member, QWidget* control, int) {
    member = static_cast<QLabel*>(control);
}
void LayoutBuilder::bind(QLineEdit*& member, QWidget* control, int) {
    member = static_cast<QLineEdit*>(control);
}
void LayoutBuilder::bind(LineWidget*& member, QWidget* control, int) {
    member = static_cast<LineWidget*>(control);
}
void LayoutBuilder::bind(QGroupBox*& member, QWidget* control, int) {
    member = static_cast<QGroupBox*>(control);
}
void LayoutBuilder::bind(QPushButton*& member, QWidget* control, int) {
    member = static_cast<QPushButton*>(control);
}
void LayoutBuilder::bind(PictureBox*& member, QWidget* control, int) {
    member = static_cast<PictureBox*>(control);
}
void LayoutBuilder::bind(DriveList*& member, QWidget* control, int) {
    member = static_cast<DriveList*>(control);
}
void LayoutBuilder::bind(DirList*& member, QWidget* control, int) {
    member = static_cast<DirList*>(control);
}
void LayoutBuilder::bind(FileList*& member, QWidget* control, int) {
    member = static_cast<FileList*>(control);
}
void LayoutBuilder::bind(QButtonGroup*& member, QWidget* control, int option) {
    if (member == nullptr) {
        member = new QButtonGroup(window_);
        made_->groups.push_back(member);
    }
    member->addButton(static_cast<QRadioButton*>(control), option);
}

void LayoutBuilder::describe(std::size_t rowIndex, const char* name, const char* description) {
    QWidget* control = made_->controls.at(rowIndex).widget;
    control->setAccessibleName(QString::fromUtf8(name));
    if (description != nullptr) control->setAccessibleDescription(QString::fromUtf8(description));
}

QWidget* LayoutBuilder::AsContainer(QGroupBox* frame) { return frame; }
QWidget* LayoutBuilder::AsContainer(PictureBox* picture) { return picture; }

void LayoutBuilder::finish() {
    ScrollWhenLargerThanScreen(window_);
    std::vector<Made::Control> ordered;
    for (const Made::Control& control : made_->controls) {
        if (control.tabIndex >= 0) ordered.push_back(control);
    }
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [](const Made::Control& a, const Made::Control& b) { return a.tabIndex < b.tabIndex; });
    QWidget* previous = nullptr;
    for (const Made::Control& control : ordered) {
        if (!(control.widget->focusPolicy() & Qt::TabFocus)) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, control.widget);
        previous = control.widget;
    }
    // Every option button takes its place in the order; only the chosen one is a stop in it.
    for (QButtonGroup* group : made_->groups) MakeChosenOptionTheTabStop(group);
    auto* ring = new FocusRing(window_);
    for (QWidget* control : made_->ringShowsFocus) ring->showFocusOf(control);
}

}  // namespace corvella
