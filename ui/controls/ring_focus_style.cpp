#include "ui/controls/ring_focus_style.h"

#include <QStyleOption>

namespace corvella {

void RingFocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameFocusRect) return;
    if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
        drawWithoutFocus(element, *frame, painter, widget);
    } else if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
        drawWithoutFocus(element, *button, painter, widget);
    } else {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

template <typename Option>
void RingFocusStyle::drawWithoutFocus(PrimitiveElement element, const Option& option,
                                      QPainter* painter, const QWidget* widget) const {
    Option unfocused(option);
    unfocused.state &= ~State_HasFocus;
    QProxyStyle::drawPrimitive(element, &unfocused, painter, widget);
}

}  // namespace corvella
