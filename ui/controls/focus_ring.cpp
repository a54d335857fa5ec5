#include "ui/controls/focus_ring.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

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

FocusRing::FocusRing(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* focused) { follow(focused); });
}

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

void FocusRing::drawRing() {
    QWidget* window = parentWidget();
    const QRect area(target_->mapTo(window, QPoint(0, 0)), target_->size());
    // The control as it looks, and the window just round it, where the ring does not lie.
    drawing_ = true;
    const QImage inside = target_->grab().toImage();
    const QRect around = area.adjusted(-1, -1, 1, 1).intersected(window->rect());
    const QImage outside = window->grab(around).toImage();
    drawing_ = false;
    const QColor background = window->palette().window().color();
    auto colourAt = [&](int x, int y) {
        if (inside.rect().contains(x, y)) return inside.pixelColor(x, y);
        const QPoint point = QPoint(x, y) + area.topLeft() - around.topLeft();
        return outside.rect().contains(point) ? outside.pixelColor(point) : background;
    };

    QImage ring(area.size(), QImage::Format_ARGB32_Premultiplied);
    ring.fill(Qt::transparent);
    const int right = area.width() - 1;
    const int bottom = area.height() - 1;
    // Each ring pixel stands out from its neighbour on the far side from the ring's middle.
    auto paint = [&](int x, int y, int awayX, int awayY) {
        ring.setPixelColor(x, y, StandOutColour({colourAt(x + awayX, y + awayY)}));
    };
    for (int x = 0; x <= right; ++x) {
        paint(x, 0, 0, -1);
        paint(x, bottom, 0, 1);
        if (x >= 1 && x <= right - 1) {
            paint(x, 1, 0, 1);
            paint(x, bottom - 1, 0, -1);
        }
    }
    for (int y = 1; y < bottom; ++y) {
        paint(0, y, -1, 0);
        paint(right, y, 1, 0);
        if (y >= 2 && y <= bottom - 2) {
            paint(1, y, 1, 0);
            paint(right - 1, y, -1, 0);
        }
    }
    // Repainting the ring repaints the control under it; an unchanged ring stops there.
    if (isVisible() && geometry() == area && ring == ring_) return;
    ring_ = ring;
    setGeometry(area);
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*) {
    if (target_.isNull() || !target_->isVisible()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, ring_);
}

}  // namespace corvella
