#include "ui/controls/picture_box.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPixmap>
#include <cmath>

namespace corvella {

namespace {
constexpr int BorderPixels = 2;
}

QPixmap LoadPicture(const QString& path, qreal devicePixelRatio) {
    const QPixmap picture(path);
    if (devicePixelRatio <= 1) return picture;
    const QFileInfo file(path);
    QPixmap sharp(file.path() + u'/' + file.completeBaseName() + QStringLiteral("@2x.") +
                  file.suffix());
    if (sharp.isNull()) return picture;
    sharp.setDevicePixelRatio(2);
    if (devicePixelRatio == 2) return sharp;
    const QSize pixels(static_cast<int>(std::lround(picture.width() * devicePixelRatio)),
                       static_cast<int>(std::lround(picture.height() * devicePixelRatio)));
    QPixmap scaled = sharp.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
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

void PictureBox::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    doubleClickPressed_ = false;  // a press of its own; a double-click's follows it at once
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) doubleClickPressed_ = true;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const bool secondOfDoubleClick = doubleClickPressed_;
    doubleClickPressed_ = false;
    if (!secondOfDoubleClick && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace corvella
