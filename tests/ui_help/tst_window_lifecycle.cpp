// The lifecycle of the four windows, driven by real clicks: which windows each button opens and
// closes, that an open window is only brought to the front, and that the program ends when its
// last window has closed, whichever that is.

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <memory>

#include "help_harness.h"
#include "ui/help/instructions_texts.h"

using corvella::WindowId;
using corvella::testing::ControlOf;
using corvella::testing::HelpControl;
using corvella::testing::HelpHarness;
using Splash = corvella::SplashWindowControls;
using Instructions = corvella::InstructionsWindowControls;
using Example = corvella::ExampleWindowControls;
using Main = corvella::MainWindowControls;

Q_DECLARE_METATYPE(corvella::WindowId)

class TestWindowLifecycle : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { HelpHarness::prepareApplication(); }
    void init() { harness_ = std::make_unique<HelpHarness>(); }
    void cleanup() { harness_.reset(); }

    void convertAFileKeepsOnlyTheExampleBesideTheMainWindow();
    void convertAFileWithTheWelcomeWindowAlone();
    void instructionsTwiceKeepsOneWindowAndItsExplanation();
    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();
    void exampleButtonTwiceKeepsOneExampleWindow();
    void openingButtonRestoresAMinimisedWindow_data();
    void openingButtonRestoresAMinimisedWindow();
    void finishedClosesTheExampleWindowToo();
    void finishedWithoutExampleWindowClosesOnlyItself();
    void closeBoxOfInstructionsLeavesTheExampleOpen();
    void escapeClosesAsFinishedDoes_data();
    void escapeClosesAsFinishedDoes();
    void reopenedWindowIsCreatedAfresh_data();
    void reopenedWindowIsCreatedAfresh();
    void programEndsWhenTheExampleClosesAfterAConversion();
    void programEndsWhenTheLastHelpWindowCloses_data();
    void programEndsWhenTheLastHelpWindowCloses();

private:
    void openAllHelpWindows();
    std::unique_ptr<HelpHarness> harness_;
};

void TestWindowLifecycle::openAllHelpWindows() {
    harness_->open(WindowId::Splash);
    harness_->click(harness_->splash().Command2);
    QTRY_VERIFY(harness_->find(WindowId::Instructions) != nullptr);
    harness_->click(harness_->instructions().Command11);
    QTRY_VERIFY(harness_->find(WindowId::Example) != nullptr);
}

void TestWindowLifecycle::convertAFileKeepsOnlyTheExampleBesideTheMainWindow() {
    openAllHelpWindows();
    QPointer<QWidget> splash = harness_->find(WindowId::Splash);
    QPointer<QWidget> instructions = harness_->find(WindowId::Instructions);
    QPointer<QWidget> example = harness_->find(WindowId::Example);

    harness_->click(harness_->splash().Command1);

    QTRY_VERIFY(splash.isNull());
    QTRY_VERIFY(instructions.isNull());
    QVERIFY(harness_->find(WindowId::Splash) == nullptr);
    QVERIFY(harness_->find(WindowId::Instructions) == nullptr);
    QWidget* main = harness_->find(WindowId::Main);
    QVERIFY(main != nullptr);
    QVERIFY(main->isVisible());
    QCOMPARE(main->objectName(), QStringLiteral("frmMain"));
    QVERIFY(!example.isNull());
    QVERIFY(example->isVisible());
    QCOMPARE(harness_->find(WindowId::Example), example.data());
    QCOMPARE(harness_->ended->count(), 0);
}

void TestWindowLifecycle::convertAFileWithTheWelcomeWindowAlone() {
    QPointer<QWidget> splash = harness_->open(WindowId::Splash);
    harness_->click(harness_->splash().Command1);
    QTRY_VERIFY(splash.isNull());
    QVERIFY(harness_->find(WindowId::Main) != nullptr);
    QVERIFY(harness_->find(WindowId::Main)->isVisible());
    // Nothing is created just to be closed.
    QVERIFY(harness_->find(WindowId::Instructions) == nullptr);
    QVERIFY(harness_->find(WindowId::Example) == nullptr);
    HelpHarness::settle();
    QCOMPARE(harness_->ended->count(), 0);
}

void TestWindowLifecycle::instructionsTwiceKeepsOneWindowAndItsExplanation() {
    harness_->open(WindowId::Splash);
    harness_->click(harness_->splash().Command2);
    QPointer<QWidget> first = harness_->find(WindowId::Instructions);
    QVERIFY(first != nullptr);
    harness_->click(harness_->instructions().Command7);
    harness_->click(harness_->splash().Command2);
    HelpHarness::settle();

    QCOMPARE(harness_->find(WindowId::Instructions), first.data());
    int instructionWindows = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "frmInstructions" && window->isVisible()) ++instructionWindows;
    }
    QCOMPARE(instructionWindows, 1);
    QCOMPARE(harness_->instructions().Label2->text(),
             QString::fromLatin1(corvella::LineExplanations[6]));
    QTRY_COMPARE(QApplication::activeWindow(), first.data());
}

void TestWindowLifecycle::keysPressTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

void TestWindowLifecycle::keysPressTheFocusedButton() {
    QFETCH(int, key);
    QWidget* splash = harness_->open(WindowId::Splash);
    QVERIFY(QTest::qWaitForWindowActive(splash));
    // "Instructions" has the focus when the welcome window opens.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QTRY_VERIFY(harness_->find(WindowId::Instructions) != nullptr);
}

void TestWindowLifecycle::exampleButtonTwiceKeepsOneExampleWindow() {
    harness_->open(WindowId::Instructions);
    harness_->click(harness_->instructions().Command11);
    QPointer<QWidget> first = harness_->find(WindowId::Example);
    QVERIFY(first != nullptr);
    harness_->click(harness_->instructions().Command11);
    HelpHarness::settle();
    QCOMPARE(harness_->find(WindowId::Example), first.data());
    QVERIFY(first->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), first.data());
}

void TestWindowLifecycle::openingButtonRestoresAMinimisedWindow_data() {
    QTest::addColumn<WindowId>("minimised");
    QTest::addColumn<WindowId>("opener");
    QTest::addColumn<HelpControl>("button");
    QTest::newRow("example window, by its button on the instructions")
        << WindowId::Example << WindowId::Instructions << ControlOf(&Instructions::Command11);
    QTest::newRow("instructions window, by Instructions on the welcome window")
        << WindowId::Instructions << WindowId::Splash << ControlOf(&Splash::Command2);
}

// Window managers offer a minimise button even where the window asks for none; a window
// without a taskbar button could then not be found again but through its opening button.
void TestWindowLifecycle::openingButtonRestoresAMinimisedWindow() {
    QFETCH(WindowId, minimised);
    QFETCH(WindowId, opener);
    QFETCH(HelpControl, button);
    openAllHelpWindows();
    QPointer<QWidget> window = harness_->find(minimised);
    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());

    QCOMPARE(button(*harness_)->window(), harness_->find(opener));
    harness_->click(button(*harness_));
    QCOMPARE(harness_->find(minimised), window.data());
    QTRY_VERIFY(!window->isMinimized());
    QVERIFY(window->isVisible());
}

void TestWindowLifecycle::finishedClosesTheExampleWindowToo() {
    openAllHelpWindows();
    QPointer<QWidget> instructions = harness_->find(WindowId::Instructions);
    QPointer<QWidget> example = harness_->find(WindowId::Example);
    harness_->click(harness_->instructions().Command12);
    QTRY_VERIFY(instructions.isNull());
    QTRY_VERIFY(example.isNull());
    QVERIFY(harness_->find(WindowId::Splash) != nullptr);
    QCOMPARE(harness_->ended->count(), 0);
}

void TestWindowLifecycle::finishedWithoutExampleWindowClosesOnlyItself() {
    harness_->open(WindowId::Splash);
    harness_->click(harness_->splash().Command2);
    QPointer<QWidget> instructions = harness_->find(WindowId::Instructions);
    harness_->click(harness_->instructions().Command12);
    QTRY_VERIFY(instructions.isNull());
    QVERIFY(harness_->find(WindowId::Example) == nullptr);
    QVERIFY(harness_->find(WindowId::Splash)->isVisible());
    QCOMPARE(harness_->ended->count(), 0);
}

void TestWindowLifecycle::closeBoxOfInstructionsLeavesTheExampleOpen() {
    openAllHelpWindows();
    QPointer<QWidget> instructions = harness_->find(WindowId::Instructions);
    QPointer<QWidget> example = harness_->find(WindowId::Example);
    // The close box: the window system asks the window to close.
    QVERIFY(instructions->windowHandle() != nullptr);
    instructions->windowHandle()->close();
    QTRY_VERIFY(instructions.isNull());
    QVERIFY(harness_->find(WindowId::Instructions) == nullptr);
    QVERIFY(!example.isNull());
    QVERIFY(example->isVisible());
    QCOMPARE(harness_->ended->count(), 0);
}

// Escape, wherever the focus is in the window, leaves it as its own "Finished" button does: the
// instructions take the example with them, the example goes alone. The keyboard then goes back
// to the window behind.
void TestWindowLifecycle::escapeClosesAsFinishedDoes_data() {
    QTest::addColumn<WindowId>("pressedIn");
    QTest::addColumn<HelpControl>("focusedControl");
    QTest::addColumn<WindowId>("activeAfter");
    QTest::newRow("instructions, on a line button")
        << WindowId::Instructions << ControlOf(&Instructions::Command4) << WindowId::Splash;
    QTest::newRow("instructions, on the face")
        << WindowId::Instructions << ControlOf(&Instructions::Picture1) << WindowId::Splash;
    QTest::newRow("example, on the picture")
        << WindowId::Example << ControlOf(&Example::Picture1) << WindowId::Instructions;
    QTest::newRow("example, on its button")
        << WindowId::Example << ControlOf(&Example::Command1) << WindowId::Instructions;
}

void TestWindowLifecycle::escapeClosesAsFinishedDoes() {
    QFETCH(WindowId, pressedIn);
    QFETCH(HelpControl, focusedControl);
    QFETCH(WindowId, activeAfter);
    openAllHelpWindows();
    QPointer<QWidget> instructions = harness_->find(WindowId::Instructions);
    QPointer<QWidget> example = harness_->find(WindowId::Example);
    QWidget* window = harness_->find(pressedIn);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget* focused = focusedControl(*harness_);
    focused->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(focused->hasFocus());

    QTest::keyClick(focused, Qt::Key_Escape);
    if (pressedIn == WindowId::Instructions) QTRY_VERIFY(instructions.isNull());
    QTRY_VERIFY(example.isNull());
    QCOMPARE(instructions.isNull(), pressedIn == WindowId::Instructions);
    QTRY_COMPARE(QApplication::activeWindow(), harness_->find(activeAfter));
    QCOMPARE(harness_->ended->count(), 0);
}

void TestWindowLifecycle::reopenedWindowIsCreatedAfresh_data() {
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("closed by Finished") << false;
    QTest::newRow("closed by its close box") << true;
}

void TestWindowLifecycle::reopenedWindowIsCreatedAfresh() {
    QFETCH(bool, byCloseBox);
    harness_->open(WindowId::Splash);
    harness_->click(harness_->splash().Command2);
    QPointer<QWidget> first = harness_->find(WindowId::Instructions);
    harness_->click(harness_->instructions().Command3);
    if (byCloseBox) {
        first->windowHandle()->close();
    } else {
        harness_->click(harness_->instructions().Command12);
    }
    // Reopened before the closed window has been deleted: it is not reused.
    QVERIFY(!first.isNull());
    harness_->click(harness_->splash().Command2);
    QWidget* second = harness_->find(WindowId::Instructions);
    QVERIFY(second != nullptr);
    QVERIFY(second != first.data());
    QVERIFY(second->isVisible());
    QCOMPARE(harness_->instructions().Label2->text(), QString::fromLatin1(corvella::GeneralNote));
    QTRY_VERIFY(first.isNull());
    QCOMPARE(harness_->find(WindowId::Instructions), second);
}

void TestWindowLifecycle::programEndsWhenTheExampleClosesAfterAConversion() {
    openAllHelpWindows();
    harness_->click(harness_->splash().Command1);
    QTRY_VERIFY(harness_->find(WindowId::Main) != nullptr);
    QPointer<QWidget> main = harness_->find(WindowId::Main);

    harness_->convertInMainWindow("quiz-eg.txt");
    QTRY_VERIFY(main.isNull());
    QVERIFY(QFileInfo::exists(harness_->workingFolder() + "/quiz-eg.html"));
    HelpHarness::settle();
    QCOMPARE(harness_->ended->count(), 0);

    harness_->click(harness_->example().Command1);
    QTRY_COMPARE(harness_->ended->count(), 1);
}

void TestWindowLifecycle::programEndsWhenTheLastHelpWindowCloses_data() {
    QTest::addColumn<QString>("lastButton");
    QTest::newRow("example closed by Finished Looking") << "Command1";
    QTest::newRow("example closed by its close box") << "close box";
}

void TestWindowLifecycle::programEndsWhenTheLastHelpWindowCloses() {
    QFETCH(QString, lastButton);
    openAllHelpWindows();
    harness_->click(harness_->splash().Command1);
    QTRY_VERIFY(harness_->find(WindowId::Main) != nullptr);
    harness_->click(harness_->main().Exit);
    QTRY_VERIFY(harness_->find(WindowId::Main) == nullptr);
    HelpHarness::settle();
    QCOMPARE(harness_->ended->count(), 0);

    QWidget* example = harness_->find(WindowId::Example);
    if (lastButton == "close box") {
        example->windowHandle()->close();
    } else {
        harness_->click(harness_->example().Command1);
    }
    QTRY_COMPARE(harness_->ended->count(), 1);
}

QTEST_MAIN(TestWindowLifecycle)
#include "tst_window_lifecycle.moc"
