#include "ui/controls/wrapped_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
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

void WrappedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    QTextLayout layout(text(), font());
    layOut(layout);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.setClipRect(contentsRect());
    layout.draw(&painter, contentsRect().topLeft());
}

}  // namespace corvella
