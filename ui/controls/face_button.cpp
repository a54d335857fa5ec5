#include "ui/controls/face_button.h"

#include <qdrawutil.h>

#include <QHelpEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "ui/controls/focus_ring.h"
#include "ui/controls/wrapping_tool_tip.h"

namespace corvella {

namespace {

constexpr int Edge = 2;

QString WrapAtSpaces(const QString& caption, const QFontMetrics& metrics, QSize area) {
    const int width = area.width();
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
    // More lines than the face holds: the last line that fits takes all the rest, so that the
    // caption's start and its end (".HTML") still show.
    const int fitting = std::max(1, area.height() / metrics.lineSpacing());
    if (lines.size() > fitting) {
        const QString rest = lines.mid(fitting - 1).join(u' ');
        lines.resize(fitting - 1);
        lines.append(rest);
    }
    // A word wider than the face loses its middle, so that its start and its end (".HTML")
    // still show.
    for (QString& shown : lines) shown = metrics.elidedText(shown, Qt::ElideMiddle, width);
    return lines.join(u'\n');
}

}  // namespace

QColor DisabledCaptionColour(const QColor& face) {
    // The shadow grey of a button's edge, or the first grey below it that is darker than the
    // face and sets itself off from it; black on the darkest faces. Each of them reads at least
    // 3.9:1 on the white copy beneath it.
    constexpr double SetOff = 1.5;
    const QColor white(Qt::white);
    for (int level = 0x80; level > 0; --level) {
        const QColor grey(level, level, level);
        const bool darker = ContrastRatio(grey, white) > ContrastRatio(face, white);
        if (darker && ContrastRatio(grey, face) >= SetOff) return grey;
    }
    return Qt::black;
}

FaceButton::FaceButton(const QString& caption, const QColor& face, QWidget* parent)
    : QPushButton(caption, parent) {
    QPalette colours = palette();
    colours.setColor(QPalette::Button, face);
    setPalette(colours);
}

bool FaceButton::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QPushButton::event(event);
    ShowWrappingToolTip(this, static_cast<QHelpEvent*>(event));
    return true;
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

    QRect textArea = captionArea();
    if (sunken) textArea.translate(1, 1);
    // Glyphs may reach a little past their advance: they are drawn whole, never clipped.
    constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextDontClip;
    const QString caption = shownCaption();
    if (isEnabled()) {
        painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
        painter.drawText(textArea, CaptionFlags, caption);
    } else {
        // Engraved into the face, as the classic desktop drew a disabled caption: dark
        // letters over a white copy one pixel down and to the right, the light falling on the
        // lower edge of each cut.
        painter.setPen(Qt::white);
        painter.drawText(textArea.translated(1, 1), CaptionFlags, caption);
        painter.setPen(DisabledCaptionColour(face.color()));
        painter.drawText(textArea, CaptionFlags, caption);
    }
}

QRect FaceButton::captionArea() const { return rect().adjusted(Edge, Edge, -Edge, -Edge); }

QString FaceButton::shownCaption() const {
    return WrapAtSpaces(text(), fontMetrics(), captionArea().size());
}

}  // namespace corvella
