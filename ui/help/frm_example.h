#pragma once

#include <QWidget>

namespace corvella {

class WindowRegistry;

// Shows the picture of the sample quiz's page after grading, with a button to close it.
class FrmExample : public QWidget {
    Q_OBJECT
public:
    explicit FrmExample(WindowRegistry& windows, QWidget* parent = nullptr);

private:
    WindowRegistry& windows_;
};

}  // namespace corvella
