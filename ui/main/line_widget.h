#pragma once

#include <QWidget>

namespace corvella {

// A straight line of the layout: fills its whole rectangle with the window text colour, so a
// rectangle as thick as the line draws it at its width.
class LineWidget : public QWidget {
    Q_OBJECT
public:
    explicit LineWidget(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace corvella
