#include "ui/window_registry.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>

#include "ui/help/frm_example.h"
#include "ui/help/frm_instructions.h"
#include "ui/help/frm_splash.h"
#include "ui/main/frm_main.h"

namespace corvella {

WindowRegistry::WindowRegistry(ConverterState& state, QuizDocument& doc, QObject* parent)
    : QObject(parent), state_(state), doc_(doc) {}

WindowRegistry::~WindowRegistry() {
    // Windows closed just before the program ended may still await their deferred deletion.
    for (const QPointer<QWidget>& window : created_) delete window;
}

QWidget* WindowRegistry::open(WindowId id) {
    QWidget* window = load(id);
    slotOf(id).shown = true;
    // A window manager may offer to minimise any window; bringing one to the front restores it,
    // or a window without a taskbar button could not be found again.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    cameToFront(id);
    return window;
}

QWidget* WindowRegistry::load(WindowId id) {
    Slot& slot = slotOf(id);
    if (!isOpen(slot)) {
        // A window closed a moment ago may still await its deletion; it is not reused.
        slot.window = create(id);
        slot.shown = false;
        created_.erase(std::remove(created_.begin(), created_.end(), nullptr), created_.end());
        created_.push_back(slot.window);
        slot.window->setAttribute(Qt::WA_DeleteOnClose);
        slot.window->installEventFilter(this);
    }
    return slot.window;
}

void WindowRegistry::close(WindowId id) {
    Slot& slot = slotOf(id);
    if (!isOpen(slot)) return;
    // close() defers the deletion, so a handler of this very window can go on after this.
    if (slot.window->close()) slot.window.clear();
}

QWidget* WindowRegistry::find(WindowId id) const {
    const Slot& slot = slots_[static_cast<std::size_t>(id)];
    return isOpen(slot) ? slot.window.data() : nullptr;
}

bool WindowRegistry::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].window == watched) cameToFront(static_cast<WindowId>(i));
        }
    }
    if (event->type() == QEvent::WindowStateChange) {
        // A minimised window keeps the keyboard without a window manager, and openbox gives it
        // to no window without a taskbar button: hand it on as after a close.
        const auto* window = qobject_cast<QWidget*>(watched);
        if (window != nullptr && window->isMinimized()) {
            QMetaObject::invokeMethod(this, &WindowRegistry::activateWindowBehind,
                                      Qt::QueuedConnection);
        }
    }
    if (event->type() == QEvent::Close && !afterCloseQueued_) {
        // The window is hidden only once the close has been accepted, and the handler that
        // closed it may still open another window: look after the event has been handled.
        afterCloseQueued_ = true;
        QMetaObject::invokeMethod(this, &WindowRegistry::afterClose, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

QWidget* WindowRegistry::create(WindowId id) {
    switch (id) {
        case WindowId::Splash:
            return new FrmSplash(*this, state_);
        case WindowId::Instructions:
            return new FrmInstructions(*this, state_);
        case WindowId::Example:
            return new FrmExample(*this);
        case WindowId::Main:
            return new FrmMain(state_, doc_);
    }
    return nullptr;
}

bool WindowRegistry::isOpen(const Slot& slot) {
    // A window that was shown and is hidden again has been closed: nothing else hides one.
    return slot.window != nullptr && !(slot.shown && slot.window->isHidden());
}

WindowRegistry::Slot& WindowRegistry::slotOf(WindowId id) {
    return slots_[static_cast<std::size_t>(id)];
}

void WindowRegistry::cameToFront(WindowId id) {
    frontToBack_.erase(std::remove(frontToBack_.begin(), frontToBack_.end(), id),
                       frontToBack_.end());
    frontToBack_.insert(frontToBack_.begin(), id);
}

void WindowRegistry::afterClose() {
    afterCloseQueued_ = false;
    checkForLastWindow();
    activateWindowBehind();
}

// Without a window manager the keyboard stays with a closed or minimised window, and openbox
// gives it to no window without a taskbar button; either way typing would go nowhere.
void WindowRegistry::activateWindowBehind() {
    const auto takesTheKeyboard = [](const QWidget* window) {
        return window != nullptr && window->isVisible() && !window->isMinimized();
    };
    if (takesTheKeyboard(QApplication::activeWindow())) return;
    for (WindowId id : frontToBack_) {
        if (QWidget* window = find(id); takesTheKeyboard(window)) {
            window->activateWindow();
            return;
        }
    }
}

void WindowRegistry::checkForLastWindow() {
    for (const Slot& slot : slots_) {
        if (isOpen(slot)) return;
    }
    emit lastWindowClosed();
}

}  // namespace corvella
