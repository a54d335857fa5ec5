#include "ui/controls/ring_focus_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

namespace corvella {

namespace {

// The application's style, drawing the parts of text boxes and option buttons as if the control
// had no focus. Other parts are drawn as they come.
class RingFocusStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect) return;
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            drawWithoutFocus(element, *frame, painter, widget);
        } else if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            drawWithoutFocus(element, *button, painter, widget);
        } else {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

private:
    // Draws with a copy of `option`, of its own kind, that has no focus.
    template <typename Option>
    void drawWithoutFocus(PrimitiveElement element, const Option& option, QPainter* painter,
                          const QWidget* widget) const {
        Option unfocused(option);
        unfocused.state &= ~State_HasFocus;
        QProxyStyle::drawPrimitive(element, &unfocused, painter, widget);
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
