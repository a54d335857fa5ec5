#include "ui/controls/wrapped_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace corvella {

namespace {
constexpr double DesignedLineHeight = 1.15;
}  // namespace

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void WrappedLabel::setLinePitch(Pitch pitch) {
    pitch_ = pitch;
    update();
}

int WrappedLabel::linePitch() const {
    if (pitch_ == Pitch::FontHeight) return QFontMetrics(font()).height();
    return static_cast<int>(std::lround(QFontInfo(font()).pixelSize() * DesignedLineHeight));
}

int WrappedLabel::layOut(QTextLayout& layout) const {
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const int pitch = linePitch();
    // The font's own height is centred on each line of the pitch.
    const int lift = (QFontMetrics(font()).height() - pitch) / 2;
    int count = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(contentsRect().width());
        line.setPosition(QPointF(0, count * pitch - lift));
        ++count;
    }
    layout.endLayout();
    return count;
}

QStringList WrappedLabel::wrappedLines() const {
    QTextLayout layout(text(), font());
    layOut(layout);
    QStringList lines;
    for (int k = 0; k < layout.lineCount(); ++k) {
        const QTextLine line = layout.lineAt(k);
        lines.append(text().mid(line.textStart(), line.textLength()));
    }
    return lines;
}

int WrappedLabel::textHeight() const {
    QTextLayout layout(text(), font());
    return layOut(layout) * linePitch();
}

void WrappedLabel::drawBorder(QPainter& painter) {
    const qreal ratio = devicePixelRatioF();
    const bool flat =
        frameShape() == QFrame::Box && frameShadow() == QFrame::Plain && lineWidth() == 1;
    if (!flat || ratio == std::floor(ratio)) {
        drawFrame(&painter);
        return;
    }
    // At a ratio such as 1.25 the toolkit's one-pixel line along the right or bottom edge can
    // fall between the device pixels the label is clipped to, and vanish. The label covers the
    // device pixels between its edges rounded to whole pixels; the border takes the outermost.
    const QPointF start = painter.deviceTransform().map(QPointF(0, 0));
    const QPointF end = painter.deviceTransform().map(QPointF(width(), height()));
    const QRect pixels(QPoint(qRound(start.x()), qRound(start.y())),
                       QPoint(qRound(end.x()) - 1, qRound(end.y()) - 1));
    const int line = std::max(1, static_cast<int>(std::floor(ratio)));
    const QColor colour = palette().color(QPalette::WindowText);
    painter.save();
    // Drawn in device pixels: the inverse of the widget's own scaling and offset.
    painter.resetTransform();
    painter.setWorldTransform(painter.deviceTransform().inverted());
    painter.fillRect(QRect(pixels.left(), pixels.top(), pixels.width(), line), colour);
    painter.fillRect(QRect(pixels.left(), pixels.bottom() - line + 1, pixels.width(), line),
                     colour);
    painter.fillRect(QRect(pixels.left(), pixels.top(), line, pixels.height()), colour);
    painter.fillRect(QRect(pixels.right() - line + 1, pixels.top(), line, pixels.height()), colour);
    painter.restore();
}

void WrappedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawBorder(painter);
    QTextLayout layout(text(), font());
    layOut(layout);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.setClipRect(contentsRect());
    layout.draw(&painter, contentsRect().topLeft());
}

}  // namespace corvella
