#include "ui/controls/focused_cursor.h"

#include <QAbstractItemView>
#include <QFocusEvent>

namespace corvella {

FocusedCursor::FocusedCursor(QAbstractItemView* view) : QObject(view), view_(view) {
    view->installEventFilter(this);
}

void FocusedCursor::choose(const QModelIndex& index) {
    if (view_->hasFocus()) {
        view_->setCurrentIndex(index);
        return;
    }
    view_->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    keptAside_ = index;
}

QModelIndex FocusedCursor::cursor() const {
    return view_->currentIndex().isValid() ? view_->currentIndex() : QModelIndex(keptAside_);
}

bool FocusedCursor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_) return false;
    QItemSelectionModel* selection = view_->selectionModel();
    if (event->type() == QEvent::FocusIn) {
        // Back where it was; a list never given a cursor starts on its first entry, unless a
        // click is about to put it elsewhere.
        QModelIndex back = keptAside_;
        keptAside_ = QPersistentModelIndex();
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (!back.isValid() && reason != Qt::MouseFocusReason) {
            back = view_->model()->index(0, 0, view_->rootIndex());
        }
        if (back.isValid() && !view_->currentIndex().isValid()) {
            // Without scrolling: a click that gave the focus lands on the entry it aimed at.
            const bool scrolls = view_->hasAutoScroll();
            view_->setAutoScroll(false);
            selection->setCurrentIndex(back, QItemSelectionModel::NoUpdate);
            view_->setAutoScroll(scrolls);
        }
    } else if (event->type() == QEvent::FocusOut && view_->currentIndex().isValid()) {
        keptAside_ = view_->currentIndex();
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    return false;
}

}  // namespace corvella
