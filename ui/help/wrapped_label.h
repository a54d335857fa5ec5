#pragma once

#include <QLabel>

class QTextLayout;

namespace corvella {

// A label whose text wraps at word breaks inside its box, its lines stacked at the font's
// height without the extra line gap some fonts ask for: the designed boxes were measured that
// way, and with the gap the last line of a full box would be cut off.
class WrappedLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappedLabel(QWidget* parent = nullptr);

    // The height the wrapped text takes; more than the box inside the border means that the
    // last lines are cut off.
    int TextHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Breaks the text into lines of the box's width; returns the height they take.
    int LayOut(QTextLayout& layout) const;
};

}  // namespace corvella
