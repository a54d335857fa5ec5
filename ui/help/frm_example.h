#pragma once

#include <QWidget>

#include "ui/help/example_layout.h"

namespace corvella {

class WindowRegistry;

// Shows the picture of the sample quiz's page after grading, with a button to close it.
class FrmExample : public QWidget {
    Q_OBJECT
public:
    explicit FrmExample(WindowRegistry& windows, QWidget* parent = nullptr);

    // Both controls of the window, as its layout made them; they live as long as the window.
    const ExampleWindowControls& controls() const { return controls_; }

private:
    WindowRegistry& windows_;
    ExampleWindowControls controls_;
};

}  // namespace corvella
