#include "ui/main/color_chooser.h"

#include <QLineEdit>
#include <QPushButton>

#include "quiz/model/color_steps.h"
#include "ui/main/main_layout.h"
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

ColorChooser::ColorChooser(const MainWindowControls& controls, ConverterState& state,
                           QObject* parent)
    : QObject(parent), state_(state) {
    using S = ConverterState;
    const MainWindowControls& c = controls;
    backgroundRed_ =
        bind(c.BGRed, c.BGRedUp, c.BGRedDown, &S::BGRedStep, &S::BGRedValue, Background);
    backgroundGreen_ =
        bind(c.BGGreen, c.BGGreenUp, c.BGGreenDown, &S::BGGreenStep, &S::BGGreenValue, Background);
    backgroundBlue_ =
        bind(c.BGBlue, c.BGBlueUp, c.BGBlueDown, &S::BGBlueStep, &S::BGBlueValue, Background);
    textRed_ = bind(c.TxtRed, c.TxtRedUp, c.TxtRedDown, &S::TxtRedStep, &S::TxtRedValue, Lettering);
    textGreen_ = bind(c.TxtGreen, c.TxtGreenUp, c.TxtGreenDown, &S::TxtGreenStep, &S::TxtGreenValue,
                      Lettering);
    textBlue_ =
        bind(c.TxtBlue, c.TxtBlueUp, c.TxtBlueDown, &S::TxtBlueStep, &S::TxtBlueValue, Lettering);
    previewSwatch_ = c.Text2;
    previewUpperWord_ = c.Text3;
    previewLowerWord_ = c.Text4;
    describePreview();
}

ColorChooser::Channel ColorChooser::bind(QLineEdit* box, QPushButton* up, QPushButton* down,
                                         ColorStep ConverterState::*step,
                                         std::int16_t ConverterState::*value, bool background) {
    const Channel channel{box, step, value, background};
    connect(up, &QPushButton::clicked, this, [this, channel] { stepChannel(channel, true); });
    connect(down, &QPushButton::clicked, this, [this, channel] { stepChannel(channel, false); });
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
    describePreview();
}

// A screen reader cannot see the preview, so it hears the two colour codes the page will get.
void ColorChooser::describePreview() {
    previewSwatch_->setAccessibleDescription(
        QStringLiteral("Text colour %1 on background colour %2")
            .arg(QString::fromStdString(textCode()), QString::fromStdString(backgroundCode())));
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
