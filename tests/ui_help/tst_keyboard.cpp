// The keyboard in all four windows: Tab and Shift+Tab walk the whole designed order both ways,
// an option group is one stop at its chosen button, and Enter presses the focused button.

#include <QAbstractButton>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "help_harness.h"

using corvella::WindowId;
using corvella::testing::HelpHarness;

Q_DECLARE_METATYPE(WindowId)

namespace {

QString FocusName() {
    QWidget* focused = QApplication::focusWidget();
    return focused == nullptr ? QStringLiteral("(none)") : focused->objectName();
}

// The main window's order after its pattern and label choices, from Drive1 round to Exit.
QStringList MainOrder(const QString& patternStop, const QString& labelStop) {
    return {"Drive1",      "Dir1",      "BGBlueUp",   "BGBlueDown",   "BGRed",
            "BGGreen",     "BGBlue",    "TxtRedUp",   "TxtRedDown",   "TxtRed",
            "TxtGreen",    "TxtBlue",   "TxtGreenUp", "TxtGreenDown", "TxtBlueUp",
            "TxtBlueDown", "Text1",     patternStop,  "File1",        labelStop,
            "BGRedUp",     "BGRedDown", "BGGreenUp",  "BGGreenDown",  "Exit"};
}

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { HelpHarness::prepareApplication(); }
    void init() { harness_ = std::make_unique<HelpHarness>(); }
    void cleanup() { harness_.reset(); }

    void tabAndShiftTabWalkTheWholeOrder_data();
    void tabAndShiftTabWalkTheWholeOrder();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();

private:
    std::unique_ptr<HelpHarness> harness_;
};

void TestKeyboard::tabAndShiftTabWalkTheWholeOrder_data() {
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QStringList>("clickedFirst");  // option buttons chosen before the walk
    QTest::addColumn<QStringList>("order");         // once round, starting where focus is put
    QTest::newRow("welcome") << WindowId::Splash << QStringList{}
                             << QStringList{"Command2", "picLogo", "Command1"};
    QStringList instructions;
    for (int line = 1; line <= 12; ++line) instructions << QString("Command%1").arg(line);
    QTest::newRow("instructions") << WindowId::Instructions << QStringList{}
                                  << (instructions << "Picture1");
    QTest::newRow("example") << WindowId::Example << QStringList{}
                             << QStringList{"Picture1", "Command1"};
    QTest::newRow("main, as it opens")
        << WindowId::Main << QStringList{} << MainOrder("Option2(0)", "Option1(0)");
    QTest::newRow("main, other options chosen")
        << WindowId::Main << QStringList{"Option2(1)", "Option1(2)"}
        << MainOrder("Option2(1)", "Option1(2)");
}

void TestKeyboard::tabAndShiftTabWalkTheWholeOrder() {
    QFETCH(WindowId, window);
    QFETCH(QStringList, clickedFirst);
    QFETCH(QStringList, order);
    QWidget* shown = harness_->open(window);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    for (const QString& option : clickedFirst) harness_->click(window, qPrintable(option));
    QWidget* start = harness_->control<QWidget>(window, qPrintable(order.first()));
    start->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), start);

    QStringList forward;
    for (int press = 0; press < order.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << FocusName();
    }
    QCOMPARE(forward, order.mid(1) << order.first());

    QStringList backward;
    for (int press = 0; press < order.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward << FocusName();
    }
    QStringList reversed;
    for (auto name = order.crbegin(); name != order.crend(); ++name) reversed << *name;
    QCOMPARE(backward, reversed);
}

void TestKeyboard::enterPressesTheFocusedButton_data() {
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::newRow("welcome, Return") << WindowId::Splash << "Command2" << int(Qt::Key_Return);
    QTest::newRow("welcome, keypad Enter") << WindowId::Splash << "Command1" << int(Qt::Key_Enter);
    QTest::newRow("instructions, Return")
        << WindowId::Instructions << "Command7" << int(Qt::Key_Return);
    QTest::newRow("instructions, keypad Enter")
        << WindowId::Instructions << "Command11" << int(Qt::Key_Enter);
    QTest::newRow("example, Return") << WindowId::Example << "Command1" << int(Qt::Key_Return);
    QTest::newRow("main, Return") << WindowId::Main << "TxtGreenUp" << int(Qt::Key_Return);
    QTest::newRow("main, keypad Enter") << WindowId::Main << "Exit" << int(Qt::Key_Enter);
}

void TestKeyboard::enterPressesTheFocusedButton() {
    QFETCH(WindowId, window);
    QFETCH(QString, button);
    QFETCH(int, key);
    QWidget* shown = harness_->open(window);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    auto* pressed = harness_->control<QAbstractButton>(window, qPrintable(button));
    pressed->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), pressed);
    QSignalSpy clicks(pressed, &QAbstractButton::clicked);
    QTest::keyClick(pressed, Qt::Key(key));
    QCOMPARE(clicks.count(), 1);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
