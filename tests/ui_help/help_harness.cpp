#include "help_harness.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QTest>

#include "app/startup.h"
#include "ui/controls/file_list.h"
#include "ui/fonts.h"

namespace corvella::testing {

namespace {

QtMessageHandler testMessageHandler = nullptr;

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

void HelpHarness::click(WindowId id, const char* name) const {
    auto* target = control<QWidget>(id, name);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

void HelpHarness::convertInMainWindow(const QString& fileName) const {
    auto* list = control<FileList>(WindowId::Main, "File1");
    QTRY_VERIFY(list->fileNames().contains(fileName));
    const QModelIndex index = list->model()->index(list->fileNames().indexOf(fileName), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    auto* doit = control<QAbstractButton>(WindowId::Main, "Doit");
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
