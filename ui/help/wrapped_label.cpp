#include "ui/help/wrapped_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

namespace corvella {

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

int WrappedLabel::TextHeight() const {
    QTextLayout layout(text(), font());
    return LayOut(layout);
}

int WrappedLabel::LayOut(QTextLayout& layout) const {
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const int lineHeight = QFontMetrics(font()).height();
    int top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(contentsRect().width());
        line.setPosition(QPointF(0, top));
        top += lineHeight;
    }
    layout.endLayout();
    return top;
}

void WrappedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    QTextLayout layout(text(), font());
    LayOut(layout);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.setClipRect(contentsRect());
    layout.draw(&painter, contentsRect().topLeft());
}

}  // namespace corvella
