#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>

namespace corvella {

class RingFocusStyle;

// The contrast ratio of two colours by their relative luminance, from 1 (the same) to 21 (black
// and white).
double ContrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever stands out more from every one of `neighbours`.
QColor StandOutColour(const QList<QColor>& neighbours);

// The device pixels that the raster painter fills for `area` at `devicePixelRatio`.
QRect DevicePixels(const QRect& area, qreal devicePixelRatio);

// How many device pixels wide each of the ring's two lines is at `devicePixelRatio`.
int RingLinePixels(qreal devicePixelRatio);

// A ring round whichever control of `window` has the keyboard focus, drawn on that control's
// two outermost pixel rows and columns, where its edge or border is, so that it never crosses a
// caption, a text or a picture. Each pixel of its outer line is black or white, whichever stands
// out more from the pixel just outside the control; each of its inner line likewise from the
// pixel just inside. So the ring contrasts at least 4.5:1 with its surroundings on any colour.
// It is drawn afresh whenever the control repaints. On a screen of several device pixels to the
// pixel, each line is as many whole device pixels wide as fit in a pixel, on the device pixels
// that the control's edge is painted on.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    explicit FocusRing(QWidget* window);

    // The control the ring is round, or null while the window has no focused control.
    QWidget* target() const { return target_; }

    // Leaves showing the focus of `control` to the ring: the control is drawn in the ring's
    // style, as without the focus (ui/controls/ring_focus_style.h). The ring owns that style and
    // is made after the window's controls, so it is destroyed after them.
    void showFocusOf(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focused);
    void drawRing();

    RingFocusStyle* style_;
    QPointer<QWidget> target_;
    QImage ring_;
    QRect ringPixels_;  // where ring_ lies in the window's device pixels
    bool drawing_ = false;
    bool redrawDue_ = false;
};

}  // namespace corvella
