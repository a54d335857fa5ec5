#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

#include "app/converter_state.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

enum class WindowId { Splash, Instructions, Example, Main };

// The one owner of the program's four windows. Every window is modeless and exists at most
// once. A window closed by any means is destroyed once the event that closed it has been
// handled, so a handler may close its own window and go on working. When the last window has
// closed, lastWindowClosed() is emitted; the program's entry point quits on it. The registry
// counts the windows itself, since windows without a taskbar button do not count for Qt.
// When the window with the keyboard closes or is minimised, the window last in front of the
// others that is neither gets it.
class WindowRegistry : public QObject {
    Q_OBJECT
public:
    WindowRegistry(ConverterState& state, QuizDocument& doc, QObject* parent = nullptr);
    ~WindowRegistry() override;

    // Creates the window from its layout unless it is open, then shows it, restores it when it
    // is minimised and brings it to the front. An open window keeps its contents.
    QWidget* open(WindowId id);

    // Creates the window from its layout unless it is open, without showing it.
    QWidget* load(WindowId id);

    // Closes the window if it is open; a window that is not open is not created to be closed.
    void close(WindowId id);

    // The open window, or null.
    QWidget* find(WindowId id) const;

signals:
    void lastWindowClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Slot {
        QPointer<QWidget> window;
        bool shown = false;
    };

    QWidget* create(WindowId id);
    static bool isOpen(const Slot& slot);
    Slot& slotOf(WindowId id);
    void afterClose();
    void checkForLastWindow();
    void cameToFront(WindowId id);
    void activateWindowBehind();

    ConverterState& state_;
    QuizDocument& doc_;
    std::array<Slot, 4> slots_;
    std::vector<WindowId> frontToBack_;       // the order in which the windows were last in front
    std::vector<QPointer<QWidget>> created_;  // every window made, so that none outlives us
    bool afterCloseQueued_ = false;
};

}  // namespace corvella
