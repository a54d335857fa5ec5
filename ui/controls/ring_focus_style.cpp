#include "ui/controls/ring_focus_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

namespace corvella {

namespace {

// The application's style, drawing every part as if the control had no focus.
class RingFocusStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect) return;
        QProxyStyle::drawPrimitive(element, WithoutFocus(option).get(), painter, widget);
    }

private:
    // A copy of `option` without the focus state, of the option's own kind.
    static std::unique_ptr<QStyleOption> WithoutFocus(const QStyleOption* option) {
        std::unique_ptr<QStyleOption> copy;
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            copy = std::make_unique<QStyleOptionFrame>(*frame);
        } else if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            copy = std::make_unique<QStyleOptionButton>(*button);
        } else {
            copy = std::make_unique<QStyleOption>(*option);
        }
        copy->state &= ~State_HasFocus;
        return copy;
    }
};

}  // namespace

void LeaveFocusToTheRing(QWidget* control) {
    // One style for every such control, living as long as the application.
    static RingFocusStyle* const style = [] {
        auto* made = new RingFocusStyle;
        made->setParent(qApp);
        return made;
    }();
    control->setStyle(style);
}

}  // namespace corvella
