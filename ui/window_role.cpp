#include "ui/window_role.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace corvella {

namespace {

constexpr const char* FrameProperty = "corvellaFrame";

QAccessibleInterface* FrameOf(const QString&, QObject* object) {
    auto* window = qobject_cast<QWidget*>(object);
    if (window == nullptr || !window->isWindow() || !window->property(FrameProperty).toBool()) {
        return nullptr;
    }
    return new QAccessibleWidget(window, QAccessible::Window);
}

}  // namespace

void PresentAsFrame(QWidget* window) {
    static const bool factoryInstalled = (QAccessible::installFactory(FrameOf), true);
    (void)factoryInstalled;
    window->setProperty(FrameProperty, true);
}

}  // namespace corvella
