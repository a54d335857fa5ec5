#pragma once

#include <QPushButton>

namespace corvella {

// A push button drawn with its own face colour whose caption wraps at word breaks when it is
// wider than the button, as the designed captions do.
class ColoredButton : public QPushButton {
    Q_OBJECT
public:
    explicit ColoredButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace corvella
