#pragma once

#include <QColor>
#include <QPushButton>

namespace corvella {

// A push button whose face is filled flat with its own colour in every widget style (the
// style's own buttons would tint it with a gradient), inside the classic raised 3-D edge that
// sinks while the button is pressed. The caption wraps at its spaces only, so a name such as
// QUIZ-EG.HTML is never split at its hyphen; a word wider than the face is shortened in its
// middle, and so is the last line that fits when the caption needs more lines than fit. A disabled
// caption is engraved: grey letters darker than the face over a white copy one pixel down and to
// the right.
class FaceButton : public QPushButton {
    Q_OBJECT
public:
    FaceButton(const QString& caption, const QColor& face, QWidget* parent = nullptr);

    // The caption as drawn: at most the lines that fit, each shortened in the middle when too
    // wide.
    QString shownCaption() const;

protected:
    bool event(QEvent* event) override;  // a long tooltip wraps within the screen
    void paintEvent(QPaintEvent* event) override;

private:
    QRect captionArea() const;
};

// The grey of a disabled caption's letters on `face`: the shadow grey of the button's edge,
// 0x808080, where that is darker than the face by 1.5:1, else the lightest darker grey that is,
// else black.
QColor DisabledCaptionColour(const QColor& face);

}  // namespace corvella
