#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "ui/screen_fit.h"
#include "ui/twips.h"

namespace corvella {

void SetFixedClientSize(QWidget* window, int widthTwips, int heightTwips) {
    window->setFixedSize(TwipsSize(widthTwips, heightTwips));
}

namespace {

// Moves the client area as little as it takes for the window's frame, title bar included, to
// lie on the screen's work area; a window as large as the work area keeps its title bar there.
QRect KeptOnScreen(const QWidget* window, QRect client) {
    const QRect room =
        QGuiApplication::primaryScreen()->availableGeometry().marginsRemoved(LikelyFrame(window));
    client.moveRight(std::min(client.right(), room.right()));
    client.moveBottom(std::min(client.bottom(), room.bottom()));
    client.moveLeft(std::max(client.left(), room.left()));
    client.moveTop(std::max(client.top(), room.top()));
    return client;
}

}  // namespace

void CentreOnScreen(QWidget* window) {
    QRect client(QPoint(), window->size());
    client.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    window->setGeometry(KeptOnScreen(window, client));
}

void PlaceFromScreenCorner(QWidget* window, int leftTwips, int topTwips) {
    const QPoint corner = QGuiApplication::primaryScreen()->geometry().topLeft();
    window->setGeometry(
        KeptOnScreen(window, QRect(corner + TwipsPoint(leftTwips, topTwips), window->size())));
}

}  // namespace corvella
