#pragma once

#include <QLabel>

namespace corvella {

// The picture stored at `path`, sharp on a screen of `devicePixelRatio` device pixels to the
// pixel: above 1, drawn from its twice-as-large NAME@2x.png where there is one (smoothly
// scaled to the ratio where that is not 2); at 1, or without that file, the picture itself.
// Either way it covers the same size in pixels.
QPixmap LoadPicture(const QString& path, qreal devicePixelRatio);

// Shows one picture inside a 2-pixel sunken border and is exactly as large as both together.
// A click with the left button inside the box emits clicked(). A double-click is one click: its
// second press and release are not another, so that a picture that swaps on each click does not
// swap twice and end where it began for a user who double-clicks out of habit.
// A picture that acts as a button is one to the keyboard and to screen readers too: Space and
// Enter click it while it has the focus, and the accessibility interface presents it as a
// push button whose press action clicks it.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void showPicture(const QPixmap& picture);

    void setActsAsButton(bool acts) { actsAsButton_ = acts; }
    bool actsAsButton() const { return actsAsButton_; }

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool doubleClickPressed_ = false;
    bool actsAsButton_ = false;
};

}  // namespace corvella
