#include "ui/controls/focus_ring.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/controls/ring_focus_style.h"

namespace corvella {

namespace {

double Luminance(const QColor& colour) {
    auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

QColor StandOutColour(const QList<QColor>& neighbours) {
    auto worst = [&neighbours](const QColor& candidate) {
        double ratio = 21;
        for (const QColor& neighbour : neighbours) {
            ratio = std::min(ratio, ContrastRatio(candidate, neighbour));
        }
        return ratio;
    };
    const QColor black(Qt::black), white(Qt::white);
    return worst(white) > worst(black) ? white : black;
}

FocusRing::FocusRing(QWidget* window) : QWidget(window), style_(new RingFocusStyle) {
    style_->setParent(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* focused) { follow(focused); });
}

void FocusRing::showFocusOf(QWidget* control) { control->setStyle(style_); }

void FocusRing::follow(QWidget* focused) {
    QWidget* window = parentWidget();
    if (target_) target_->removeEventFilter(this);
    const bool ours = focused != nullptr && focused != window && focused->window() == window;
    target_ = ours ? focused : nullptr;
    if (!ours) {
        hide();
        return;
    }
    target_->installEventFilter(this);
    drawRing();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    // The control's look changed: the ring's colours follow, once the repaint is done.
    if (watched == target_ && event->type() == QEvent::Paint && !drawing_ && !redrawDue_) {
        redrawDue_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                redrawDue_ = false;
                if (target_) drawRing();
            },
            Qt::QueuedConnection);
    }
    return false;
}

QRect DevicePixels(const QRect& area, qreal devicePixelRatio) {
    // The raster painter fills a scaled rectangle from its edges rounded to whole pixels.
    auto pixel = [devicePixelRatio](int logical) {
        return static_cast<int>(std::lround(logical * devicePixelRatio));
    };
    const int left = pixel(area.left()), top = pixel(area.top());
    return QRect(left, top, pixel(area.left() + area.width()) - left,
                 pixel(area.top() + area.height()) - top);
}

int RingLinePixels(qreal devicePixelRatio) {
    return std::max(1, static_cast<int>(std::floor(devicePixelRatio)));
}

namespace {

// The ring round the device pixels `control` of `shot`, the window as it looks without the ring;
// `background` stands for the pixels beyond the window's edge.
QImage RingPixels(const QImage& shot, const QRect& control, const QColor& background) {
    const qreal ratio = shot.devicePixelRatio();
    auto colourAt = [&](int x, int y) {
        const QPoint point = QPoint(x, y) + control.topLeft();
        return shot.rect().contains(point) ? shot.pixelColor(point) : background;
    };

    QImage ring(control.size(), QImage::Format_ARGB32_Premultiplied);
    ring.fill(Qt::transparent);
    const int line = RingLinePixels(ratio);
    const int width = control.width();
    const int height = control.height();
    // Each ring pixel stands out from its neighbour on the far side from the ring's middle: the
    // outer line from the pixel just outside the control, the inner line from the pixel just
    // inside the ring.
    auto paint = [&](int x, int y, int neighbourX, int neighbourY) {
        ring.setPixelColor(x, y, StandOutColour({colourAt(neighbourX, neighbourY)}));
    };
    for (int depth = 0; depth < line; ++depth) {
        const int outer = depth, inner = line + depth;
        for (int x = 0; x < width; ++x) {
            paint(x, outer, x, -1);
            paint(x, height - 1 - outer, x, height);
            if (x >= line && x < width - line) {
                paint(x, inner, x, 2 * line);
                paint(x, height - 1 - inner, x, height - 1 - 2 * line);
            }
        }
        for (int y = line; y < height - line; ++y) {
            paint(outer, y, -1, y);
            paint(width - 1 - outer, y, width, y);
            if (y >= 2 * line && y < height - 2 * line) {
                paint(inner, y, 2 * line, y);
                paint(width - 1 - inner, y, width - 1 - 2 * line, y);
            }
        }
    }
    ring.setDevicePixelRatio(ratio);
    return ring;
}

}  // namespace

void FocusRing::drawRing() {
    QWidget* window = parentWidget();
    const QRect area(target_->mapTo(window, QPoint(0, 0)), target_->size());
    // The window as it looks without the ring, in device pixels, painted at the same offsets as
    // on screen so that every edge falls on the same pixel (a grab of a part of the window would
    // shift them by a fraction at a ratio such as 1.25).
    drawing_ = true;
    const QImage shot = window->grab().toImage();
    drawing_ = false;
    const QRect control = DevicePixels(area, shot.devicePixelRatio());
    const QImage ring = RingPixels(shot, control, window->palette().window().color());
    // The ring's box reaches a pixel past the control, so that its clip surely holds every
    // device pixel of the control's edge whichever way a fractional ratio rounds it.
    const QRect box = area.adjusted(-1, -1, 1, 1);
    // Repainting the ring repaints the control under it; an unchanged ring stops there.
    if (isVisible() && geometry() == box && control == ringPixels_ && ring == ring_) return;
    ring_ = ring;
    ringPixels_ = control;
    setGeometry(box);
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*) {
    // The ring is left out of the window's own grab, which it takes its colours from.
    if (drawing_ || target_.isNull() || !target_->isVisible()) return;
    QPainter painter(this);
    // Drawn pixel for pixel onto the control's device pixels, whatever fraction of a device
    // pixel this box starts at.
    const QPointF origin = painter.deviceTransform().map(QPointF(0, 0));
    const qreal ratio = ring_.devicePixelRatio();
    painter.translate((QPointF(ringPixels_.topLeft()) - origin) / ratio);
    painter.drawImage(QPointF(0, 0), ring_);
}

}  // namespace corvella
