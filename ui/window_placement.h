#pragma once

#include <QWidget>

namespace corvella {

// Gives a top-level window its designed client area, fixed so that it cannot be resized.
void SetFixedClientSize(QWidget* window, int widthTwips, int heightTwips);

// Places the window's client area in the middle of the primary screen's work area.
void CentreOnScreen(QWidget* window);

// Places the window's client area at a distance from the primary screen's top left corner.
void PlaceFromScreenCorner(QWidget* window, int leftTwips, int topTwips);

}  // namespace corvella
