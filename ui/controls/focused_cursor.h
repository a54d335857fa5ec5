#pragma once

#include <QObject>
#include <QPersistentModelIndex>

class QAbstractItemView;

namespace corvella {

// Keeps a list's cursor, its current entry, only while the list has the keyboard focus. A
// screen reader takes the current entry of a list for the focused object, and a list announces
// each new current entry as the focus moving there; a list that re-reads its folder behind the
// focused control, or behind a message, would take the focus away from them for the listener.
// So while the list lacks the focus its cursor is kept aside, and put back when the focus
// returns; the chosen entry (the selection) stays shown all the while.
class FocusedCursor : public QObject {
public:
    explicit FocusedCursor(QAbstractItemView* view);

    // Chooses the entry and puts the cursor on it, at once or when the list next has the focus.
    void choose(const QModelIndex& index);
    // Where the cursor is, or will be when the focus returns.
    QModelIndex cursor() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* view_;
    QPersistentModelIndex keptAside_;
};

}  // namespace corvella
