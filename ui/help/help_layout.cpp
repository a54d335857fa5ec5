#include "ui/help/help_layout.h"

#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <cstring>

#include "ui/fonts.h"
#include "ui/help/colored_button.h"
#include "ui/help/picture_box.h"
#include "ui/help/wrapped_label.h"
#include "ui/twips.h"

namespace corvella {

namespace {

bool Is(const char* colour, const char* word) {
    return colour != nullptr && std::strcmp(colour, word) == 0;
}

QColor ColourOf(const char* colour, const QPalette& palette) {
    if (Is(colour, "windowtext")) return palette.color(QPalette::WindowText);
    return QColor(QString::fromLatin1(colour));
}

QFont FontOf(const HelpFont& font) {
    if (font.family == nullptr) return DialogFont();
    return DesignFont(QString::fromLatin1(font.family), font.points, font.bold, font.italic);
}

Qt::Alignment HorizontalAlignment(unsigned flags) {
    if (flags & Centred) return Qt::AlignHCenter;
    if (flags & RightAligned) return Qt::AlignRight;
    return Qt::AlignLeft;
}

// Fills the control with `background` unless it is to show what lies behind it.
void PaintBackground(QWidget* control, const char* background, QPalette::ColorRole fallback) {
    if (Is(background, "transparent")) {
        control->setAutoFillBackground(false);
        return;
    }
    QPalette palette = control->palette();
    const QColor colour =
        background != nullptr ? ColourOf(background, palette) : palette.color(fallback);
    palette.setColor(QPalette::Window, colour);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

void PaintLettering(QWidget* control, const char* foreground, QPalette::ColorRole fallback) {
    QPalette palette = control->palette();
    const QColor colour =
        foreground != nullptr ? ColourOf(foreground, palette) : palette.color(fallback);
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control->setPalette(palette);
}

QWidget* MakeLabel(const HelpControl& row, QWidget* container) {
    // The designed labels keep to their box and wrap at word breaks, unless they grow to fit.
    QLabel* label = (row.flags & SizesToText) ? new QLabel(container) : new WrappedLabel(container);
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromLatin1(row.text));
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

QWidget* MakeFrame(const HelpControl& row, QWidget* container) {
    auto* frame = new QGroupBox(QString::fromLatin1(row.text ? row.text : ""), container);
    frame->setFlat(false);
    PaintBackground(frame, row.background, QPalette::Button);
    return frame;
}

QWidget* MakeButton(const HelpControl& row, QWidget* container) {
    auto* button = new ColoredButton(QString::fromLatin1(row.text), container);
    QPalette palette = button->palette();
    if (row.background != nullptr)
        palette.setColor(QPalette::Button, ColourOf(row.background, palette));
    button->setPalette(palette);
    // Enter presses the focused button, as Space does, also outside dialogs.
    button->setAutoDefault(true);
    return button;
}

QWidget* MakePicture(const HelpControl& row, QWidget* container) {
    auto* picture = new PictureBox(container);
    picture->ShowPicture(QPixmap(QString::fromLatin1(row.text)));
    if (row.flags & HiddenStore) {
        picture->setEnabled(false);
        picture->hide();
    } else {
        picture->setFocusPolicy(Qt::StrongFocus);
    }
    return picture;
}

QWidget* MakeLine(const HelpControl& row, QWidget* container) {
    auto* line = new QFrame(container);
    PaintBackground(line, row.foreground != nullptr ? row.foreground : "windowtext",
                    QPalette::WindowText);
    // The line's thickness is centred on the designed course.
    const int half = row.lineWidth / 2;
    if (row.height == 0) {
        line->setGeometry(Twips(row.left), Twips(row.top) - half, Twips(row.width) + 1,
                          row.lineWidth);
    } else {
        line->setGeometry(Twips(row.left) - half, Twips(row.top), row.lineWidth,
                          Twips(row.height) + 1);
    }
    return line;
}

QWidget* MakeControl(const HelpControl& row, QWidget* container) {
    switch (row.kind) {
        case HelpControlKind::Frame:
            return MakeFrame(row, container);
        case HelpControlKind::Label:
            return MakeLabel(row, container);
        case HelpControlKind::Button:
            return MakeButton(row, container);
        case HelpControlKind::Picture:
            return MakePicture(row, container);
        case HelpControlKind::Line:
            return MakeLine(row, container);
    }
    return nullptr;
}

}  // namespace

QHash<QString, QWidget*> BuildHelpLayout(QWidget* window, const std::vector<HelpControl>& layout) {
    QHash<QString, QWidget*> controls;
    for (const HelpControl& row : layout) {
        QWidget* container =
            row.container != nullptr ? controls.value(QString::fromLatin1(row.container)) : window;
        Q_ASSERT_X(container != nullptr, row.name, "container must come earlier in the table");
        QWidget* control = MakeControl(row, container);
        control->setObjectName(QString::fromLatin1(row.name));
        control->setFont(FontOf(row.font));
        if (row.kind == HelpControlKind::Label && (row.flags & SizesToText)) {
            control->move(TwipsPoint(row.left, row.top));
            control->adjustSize();
        } else if (row.kind != HelpControlKind::Picture && row.kind != HelpControlKind::Line) {
            control->setGeometry(TwipsRect(row.left, row.top, row.width, row.height));
        } else if (row.kind == HelpControlKind::Picture) {
            control->move(TwipsPoint(row.left, row.top));
        }
        controls.insert(control->objectName(), control);
    }
    return controls;
}

void SetFocusOrder(const QHash<QString, QWidget*>& controls,
                   const std::vector<const char*>& order) {
    for (std::size_t k = 1; k < order.size(); ++k) {
        QWidget::setTabOrder(controls.value(QString::fromLatin1(order[k - 1])),
                             controls.value(QString::fromLatin1(order[k])));
    }
}

}  // namespace corvella
