#include "ui/main/legend_label.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace corvella {

namespace {

constexpr double kDesignedLineHeight = 1.15;

}  // namespace

LegendLabel::LegendLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setWordWrap(true);
}

int LegendLabel::linePitch() const {
    const QFontInfo info(font());
    return static_cast<int>(std::lround(info.pixelSize() * kDesignedLineHeight));
}

QStringList LegendLabel::wrap(int width) const {
    QStringList lines;
    QTextLayout layout(text(), font());
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(text().mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

QStringList LegendLabel::wrappedLines() const { return wrap(width()); }

int LegendLabel::heightForWidth(int width) const {
    return static_cast<int>(wrap(width).size()) * linePitch();
}

void LegendLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const int pitch = linePitch();
    // The font's own height is centred on each line of the pitch.
    const int lift = (fontMetrics().height() - pitch) / 2;
    int top = 0;
    for (const QString& line : wrappedLines()) {
        const QRect box(0, top - lift, width(), fontMetrics().height());
        painter.drawText(box, (alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop, line);
        top += pitch;
    }
}

}  // namespace corvella
