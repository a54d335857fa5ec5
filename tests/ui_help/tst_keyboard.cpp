// The keyboard in all four windows: Tab and Shift+Tab walk the whole designed order both ways,
// an option group is one stop at its chosen button, Enter presses the focused button, and the
// focus ring stands out round every control that takes the focus, clear of its content.

#include <QAbstractButton>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "help_harness.h"
#include "ui/controls/face_button.h"
#include "ui/controls/focus_ring.h"
#include "ui/controls/picture_box.h"

using corvella::ContrastRatio;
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

QStringList InstructionsOrder() {
    QStringList order;
    for (int line = 1; line <= 12; ++line) order << QString("Command%1").arg(line);
    return order << "Picture1";
}

struct Order {
    const char* window;
    WindowId id;
    QStringList controls;
};

QList<Order> DesignedOrders() {
    return {{"welcome", WindowId::Splash, {"Command2", "picLogo", "Command1"}},
            {"instructions", WindowId::Instructions, InstructionsOrder()},
            {"example", WindowId::Example, {"Picture1", "Command1"}},
            {"main", WindowId::Main, MainOrder("Option2(0)", "Option1(0)")}};
}

// How many of the ring's device pixels fall short of 3:1 against their neighbour outside the
// ring (for its outer line) or inside it (for its inner line). `control` is the control's area in
// device pixels, `line` the width of each line.
struct RingCheck {
    int sampled = 0;
    int faint = 0;
};

RingCheck CheckRing(const QImage& image, const QRect& control, int line) {
    RingCheck check;
    auto compare = [&](QPoint ring, QPoint neighbour) {
        if (!image.rect().contains(neighbour)) return;
        ++check.sampled;
        if (ContrastRatio(image.pixelColor(ring), image.pixelColor(neighbour)) < 3.0) ++check.faint;
    };
    const int left = control.left(), right = control.right();
    const int top = control.top(), bottom = control.bottom();
    // Along each side, clear of the corners, every pixel of both lines and what lies beyond it.
    for (int depth = 0; depth < line; ++depth) {
        const int inner = line + depth;
        for (int x = left + 2 * line; x <= right - 2 * line; ++x) {
            compare({x, top + depth}, {x, top - 1});
            compare({x, top + inner}, {x, top + 2 * line});
            compare({x, bottom - depth}, {x, bottom + 1});
            compare({x, bottom - inner}, {x, bottom - 2 * line});
        }
        for (int y = top + 2 * line; y <= bottom - 2 * line; ++y) {
            compare({left + depth, y}, {left - 1, y});
            compare({left + inner, y}, {left + 2 * line, y});
            compare({right - depth, y}, {right + 1, y});
            compare({right - inner, y}, {right - 2 * line, y});
        }
    }
    return check;
}

// Every device pixel that any part of the control's two outermost pixels covers, however the
// ratio rounds them.
bool InRingBand(QPoint device, const QRect& area, qreal ratio) {
    const QRectF pixel(QPointF(device) / ratio, QSizeF(1, 1) / ratio);
    const QRectF outer(area);
    const QRectF content(area.adjusted(2, 2, -2, -2));
    return outer.intersects(pixel) && !content.contains(pixel);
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
    void focusRingStandsOutClearOfTheContent_data();
    void focusRingStandsOutClearOfTheContent();
    void keyboardMovesToTheWindowBehindWhenOneCloses_data();
    void keyboardMovesToTheWindowBehindWhenOneCloses();

private:
    std::unique_ptr<HelpHarness> harness_;
};

void TestKeyboard::tabAndShiftTabWalkTheWholeOrder_data() {
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QStringList>("clickedFirst");  // option buttons chosen before the walk
    QTest::addColumn<QStringList>("order");         // once round, starting where focus is put
    QTest::newRow("welcome") << WindowId::Splash << QStringList{}
                             << QStringList{"Command2", "picLogo", "Command1"};
    QTest::newRow("instructions") << WindowId::Instructions << QStringList{} << InstructionsOrder();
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

void TestKeyboard::focusRingStandsOutClearOfTheContent_data() {
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("control");
    for (const Order& order : DesignedOrders()) {
        for (const QString& control : order.controls) {
            QTest::addRow("%s, %s", order.window, qPrintable(control)) << order.id << control;
        }
    }
}

void TestKeyboard::focusRingStandsOutClearOfTheContent() {
    QFETCH(WindowId, window);
    QFETCH(QString, control);
    QWidget* shown = harness_->open(window);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    auto* target = harness_->control<QWidget>(window, qPrintable(control));
    const QRect area(target->mapTo(shown, QPoint(0, 0)), target->size());
    target->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), target);
    auto* ring = shown->findChild<corvella::FocusRing*>();
    QVERIFY(ring != nullptr);
    QTRY_COMPARE(ring->target(), target);
    // Run at a QT_SCALE_FACTOR, the window is drawn at that device pixel ratio.
    const qreal ratio = shown->devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    const QRect pixels = corvella::DevicePixels(area, ratio);
    const int line = corvella::RingLinePixels(ratio);
    // The ring takes its colours once the control has repainted with the focus.
    QImage focused;
    RingCheck check;
    QTRY_VERIFY2((focused = shown->grab().toImage(), check = CheckRing(focused, pixels, line),
                  check.sampled > 0 && check.faint == 0),
                 qPrintable(QStringLiteral("%1 of %2 faint").arg(check.faint).arg(check.sampled)));

    // A button's caption and a picture look the same with and without the focus.
    if (qobject_cast<corvella::FaceButton*>(target) == nullptr &&
        qobject_cast<corvella::PictureBox*>(target) == nullptr) {
        return;
    }
    target->clearFocus();
    QTRY_VERIFY(!ring->isVisible());
    const QImage unfocused = shown->grab().toImage();
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (!InRingBand({x, y}, area, ratio) && focused.pixel(x, y) != unfocused.pixel(x, y)) {
                QFAIL(qPrintable(QStringLiteral("the focus changed pixel %1, %2").arg(x).arg(y)));
            }
        }
    }
}

void TestKeyboard::keyboardMovesToTheWindowBehindWhenOneCloses_data() {
    QTest::addColumn<QList<WindowId>>("opened");  // in this order, each in front of the last
    QTest::addColumn<QString>("button");          // pressed with Return in the front window
    QTest::addColumn<WindowId>("behind");         // where the keyboard must go on
    QTest::newRow("Finished, back to the welcome window")
        << QList<WindowId>{WindowId::Splash, WindowId::Instructions} << "Command12"
        << WindowId::Splash;
    QTest::newRow("Finished Looking, back to the instructions")
        << QList<WindowId>{WindowId::Splash, WindowId::Instructions, WindowId::Example}
        << "Command1" << WindowId::Instructions;
    QTest::newRow("Exit of the main window, back to the example")
        << QList<WindowId>{WindowId::Example, WindowId::Main} << "Exit" << WindowId::Example;
}

// Neither X without a window manager nor openbox for a window without a taskbar button gives the
// keyboard to another window when the focused one closes: a keyboard user would be left with
// no window to type into.
void TestKeyboard::keyboardMovesToTheWindowBehindWhenOneCloses() {
    QFETCH(QList<WindowId>, opened);
    QFETCH(QString, button);
    QFETCH(WindowId, behind);
    QWidget* front = nullptr;
    for (WindowId id : opened) {
        front = harness_->open(id);
        QVERIFY(QTest::qWaitForWindowActive(front));
    }
    auto* pressed = harness_->control<QAbstractButton>(opened.last(), qPrintable(button));
    pressed->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), pressed);

    QTest::keyClick(pressed, Qt::Key_Return);

    QWidget* next = harness_->find(behind);
    QTRY_COMPARE(QApplication::activeWindow(), next);
    QVERIFY(QApplication::focusWidget() != nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != nullptr);
    QCOMPARE(QApplication::focusWidget()->window(), next);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
