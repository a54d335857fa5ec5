#include "ui/help/colored_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace corvella {

ColoredButton::ColoredButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void ColoredButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the face and the focus frame; the caption is drawn here so that it wraps.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(contents, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

}  // namespace corvella
