#pragma once

#include <QButtonGroup>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/converter_state.h"
#include "quiz/model/quiz_document.h"
#include "ui/controls/dir_list.h"
#include "ui/controls/drive_list.h"
#include "ui/controls/file_list.h"
#include "ui/controls/line_widget.h"
#include "ui/controls/picture_box.h"
#include "ui/help/example_layout.h"
#include "ui/help/instructions_layout.h"
#include "ui/help/splash_layout.h"
#include "ui/main/main_layout.h"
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

    // The controls of an open window, as its layout made them.
    const SplashWindowControls& splash() const;
    const InstructionsWindowControls& instructions() const;
    const ExampleWindowControls& example() const;
    const MainWindowControls& main() const;

    // A real left click in the middle of `control`.
    static void click(QWidget* control);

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

// The controls of an open window, by the type of its controls.
template <typename Controls>
const Controls& ControlsOf(const HelpHarness& harness);
template <>
inline const SplashWindowControls& ControlsOf(const HelpHarness& harness) {
    return harness.splash();
}
template <>
inline const InstructionsWindowControls& ControlsOf(const HelpHarness& harness) {
    return harness.instructions();
}
template <>
inline const ExampleWindowControls& ControlsOf(const HelpHarness& harness) {
    return harness.example();
}
template <>
inline const MainWindowControls& ControlsOf(const HelpHarness& harness) {
    return harness.main();
}

// Any control of any window, as a column of a table of cases: ControlOf(&FrmXControls::Name).
using HelpControl = std::function<QWidget*(const HelpHarness&)>;

template <typename Controls, typename Control>
HelpControl ControlOf(Control* Controls::*member) {
    return [member](const HelpHarness& harness) -> QWidget* {
        return ControlsOf<Controls>(harness).*member;
    };
}

template <typename Controls>
HelpControl OptionOf(QButtonGroup* Controls::*group, int index) {
    return [group, index](const HelpHarness& harness) -> QWidget* {
        return (ControlsOf<Controls>(harness).*group)->button(index);
    };
}

}  // namespace corvella::testing

Q_DECLARE_METATYPE(corvella::testing::HelpControl)
Q_DECLARE_METATYPE(QList<corvella::testing::HelpControl>)
