#include "ui/controls/face_button.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QStringList>

namespace corvella {

namespace {

constexpr int Edge = 2;
// Faces darker than this grey level (0 to 255) take a white focus ring.
constexpr int DarkFaceGray = 128;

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
    : QPushButton(caption, parent) {
    QPalette colours = palette();
    colours.setColor(QPalette::Button, face);
    setPalette(colours);
}

void FaceButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QBrush face(palette().color(QPalette::Button));
    const bool sunken = isDown() || isChecked();

    // Raised: white and the face on the top and left, black and dark grey on the bottom and
    // right. Pressed: black and dark grey on the top and left, white and the face opposite.
    QPalette edge = palette();
    edge.setColor(QPalette::Light, Qt::white);
    edge.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    edge.setColor(QPalette::Shadow, Qt::black);
    qDrawWinButton(&painter, rect(), edge, sunken, &face);

    QRect textArea = rect().adjusted(Edge + 2, Edge + 1, -Edge - 2, -Edge - 1);
    if (sunken) textArea.translate(1, 1);
    const QString caption = WrapAtSpaces(text(), fontMetrics(), textArea.width());
    if (isEnabled()) {
        painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
        painter.drawText(textArea, Qt::AlignCenter, caption);
    } else {
        // Engraved grey lettering, so a disabled caption stays readable on any face colour.
        painter.setPen(Qt::white);
        painter.drawText(textArea.translated(1, 1), Qt::AlignCenter, caption);
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawText(textArea, Qt::AlignCenter, caption);
    }
    if (hasFocus()) {
        // A dark face, such as pure blue, would hide a black dotted ring; it gets a white one.
        const QColor ring = qGray(face.color().rgb()) < DarkFaceGray
                                ? QColor(Qt::white)
                                : palette().color(QPalette::Active, QPalette::ButtonText);
        painter.setPen(QPen(ring, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(Edge + 1, Edge + 1, -Edge - 2, -Edge - 2));
    }
}

}  // namespace corvella
