#include "ui/main/face_button.h"

#include <QPainter>

namespace corvella {

namespace {

constexpr int kBevel = 2;

// Light on the top and left edges, dark on the bottom and right; swapped while pressed.
void DrawBevel(QPainter& painter, const QRect& r, bool sunken) {
    const QColor light = sunken ? QColor(Qt::black) : QColor(Qt::white);
    const QColor dark = sunken ? QColor(Qt::white) : QColor(Qt::black);
    const QColor shade(128, 128, 128);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), light);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), light);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dark);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), dark);
    painter.fillRect(QRect(r.left() + 1, r.bottom() - 1, r.width() - 2, 1), shade);
    painter.fillRect(QRect(r.right() - 1, r.top() + 1, 1, r.height() - 2), shade);
}

// Breaks the caption at spaces only, as the designed buttons do: a name such as QUIZ-EG.HTML is
// never split at its hyphen.
QString WrapAtSpaces(const QString& caption, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(u' ')) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines.append(line);
            line = word;
        } else {
            line = longer;
        }
    }
    lines.append(line);
    return lines.join(u'\n');
}

}  // namespace

FaceButton::FaceButton(const QString& caption, const QColor& face, QWidget* parent)
    : QPushButton(caption, parent), face_(face) {
    QPalette colours = palette();
    colours.setColor(QPalette::Button, face_);
    setPalette(colours);
}

void FaceButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect frame = rect();
    const bool sunken = isDown() || isChecked();
    painter.fillRect(frame, face_);
    DrawBevel(painter, frame, sunken);

    QRect textArea = frame.adjusted(kBevel + 2, kBevel + 1, -kBevel - 2, -kBevel - 1);
    if (sunken) textArea.translate(1, 1);
    const QString caption = WrapAtSpaces(text(), fontMetrics(), textArea.width());
    if (isEnabled()) {
        painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
        painter.drawText(textArea, Qt::AlignCenter, caption);
    } else {
        // Engraved grey lettering, so a disabled caption stays readable on any face colour.
        painter.setPen(Qt::white);
        painter.drawText(textArea.translated(1, 1), Qt::AlignCenter, caption);
        painter.setPen(QColor(128, 128, 128));
        painter.drawText(textArea, Qt::AlignCenter, caption);
    }
    if (hasFocus()) {
        QPen dotted(palette().color(QPalette::Active, QPalette::ButtonText), 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame.adjusted(kBevel + 1, kBevel + 1, -kBevel - 2, -kBevel - 2));
    }
}

}  // namespace corvella
