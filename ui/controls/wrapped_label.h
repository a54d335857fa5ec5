#pragma once

#include <QLabel>
#include <QStringList>

class QTextLayout;

namespace corvella {

// A label whose text wraps at word breaks inside its box. By default its lines are stacked at
// the font's height, without the extra line gap some Linux fonts ask for: the designed boxes
// were measured that way, and with the gap the last line of a full box would be cut off. A
// short legend keeps the line pitch of the designed Windows fonts (1.15 times the pixel size),
// each line's font height centred on it. A flat one-pixel border lies on the label's outermost
// device pixels at any device pixel ratio.
class WrappedLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappedLabel(QWidget* parent = nullptr);

    enum class Pitch { FontHeight, Designed };
    void setLinePitch(Pitch pitch);
    int linePitch() const;

    // The lines the text wraps into at the label's width.
    QStringList wrappedLines() const;

    // The height the wrapped lines take; more than the box inside the border means that the
    // last lines are cut off.
    int textHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Breaks the text into lines of the box's width; returns how many there are.
    int layOut(QTextLayout& layout) const;
    void drawBorder(QPainter& painter);

    Pitch pitch_ = Pitch::FontHeight;
};

}  // namespace corvella
