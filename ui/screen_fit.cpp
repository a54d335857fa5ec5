#include "ui/screen_fit.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace corvella {

namespace {

constexpr int BorderAllowance = 4;

// Moves every control of `window` into `content`, each keeping its place, now measured from the
// content's corner.
void MoveControlsInto(QWidget* content, QWidget* window, const QScrollArea* scroller) {
    for (QObject* child : window->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr || control == scroller || control->isWindow()) continue;
        const QRect place = control->geometry();
        control->setParent(content);
        control->setGeometry(place);
    }
}

// Tab already brings the control it reaches into view; so does every other way the focus moves,
// such as the window's first focus or a focus given back after a message.
void ScrollToTheFocus(QScrollArea* scroller, QWidget* content) {
    QObject::connect(
        qApp, &QApplication::focusChanged, scroller,
        [scroller, content](QWidget*, QWidget* focused) {
            if (focused == nullptr || !content->isAncestorOf(focused)) return;
            const QSize view = scroller->viewport()->size();
            if (focused->width() <= view.width() && focused->height() <= view.height()) {
                scroller->ensureWidgetVisible(focused, 0, 0);
                return;
            }
            // Larger than the view, as the example's picture: from its start.
            const QPoint start = focused->mapTo(content, QPoint(0, 0));
            scroller->horizontalScrollBar()->setValue(start.x());
            scroller->verticalScrollBar()->setValue(start.y());
        });
}

// The window's size within `room`, with room for a scroll bar in the direction that still fits
// when the other one is needed.
QSize ShownSize(const QSize& designed, const QSize& room, int bar) {
    QSize shown = designed.boundedTo(room);
    if (shown.height() < designed.height()) {
        shown.setWidth(std::min(designed.width() + bar, room.width()));
    }
    if (shown.width() < designed.width()) {
        shown.setHeight(std::min(designed.height() + bar, room.height()));
    }
    return shown;
}

}  // namespace

QMargins LikelyFrame(const QWidget* window) {
    const Qt::WindowFlags flags = window->windowFlags();
    if (window->windowType() == Qt::SplashScreen || (flags & Qt::FramelessWindowHint)) return {};
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return {BorderAllowance, title + BorderAllowance, BorderAllowance, BorderAllowance};
}

void ScrollWhenLargerThanScreen(QWidget* window) {
    const QSize room = QApplication::primaryScreen()
                           ->availableGeometry()
                           .marginsRemoved(LikelyFrame(window))
                           .size();
    const QSize designed = window->size();
    if (designed.width() <= room.width() && designed.height() <= room.height()) return;

    auto* scroller = new QScrollArea(window);
    scroller->setObjectName(QStringLiteral("ScreenFit"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ScreenFitContent"));
    content->setFixedSize(designed);
    content->setPalette(window->palette());
    content->setAutoFillBackground(true);
    content->setFont(window->font());
    MoveControlsInto(content, window, scroller);
    scroller->setWidget(content);
    ScrollToTheFocus(scroller, content);

    const int bar = scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller);
    const QSize shown = ShownSize(designed, room, bar);
    window->setFixedSize(shown);
    scroller->setGeometry(QRect(QPoint(0, 0), shown));
}

}  // namespace corvella
