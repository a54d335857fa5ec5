#include "ui/controls/picture_box.h"

#include <QMouseEvent>

namespace corvella {

namespace {
constexpr int BorderPixels = 2;
}

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(BorderPixels);
    setMargin(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::showPicture(const QPixmap& picture) {
    setPixmap(picture);
    setFixedSize(picture.deviceIndependentSize().toSize() +
                 QSize(2 * BorderPixels, 2 * BorderPixels));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

}  // namespace corvella
