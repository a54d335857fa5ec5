#pragma once

#include <QPalette>

namespace corvella {

// The light palette the windows are designed on: Qt's standard palette, as the toolkit gives it
// on a desktop without a colour theme. Where a window's design names a system colour (the
// lettering of labels on fixed backgrounds, the default colours of text boxes and lists), it is
// this palette's, so that a dark desktop theme cannot put light text on a designed light
// background. Every role of every group is set, so that a control whose class has a palette of
// its own still takes these colours from its window.
QPalette DesignedPalette();

}  // namespace corvella
