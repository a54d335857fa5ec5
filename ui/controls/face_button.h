#pragma once

#include <QColor>
#include <QPushButton>

namespace corvella {

// A push button whose face is filled flat with its own colour in every widget style (the
// style's own buttons would tint it with a gradient), inside the classic raised 3-D edge that
// sinks while the button is pressed. The caption wraps at its spaces only, so a name such as
// QUIZ-EG.HTML is never split at its hyphen.
class FaceButton : public QPushButton {
    Q_OBJECT
public:
    FaceButton(const QString& caption, const QColor& face, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace corvella
