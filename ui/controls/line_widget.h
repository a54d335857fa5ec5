#pragma once

#include <QWidget>

namespace corvella {

// A straight line of a layout: fills its whole rectangle with its palette's window text colour,
// so a rectangle as thick as the line draws it at its width. Clicks pass through to what lies
// beneath.
class LineWidget : public QWidget {
    Q_OBJECT
public:
    explicit LineWidget(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace corvella
