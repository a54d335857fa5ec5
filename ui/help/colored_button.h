#pragma once

#include <QPushButton>

namespace corvella {

// A push button whose face is filled flat with its palette's button colour, inside a raised
// 3-D edge that sinks while it is pressed, as the designed buttons are; the style's own
// buttons would tint the colour with a gradient. The caption wraps at word breaks when it is
// wider than the button.
class ColoredButton : public QPushButton {
    Q_OBJECT
public:
    explicit ColoredButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace corvella
