#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>

#include "ui/twips.h"

namespace corvella {

void SetFixedClientSize(QWidget* window, int widthTwips, int heightTwips) {
    window->setFixedSize(TwipsSize(widthTwips, heightTwips));
}

void CentreOnScreen(QWidget* window) {
    QRect client(QPoint(), window->size());
    client.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    window->setGeometry(client);
}

void PlaceFromScreenCorner(QWidget* window, int leftTwips, int topTwips) {
    const QPoint corner = QGuiApplication::primaryScreen()->geometry().topLeft();
    window->setGeometry(QRect(corner + TwipsPoint(leftTwips, topTwips), window->size()));
}

}  // namespace corvella
