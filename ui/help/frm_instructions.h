#pragma once

#include <QHash>
#include <QWidget>

#include "app/converter_state.h"

namespace corvella {

class WindowRegistry;

// Explains the quiz text format line by line on a ten-line sample, and leads to the picture of
// the converted sample.
class FrmInstructions : public QWidget {
    Q_OBJECT
public:
    FrmInstructions(WindowRegistry& windows, ConverterState& state, QWidget* parent = nullptr);

private:
    void explainLine(int line);
    void showExample();
    void finish();
    void swapFace();

    WindowRegistry& windows_;
    ConverterState& state_;
    QHash<QString, QWidget*> controls_;
};

}  // namespace corvella
