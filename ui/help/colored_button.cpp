#include "ui/help/colored_button.h"

#include <qdrawutil.h>

#include <QPainter>

namespace corvella {

namespace {
constexpr int EdgePixels = 2;
constexpr int CaptionInset = 4;  // the focus frame lies between the edge and the caption
}  // namespace

ColoredButton::ColoredButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void ColoredButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    const QBrush face(colours.color(QPalette::Button));

    // The classic edge: white and black outside, light grey and dark grey inside.
    QPalette edge = colours;
    edge.setColor(QPalette::Light, Qt::white);
    edge.setColor(QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
    edge.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    edge.setColor(QPalette::Shadow, Qt::black);
    qDrawWinButton(&painter, rect(), edge, isDown(), &face);

    QRect caption = rect().adjusted(CaptionInset, CaptionInset, -CaptionInset, -CaptionInset);
    if (isDown()) caption.translate(1, 1);
    painter.setFont(font());
    painter.setPen(
        colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextWordWrap, text());

    if (hasFocus()) {
        painter.setPen(QPen(colours.color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(
            rect().adjusted(EdgePixels + 1, EdgePixels + 1, -EdgePixels - 2, -EdgePixels - 2));
    }
}

}  // namespace corvella
