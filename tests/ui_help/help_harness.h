#pragma once

#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "app/converter_state.h"
#include "quiz/model/quiz_document.h"
#include "ui/window_registry.h"

namespace corvella::testing {

// What every test of the help windows starts from: the state as start-up leaves it, a working
// directory of its own holding the sample quiz, and a registry whose windows are shown on the
// offscreen platform. The windows are destroyed with the harness.
class HelpHarness {
public:
    HelpHarness();

    // Once per test program: the font substitutes, and the offscreen platform's note that it
    // cannot raise windows silenced.
    static void prepareApplication();
    ~HelpHarness();

    QWidget* open(WindowId id) const;
    QWidget* find(WindowId id) const { return windows->find(id); }

    template <typename Control>
    Control* control(WindowId id, const char* name) const {
        QWidget* window = find(id);
        if (window == nullptr) qFatal("window %d is not open", static_cast<int>(id));
        auto* found = window->findChild<Control*>(QString::fromLatin1(name));
        if (found == nullptr) qFatal("no control \"%s\" of the expected kind", name);
        return found;
    }

    // A real left click in the middle of the named control.
    void click(WindowId id, const char* name) const;

    // Clicks the file in the main window's file list, then its convert button.
    void convertInMainWindow(const QString& fileName) const;

    // Whether the window shows the program's 32 x 32 icon.
    static bool showsProgramIcon(const QWidget* window);

    // Lets deferred deletions and queued calls run.
    static void settle();

    QString workingFolder() const { return folder_.path(); }

    ConverterState state;
    std::unique_ptr<QuizDocument> doc = std::make_unique<QuizDocument>();
    std::unique_ptr<WindowRegistry> windows;
    std::unique_ptr<QSignalSpy> ended;  // lastWindowClosed()

private:
    QTemporaryDir folder_;
    QString previousFolder_;
};

}  // namespace corvella::testing
