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
// second press and release are not another, as on the desktop these windows come from.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void showPicture(const QPixmap& picture);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool doubleClickPressed_ = false;
};

}  // namespace corvella
