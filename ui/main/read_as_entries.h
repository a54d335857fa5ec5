#pragma once

#include <QHash>
#include <QObject>

#include "quiz/formats/format_table.h"

class QAction;
class QActionGroup;
class QMenu;

namespace corvella {

// The entries of the convert button's menu that say how the chosen file is read: a radio entry
// for every format of the table of formats that is read, Corvella's quiz text first and chosen,
// below a separator after the outputs. The choice stays until the window closes.
class ReadAsEntries : public QObject {
    Q_OBJECT
public:
    ReadAsEntries(QMenu* menu, QObject* parent);

    // The format the chosen entry reads.
    Format format() const;

private:
    QActionGroup* group_;
    QHash<const QAction*, Format> formats_;
};

}  // namespace corvella
