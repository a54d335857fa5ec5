#include "ui/main/layout_builder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>

#include "ui/fonts.h"
#include "ui/main/dir_list.h"
#include "ui/main/drive_list.h"
#include "ui/main/face_button.h"
#include "ui/main/file_list.h"
#include "ui/main/legend_label.h"
#include "ui/main/line_widget.h"
#include "ui/twips.h"

namespace corvella {

namespace {

constexpr const char* kTransparent = "transparent";
constexpr const char* kWindowText = "windowtext";

bool Is(const char* colour, const char* word) {
    return colour != nullptr && QLatin1String(colour) == QLatin1String(word);
}

bool IsRgb(const char* colour) { return colour != nullptr && colour[0] == '#'; }

QFont FontOf(const FontSpec& spec) {
    if (spec.family == nullptr) return DialogFont();
    return DesignFont(spec.family, spec.points, spec.bold, spec.italic, spec.weight);
}

void SetColourInAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, role, colour);
    }
}

// Fills the widget's background with `colour`.
void Fill(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    SetColourInAllGroups(palette, QPalette::Window, colour);
    SetColourInAllGroups(palette, widget->backgroundRole(), colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QWidget* MakeLabel(const ControlSpec& spec, QWidget* parent) {
    const QString text = QString::fromLatin1(spec.text);
    QLabel* label =
        (spec.flags & DesignedLinePitch) ? new LegendLabel(text, parent) : new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(((spec.flags & Centred) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    const QPalette standard = QApplication::palette();
    if (IsRgb(spec.background)) {
        Fill(label, QColor(spec.background));
    } else if (!Is(spec.background, kTransparent)) {
        Fill(label, standard.color(QPalette::Button));
    }
    QPalette palette = label->palette();
    if (IsRgb(spec.foreground)) {
        SetColourInAllGroups(palette, QPalette::WindowText, QColor(spec.foreground));
    } else if (Is(spec.foreground, kWindowText)) {
        SetColourInAllGroups(palette, QPalette::WindowText, standard.color(QPalette::WindowText));
    } else {
        SetColourInAllGroups(palette, QPalette::WindowText, standard.color(QPalette::ButtonText));
    }
    label->setPalette(palette);
    return label;
}

QWidget* MakeTextBox(const ControlSpec& spec, QWidget* parent) {
    auto* box = new QLineEdit(QString::fromLatin1(spec.text), parent);
    if (spec.flags & Centred) box->setAlignment(Qt::AlignCenter);
    box->setReadOnly(spec.flags & ReadOnly);
    box->setFrame(!(spec.flags & NoBorder));
    QPalette palette = box->palette();
    const QColor base = IsRgb(spec.background) ? QColor(spec.background)
                                               : palette.color(QPalette::Active, QPalette::Base);
    // A disabled box keeps the colours of an enabled one, as the preview swatch must.
    SetColourInAllGroups(palette, QPalette::Base, base);
    box->setPalette(palette);
    return box;
}

QWidget* MakeLine(const ControlSpec&, QWidget* parent) { return new LineWidget(parent); }

QWidget* MakeFrame(const ControlSpec& spec, QWidget* parent) {
    auto* frame = new QGroupBox(QString::fromLatin1(spec.text), parent);
    if (IsRgb(spec.background)) Fill(frame, QColor(spec.background));
    return frame;
}

QWidget* MakePushButton(const ControlSpec& spec, QWidget* parent) {
    const QColor face = IsRgb(spec.background) ? QColor(spec.background)
                                               : QApplication::palette().color(QPalette::Button);
    auto* button = new FaceButton(QString::fromLatin1(spec.text), face, parent);
    button->setAutoDefault(false);
    return button;
}

QWidget* MakeOptionButton(const ControlSpec& spec, QWidget* parent) {
    auto* option = new QRadioButton(QString::fromLatin1(spec.text), parent);
    if (IsRgb(spec.background)) Fill(option, QColor(spec.background));
    option->setChecked(spec.flags & Checked);
    return option;
}

QWidget* MakeFileList(const ControlSpec& spec, QWidget* parent) {
    auto* list = new FileList(parent);
    if (spec.text != nullptr) list->setPattern(QString::fromLatin1(spec.text));
    return list;
}

QWidget* Make(const ControlSpec& spec, QWidget* parent) {
    switch (spec.kind) {
        case ControlKind::Label:
            return MakeLabel(spec, parent);
        case ControlKind::TextBox:
            return MakeTextBox(spec, parent);
        case ControlKind::Line:
            return MakeLine(spec, parent);
        case ControlKind::Frame:
            return MakeFrame(spec, parent);
        case ControlKind::PushButton:
            return MakePushButton(spec, parent);
        case ControlKind::OptionButton:
            return MakeOptionButton(spec, parent);
        case ControlKind::DriveList:
            return new DriveList(parent);
        case ControlKind::DirList:
            return new DirList(parent);
        case ControlKind::FileList:
            return MakeFileList(spec, parent);
    }
    return nullptr;
}

// A line is centred on its coordinate, so a thick line at the window's edge is partly cut off.
QRect LineRect(const ControlSpec& spec) {
    const int thickness = std::max(spec.lineWidth, 1);
    const int before = thickness / 2;
    if (spec.height == 0) {
        return {Twips(spec.left), Twips(spec.top) - before, Twips(spec.width) + 1, thickness};
    }
    return {Twips(spec.left) - before, Twips(spec.top), thickness, Twips(spec.height) + 1};
}

// Tab enters a group of option buttons at its chosen button, wherever the group starts in the
// keyboard order, as desktop users expect.
class ChosenOptionTakesFocus : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn) return false;
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return false;
        auto* option = qobject_cast<QAbstractButton*>(watched);
        QButtonGroup* group = option == nullptr ? nullptr : option->group();
        QAbstractButton* chosen = group == nullptr ? nullptr : group->checkedButton();
        if (chosen != nullptr && chosen != option) chosen->setFocus(reason);
        return false;
    }
};

// "Option2(1)" gives group "Option2" and id 1.
bool GroupMember(const QString& name, QString& group, int& id) {
    static const QRegularExpression indexed(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const QRegularExpressionMatch match = indexed.match(name);
    if (!match.hasMatch()) return false;
    group = match.captured(1);
    id = match.captured(2).toInt();
    return true;
}

void SetTabOrder(const BuiltControls& built, const std::vector<ControlSpec>& table) {
    std::vector<const ControlSpec*> ordered;
    for (const ControlSpec& spec : table) {
        if (spec.tabIndex >= 0) ordered.push_back(&spec);
    }
    std::sort(ordered.begin(), ordered.end(),
              [](const ControlSpec* a, const ControlSpec* b) { return a->tabIndex < b->tabIndex; });
    QWidget* previous = nullptr;
    for (const ControlSpec* spec : ordered) {
        QWidget* widget = built.widgets.value(QString::fromLatin1(spec->name));
        if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

}  // namespace

BuiltControls BuildControls(QWidget* window, const std::vector<ControlSpec>& table) {
    BuiltControls built;
    auto* focusRedirect = new ChosenOptionTakesFocus(window);
    for (const ControlSpec& spec : table) {
        QWidget* parent = spec.container == nullptr
                              ? window
                              : built.widgets.value(QString::fromLatin1(spec.container));
        QWidget* widget = Make(spec, parent);
        const QString name = QString::fromLatin1(spec.name);
        widget->setObjectName(name);
        widget->setFont(FontOf(spec.font));
        widget->setGeometry(spec.kind == ControlKind::Line
                                ? LineRect(spec)
                                : TwipsRect(spec.left, spec.top, spec.width, spec.height));
        if (spec.flags & Disabled) widget->setEnabled(false);
        if (spec.flags & NoFocus) widget->setFocusPolicy(Qt::NoFocus);
        built.widgets.insert(name, widget);

        QString group;
        int id = 0;
        if (spec.kind == ControlKind::OptionButton && GroupMember(name, group, id)) {
            QButtonGroup*& buttons = built.groups[group];
            if (buttons == nullptr) buttons = new QButtonGroup(window);
            buttons->addButton(qobject_cast<QRadioButton*>(widget), id);
            widget->installEventFilter(focusRedirect);
        }
    }
    SetTabOrder(built, table);
    return built;
}

}  // namespace corvella
