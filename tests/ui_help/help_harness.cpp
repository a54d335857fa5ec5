#include "help_harness.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "app/startup.h"
#include "ui/controls/file_list.h"
#include "ui/fonts.h"
#include "ui/help/frm_example.h"
#include "ui/help/frm_instructions.h"
#include "ui/help/frm_splash.h"
#include "ui/main/frm_main.h"

namespace corvella::testing {

namespace {

QtMessageHandler testMessageHandler = nullptr;

// The open window `id` as its own class.
template <typename Window>
const Window& Open(const HelpHarness& harness, WindowId id) {
    const auto* window = qobject_cast<const Window*>(harness.find(id));
    if (window == nullptr) qFatal("window %d is not open", static_cast<int>(id));
    return *window;
}

void dropRaiseWarning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text == QLatin1String("This plugin does not support raise()")) return;
    testMessageHandler(type, context, text);
}

}  // namespace

void HelpHarness::prepareApplication() {
    RegisterFontSubstitutes();
    testMessageHandler = qInstallMessageHandler(dropRaiseWarning);
}

HelpHarness::HelpHarness() : previousFolder_(QDir::currentPath()) {
    if (!folder_.isValid()) qFatal("no temporary folder");
    QDir::setCurrent(folder_.path());
    SetStartupDefaults(state);
    if (WriteSampleQuiz(SampleQuizFileName).kind != SampleQuizOutcome::Kind::Written) {
        qFatal("the sample quiz was not written");
    }
    windows = std::make_unique<WindowRegistry>(state, *doc);
    ended = std::make_unique<QSignalSpy>(windows.get(), &WindowRegistry::lastWindowClosed);
}

HelpHarness::~HelpHarness() {
    ended.reset();
    windows.reset();
    settle();
    QDir::setCurrent(previousFolder_);
}

QWidget* HelpHarness::open(WindowId id) const {
    QWidget* window = windows->open(id);
    if (!QTest::qWaitForWindowExposed(window)) qFatal("window %d was not shown", int(id));
    return window;
}

const SplashWindowControls& HelpHarness::splash() const {
    return Open<FrmSplash>(*this, WindowId::Splash).controls();
}

const InstructionsWindowControls& HelpHarness::instructions() const {
    return Open<FrmInstructions>(*this, WindowId::Instructions).controls();
}

const ExampleWindowControls& HelpHarness::example() const {
    return Open<FrmExample>(*this, WindowId::Example).controls();
}

const MainWindowControls& HelpHarness::main() const {
    return Open<FrmMain>(*this, WindowId::Main).controls();
}

void HelpHarness::click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

void HelpHarness::convertInMainWindow(const QString& fileName) const {
    FileList* list = main().File1;
    QTRY_VERIFY(list->fileNames().contains(fileName));
    const QModelIndex index = list->model()->index(list->fileNames().indexOf(fileName), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    QPushButton* doit = main().Doit;
    QTRY_VERIFY(doit->isEnabled());
    QTest::mouseClick(doit, Qt::LeftButton, {}, doit->rect().center());
}

bool HelpHarness::showsProgramIcon(const QWidget* window) {
    const QImage shown = window->windowIcon().pixmap(32, 32).toImage();
    return !shown.isNull() &&
           shown == QImage(":/corvella/icon-32.png").convertToFormat(shown.format());
}

void HelpHarness::settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace corvella::testing
