#include "ui/controls/wrapping_tool_tip.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace corvella {

namespace {

// A line of a wrapped tooltip holds about 80 characters; a run this long still fits on one.
constexpr int LongestUnbrokenRun = 40;
constexpr QChar BreakOpportunity(0x200B);  // zero width space

}  // namespace

QString WrappingToolTip(const QString& text) {
    QString broken;
    int run = 0;
    for (const QChar character : text) {
        broken += character;
        const bool separator = character == u'/' || character == u'\\';
        if (character.isSpace()) {
            run = 0;
        } else if (separator || ++run == LongestUnbrokenRun) {
            broken += BreakOpportunity;
            run = 0;
        }
    }
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + broken.toHtmlEscaped() +
           QStringLiteral("</p>");
}

void ShowWrappingToolTip(QWidget* widget, const QHelpEvent* event) {
    const QString tip = widget->toolTip();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(event->globalPos(), WrappingToolTip(tip), widget, QRect(),
                       widget->toolTipDuration());
}

}  // namespace corvella
