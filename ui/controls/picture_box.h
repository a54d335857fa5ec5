#pragma once

#include <QLabel>

namespace corvella {

// Shows one picture inside a 2-pixel sunken border and is exactly as large as both together.
// A click with the left button inside the box emits clicked().
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void showPicture(const QPixmap& picture);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace corvella
