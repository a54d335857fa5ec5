#pragma once

#include <QColor>
#include <QPushButton>

namespace corvella {

// A push button whose face is filled with its own colour in every widget style, with a raised
// bevel that sinks while pressed, and a caption that wraps at its spaces when it is wider than
// the button.
class FaceButton : public QPushButton {
    Q_OBJECT
public:
    FaceButton(const QString& caption, const QColor& face, QWidget* parent = nullptr);

    QColor faceColor() const { return face_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor face_;
};

}  // namespace corvella
