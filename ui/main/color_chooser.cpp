#include "ui/main/color_chooser.h"

#include <QLineEdit>
#include <QPushButton>

#include "quiz/model/color_steps.h"
#include "ui/layout_builder.h"
#include "ui/main/text_bytes.h"

namespace corvella {

namespace {

void SetPreviewColour(QLineEdit* box, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = box->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, role, colour);
    }
    box->setPalette(palette);
}

constexpr bool Background = true;
constexpr bool Lettering = false;

}  // namespace

ColorChooser::ColorChooser(const BuiltControls& controls, ConverterState& state, QObject* parent)
    : QObject(parent), state_(state) {
    using S = ConverterState;
    backgroundRed_ = bind(controls, "BGRed", &S::BGRedStep, &S::BGRedValue, Background);
    backgroundGreen_ = bind(controls, "BGGreen", &S::BGGreenStep, &S::BGGreenValue, Background);
    backgroundBlue_ = bind(controls, "BGBlue", &S::BGBlueStep, &S::BGBlueValue, Background);
    textRed_ = bind(controls, "TxtRed", &S::TxtRedStep, &S::TxtRedValue, Lettering);
    textGreen_ = bind(controls, "TxtGreen", &S::TxtGreenStep, &S::TxtGreenValue, Lettering);
    textBlue_ = bind(controls, "TxtBlue", &S::TxtBlueStep, &S::TxtBlueValue, Lettering);
    previewSwatch_ = controls.control<QLineEdit>("Text2");
    previewUpperWord_ = controls.control<QLineEdit>("Text3");
    previewLowerWord_ = controls.control<QLineEdit>("Text4");
}

// A channel's buttons are named after its box: "BGRed" has "BGRedUp" and "BGRedDown".
ColorChooser::Channel ColorChooser::bind(const BuiltControls& controls, const char* boxName,
                                         ColorStep ConverterState::*step,
                                         std::int16_t ConverterState::*value, bool background) {
    const Channel channel{controls.control<QLineEdit>(boxName), step, value, background};
    const std::string name = boxName;
    connect(controls.control<QPushButton>((name + "Up").c_str()), &QPushButton::clicked, this,
            [this, channel] { stepChannel(channel, true); });
    connect(controls.control<QPushButton>((name + "Down").c_str()), &QPushButton::clicked, this,
            [this, channel] { stepChannel(channel, false); });
    return channel;
}

std::string ColorChooser::backgroundCode() const {
    return ToBytes(backgroundRed_.box->text() + backgroundGreen_.box->text() +
                   backgroundBlue_.box->text());
}

std::string ColorChooser::textCode() const {
    return ToBytes(textRed_.box->text() + textGreen_.box->text() + textBlue_.box->text());
}

void ColorChooser::stepChannel(const Channel& channel, bool up) {
    ColorStep& step = state_.*channel.step;
    step = up ? ColorStepUp(step) : ColorStepDown(step);
    channel.box->setText(QString::fromStdString(ColorStepText(step)));
    state_.*channel.value = ColorStepValue(step);
    if (channel.background) {
        repaintBackgroundPreview();
    } else {
        repaintTextPreview();
    }
}

// Both previews are composed from all three values of their group, not only the one changed.
void ColorChooser::repaintBackgroundPreview() {
    const QColor colour(state_.BGRedValue, state_.BGGreenValue, state_.BGBlueValue);
    for (QLineEdit* box : {previewSwatch_, previewUpperWord_, previewLowerWord_}) {
        SetPreviewColour(box, QPalette::Base, colour);
    }
}

void ColorChooser::repaintTextPreview() {
    const QColor colour(state_.TxtRedValue, state_.TxtGreenValue, state_.TxtBlueValue);
    for (QLineEdit* box : {previewUpperWord_, previewLowerWord_}) {
        SetPreviewColour(box, QPalette::Text, colour);
    }
}

}  // namespace corvella
