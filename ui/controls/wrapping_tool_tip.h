#pragma once

#include <QString>

class QHelpEvent;
class QWidget;

namespace corvella {

// `text` as a tooltip that wraps within the screen: rich text, so that the tooltip wraps at all,
// with a break allowed after every folder separator and within any run of characters too long
// for a line, so that a long path wraps too. The text shown is `text` itself.
QString WrappingToolTip(const QString& text);

// Shows the tooltip of `widget` for `event` as WrappingToolTip shows it, or hides the tooltip
// when the widget has none.
void ShowWrappingToolTip(QWidget* widget, const QHelpEvent* event);

}  // namespace corvella
