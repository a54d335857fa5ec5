#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace corvella {

// Window layouts are designed in twips: 1/1440 inch, 15 to a pixel at 96 dots per inch. Qt's
// device-independent pixels are 96-dpi pixels, and Qt scales them on high-dpi screens.
constexpr int TwipsPerPixel = 15;

constexpr int Twips(int twips) {
    return (twips >= 0 ? twips + TwipsPerPixel / 2 : twips - TwipsPerPixel / 2) / TwipsPerPixel;
}

inline QPoint TwipsPoint(int left, int top) { return {Twips(left), Twips(top)}; }
inline QSize TwipsSize(int width, int height) { return {Twips(width), Twips(height)}; }
inline QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsPoint(left, top), TwipsSize(width, height)};
}

}  // namespace corvella
