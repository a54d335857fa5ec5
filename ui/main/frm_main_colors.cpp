#include <QLineEdit>
#include <QPushButton>

#include "app/color_steps.h"
#include "ui/main/color_channels.h"
#include "ui/main/frm_main.h"

namespace corvella {

namespace {

void SetPreviewColour(QLineEdit* box, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = box->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, role, colour);
    }
    box->setPalette(palette);
}

}  // namespace

void FrmMain::connectColorButtons() {
    for (const ColorChannel& channel : ColorChannels) {
        auto* up = qobject_cast<QPushButton*>(controls_.value(channel.upButton));
        auto* down = qobject_cast<QPushButton*>(controls_.value(channel.downButton));
        connect(up, &QPushButton::clicked, this, [this, &channel] { stepChannel(channel, true); });
        connect(down, &QPushButton::clicked, this,
                [this, &channel] { stepChannel(channel, false); });
    }
}

void FrmMain::stepChannel(const ColorChannel& channel, bool up) {
    ColorStep& step = state_.*channel.step;
    step = up ? ColorStepUp(step) : ColorStepDown(step);
    box(channel.box)->setText(QString::fromStdString(ColorStepText(step)));
    state_.*channel.value = ColorStepValue(step);
    if (channel.background) {
        repaintBackgroundPreview();
    } else {
        repaintTextPreview();
    }
}

// Both previews are composed from all three values of their group, not only the one changed.
void FrmMain::repaintBackgroundPreview() {
    const QColor colour(state_.BGRedValue, state_.BGGreenValue, state_.BGBlueValue);
    for (const char* name : {"Text2", "Text3", "Text4"}) {
        SetPreviewColour(box(name), QPalette::Base, colour);
    }
}

void FrmMain::repaintTextPreview() {
    const QColor colour(state_.TxtRedValue, state_.TxtGreenValue, state_.TxtBlueValue);
    for (const char* name : {"Text3", "Text4"}) {
        SetPreviewColour(box(name), QPalette::Text, colour);
    }
}

}  // namespace corvella
