#pragma once

#include <QObject>
#include <cstdint>
#include <string>

#include "app/converter_state.h"

class QLineEdit;
class QPushButton;

namespace corvella {

struct MainWindowControls;

// The conversion window's colour chooser: six channel boxes, each with a "+" and a "-" button
// that step its level through six values, and a preview of the page's colours. It keeps the
// steps and values in the shared state and shows the steps' texts in the boxes.
class ColorChooser : public QObject {
    Q_OBJECT
public:
    // Binds the boxes, buttons and preview that the window's layout made.
    ColorChooser(const MainWindowControls& controls, ConverterState& state, QObject* parent);

    // The six characters of the page's background and text colours, as the boxes show them.
    std::string backgroundCode() const;
    std::string textCode() const;

private:
    struct Channel {
        QLineEdit* box = nullptr;
        ColorStep ConverterState::*step = nullptr;
        std::int16_t ConverterState::*value = nullptr;
        bool background = false;
    };

    Channel bind(QLineEdit* box, QPushButton* up, QPushButton* down,
                 ColorStep ConverterState::*step, std::int16_t ConverterState::*value,
                 bool background);
    void stepChannel(const Channel& channel, bool up);
    void repaintBackgroundPreview();
    void repaintTextPreview();
    void describePreview();

    ConverterState& state_;
    Channel backgroundRed_;
    Channel backgroundGreen_;
    Channel backgroundBlue_;
    Channel textRed_;
    Channel textGreen_;
    Channel textBlue_;
    QLineEdit* previewSwatch_;  // the preview's background, behind the two words
    QLineEdit* previewUpperWord_;
    QLineEdit* previewLowerWord_;
};

}  // namespace corvella
