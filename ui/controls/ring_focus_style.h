#pragma once

#include <QProxyStyle>

namespace corvella {

// The style of the controls whose focus the window's focus ring shows: it draws them as the
// application's style does without the focus, with no focus frame round an option's caption and
// no highlighted frame round a text box, which would be a second indicator on the same control.
// Other parts are drawn as they come.
class RingFocusStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    // Draws with a copy of `option`, of its own kind, that has no focus.
    template <typename Option>
    void drawWithoutFocus(PrimitiveElement element, const Option& option, QPainter* painter,
                          const QWidget* widget) const;
};

}  // namespace corvella
