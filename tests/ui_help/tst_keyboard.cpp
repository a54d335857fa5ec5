// The keyboard in all four windows: Tab and Shift+Tab walk the whole designed order both ways,
// an option group is one stop at its chosen button, Enter presses the focused button, and the
// focus ring stands out round every control that takes the focus, clear of its content.

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "help_harness.h"
#include "ui/controls/face_button.h"
#include "ui/controls/focus_ring.h"
#include "ui/controls/picture_box.h"

using corvella::ContrastRatio;
using corvella::WindowId;
using corvella::testing::ControlOf;
using corvella::testing::HelpControl;
using corvella::testing::HelpHarness;
using corvella::testing::OptionOf;
using Splash = corvella::SplashWindowControls;
using Instructions = corvella::InstructionsWindowControls;
using Example = corvella::ExampleWindowControls;
using Main = corvella::MainWindowControls;
using Stops = QList<HelpControl>;

Q_DECLARE_METATYPE(WindowId)

namespace {

QString FocusName() {
    QWidget* focused = QApplication::focusWidget();
    return focused == nullptr ? QStringLiteral("(none)") : focused->objectName();
}

// The main window's order after its pattern and label choices, from Drive1 round to Exit.
Stops MainOrder(int patternStop, int labelStop) {
    return {ControlOf(&Main::Drive1),     ControlOf(&Main::Dir1),
            ControlOf(&Main::BGBlueUp),   ControlOf(&Main::BGBlueDown),
            ControlOf(&Main::BGRed),      ControlOf(&Main::BGGreen),
            ControlOf(&Main::BGBlue),     ControlOf(&Main::TxtRedUp),
            ControlOf(&Main::TxtRedDown), ControlOf(&Main::TxtRed),
            ControlOf(&Main::TxtGreen),   ControlOf(&Main::TxtBlue),
            ControlOf(&Main::TxtGreenUp), ControlOf(&Main::TxtGreenDown),
            ControlOf(&Main::TxtBlueUp),  ControlOf(&Main::TxtBlueDown),
            ControlOf(&Main::Text1),      OptionOf(&Main::Option2, patternStop),
            ControlOf(&Main::File1),      OptionOf(&Main::Option1, labelStop),
            ControlOf(&Main::BGRedUp),    ControlOf(&Main::BGRedDown),
            ControlOf(&Main::BGGreenUp),  ControlOf(&Main::BGGreenDown),
            ControlOf(&Main::Exit)};
}

Stops InstructionsOrder() {
    Stops order;
    for (int line = 0; line < corvella::InstructionsLineCount; ++line) {
        order << [line](const HelpHarness& harness) -> QWidget* {
            return corvella::LineButtons(harness.instructions())[static_cast<std::size_t>(line)];
        };
    }
    return order << ControlOf(&Instructions::Command11) << ControlOf(&Instructions::Command12)
                 << ControlOf(&Instructions::Picture1);
}

struct Order {
    const char* window;
    WindowId id;
    Stops controls;
};

// The designed names of the controls of `stops`, in their order.
QStringList NamesOf(const Stops& stops, const HelpHarness& harness) {
    QStringList names;
    for (const HelpControl& stop : stops) names << stop(harness)->objectName();
    return names;
}

QList<Order> DesignedOrders() {
    return {
        {"welcome",
         WindowId::Splash,
         {ControlOf(&Splash::Command2), ControlOf(&Splash::picLogo), ControlOf(&Splash::Command1)}},
        {"instructions", WindowId::Instructions, InstructionsOrder()},
        {"example",
         WindowId::Example,
         {ControlOf(&Example::Picture1), ControlOf(&Example::Command1)}},
        {"main", WindowId::Main, MainOrder(0, 0)}};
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
    void keyboardMovesToTheWindowBehindWhenOneGoes_data();
    void keyboardMovesToTheWindowBehindWhenOneGoes();

private:
    std::unique_ptr<HelpHarness> harness_;
};

void TestKeyboard::tabAndShiftTabWalkTheWholeOrder_data() {
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<Stops>("clickedFirst");  // option buttons chosen before the walk
    QTest::addColumn<Stops>("stops");         // once round, starting where focus is put
    for (const Order& order : DesignedOrders()) {
        if (order.id != WindowId::Main) {
            QTest::newRow(order.window) << order.id << Stops{} << order.controls;
        }
    }
    QTest::newRow("main, as it opens") << WindowId::Main << Stops{} << MainOrder(0, 0);
    QTest::newRow("main, other options chosen")
        << WindowId::Main << Stops{OptionOf(&Main::Option2, 1), OptionOf(&Main::Option1, 2)}
        << MainOrder(1, 2);
}

void TestKeyboard::tabAndShiftTabWalkTheWholeOrder() {
    QFETCH(WindowId, window);
    QFETCH(Stops, clickedFirst);
    QFETCH(Stops, stops);
    QWidget* shown = harness_->open(window);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    for (const HelpControl& option : clickedFirst) harness_->click(option(*harness_));
    const QStringList order = NamesOf(stops, *harness_);
    QWidget* start = stops.first()(*harness_);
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
    QTest::addColumn<HelpControl>("button");
    QTest::addColumn<int>("key");
    QTest::newRow("welcome, Return")
        << WindowId::Splash << ControlOf(&Splash::Command2) << int(Qt::Key_Return);
    QTest::newRow("welcome, keypad Enter")
        << WindowId::Splash << ControlOf(&Splash::Command1) << int(Qt::Key_Enter);
    QTest::newRow("instructions, Return")
        << WindowId::Instructions << ControlOf(&Instructions::Command7) << int(Qt::Key_Return);
    QTest::newRow("instructions, keypad Enter")
        << WindowId::Instructions << ControlOf(&Instructions::Command11) << int(Qt::Key_Enter);
    QTest::newRow("example, Return")
        << WindowId::Example << ControlOf(&Example::Command1) << int(Qt::Key_Return);
    QTest::newRow("main, Return") << WindowId::Main << ControlOf(&Main::TxtGreenUp)
                                  << int(Qt::Key_Return);
    QTest::newRow("main, keypad Enter")
        << WindowId::Main << ControlOf(&Main::Exit) << int(Qt::Key_Enter);
}

void TestKeyboard::enterPressesTheFocusedButton() {
    QFETCH(WindowId, window);
    QFETCH(HelpControl, button);
    QFETCH(int, key);
    QWidget* shown = harness_->open(window);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    auto* pressed = qobject_cast<QAbstractButton*>(button(*harness_));
    QVERIFY(pressed != nullptr);
    pressed->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), pressed);
    QSignalSpy clicks(pressed, &QAbstractButton::clicked);
    QTest::keyClick(pressed, Qt::Key(key));
    QCOMPARE(clicks.count(), 1);
}

void TestKeyboard::focusRingStandsOutClearOfTheContent_data() {
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<HelpControl>("control");
    for (const Order& order : DesignedOrders()) {
        for (qsizetype stop = 0; stop < order.controls.size(); ++stop) {
            QTest::addRow("%s, stop %d", order.window, static_cast<int>(stop + 1))
                << order.id << order.controls[stop];
        }
    }
}

void TestKeyboard::focusRingStandsOutClearOfTheContent() {
    QFETCH(WindowId, window);
    QFETCH(HelpControl, control);
    QWidget* shown = harness_->open(window);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QWidget* target = control(*harness_);
    const QRect area(target->mapTo(shown, QPoint(0, 0)), target->size());
    // As after Tab: styles show the focus of their own only once the keyboard has moved it.
    shown->setAttribute(Qt::WA_KeyboardFocusChange);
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
                 qPrintable(QStringLiteral("%1: %2 of %3 faint")
                                .arg(target->objectName())
                                .arg(check.faint)
                                .arg(check.sampled)));

    // The ring is the one sign of the focus: a button's caption, an option button and a picture
    // look the same with and without the focus.
    if (qobject_cast<corvella::FaceButton*>(target) == nullptr &&
        qobject_cast<corvella::PictureBox*>(target) == nullptr &&
        qobject_cast<QRadioButton*>(target) == nullptr) {
        return;
    }
    target->clearFocus();
    QTRY_VERIFY(!ring->isVisible());
    const QImage unfocused = shown->grab().toImage();
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (!InRingBand({x, y}, area, ratio) && focused.pixel(x, y) != unfocused.pixel(x, y)) {
                QFAIL(qPrintable(QStringLiteral("%1: the focus changed pixel %2, %3")
                                     .arg(target->objectName())
                                     .arg(x)
                                     .arg(y)));
            }
        }
    }
}

void TestKeyboard::keyboardMovesToTheWindowBehindWhenOneGoes_data() {
    QTest::addColumn<QList<WindowId>>("opened");  // in this order, each in front of the last
    // Pressed with Return in the front window; none: the front window is minimised.
    QTest::addColumn<HelpControl>("button");
    QTest::addColumn<WindowId>("behind");  // where the keyboard must go on
    QTest::newRow("Finished, back to the welcome window")
        << QList<WindowId>{WindowId::Splash, WindowId::Instructions}
        << ControlOf(&Instructions::Command12) << WindowId::Splash;
    QTest::newRow("Finished Looking, back to the instructions")
        << QList<WindowId>{WindowId::Splash, WindowId::Instructions, WindowId::Example}
        << ControlOf(&Example::Command1) << WindowId::Instructions;
    QTest::newRow("Exit of the main window, back to the example")
        << QList<WindowId>{WindowId::Example, WindowId::Main} << ControlOf(&Main::Exit)
        << WindowId::Example;
    QTest::newRow("example minimised, back to the instructions")
        << QList<WindowId>{WindowId::Splash, WindowId::Instructions, WindowId::Example}
        << HelpControl() << WindowId::Instructions;
    QTest::newRow("example minimised over the welcome window")
        << QList<WindowId>{WindowId::Instructions, WindowId::Splash, WindowId::Example}
        << HelpControl() << WindowId::Splash;
    QTest::newRow("main window minimised, back to the example")
        << QList<WindowId>{WindowId::Example, WindowId::Main} << HelpControl() << WindowId::Example;
}

// Neither X without a window manager nor openbox for a window without a taskbar button gives the
// keyboard to another window when the focused one closes or is minimised: a keyboard user would
// be left with no window to type into. The ring shows where the keyboard went.
void TestKeyboard::keyboardMovesToTheWindowBehindWhenOneGoes() {
    QFETCH(QList<WindowId>, opened);
    QFETCH(HelpControl, button);
    QFETCH(WindowId, behind);
    QWidget* front = nullptr;
    for (WindowId id : opened) {
        front = harness_->open(id);
        QVERIFY(QTest::qWaitForWindowActive(front));
    }
    if (!button) {
        front->showMinimized();
    } else {
        QWidget* pressed = button(*harness_);
        QCOMPARE(pressed->window(), front);
        pressed->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), pressed);
        QTest::keyClick(pressed, Qt::Key_Return);
    }

    QWidget* next = harness_->find(behind);
    QTRY_COMPARE(QApplication::activeWindow(), next);
    QVERIFY(QApplication::focusWidget() != nullptr);
    auto* ring = next->findChild<corvella::FocusRing*>();
    QTRY_VERIFY(ring->isVisible());
    QCOMPARE(ring->target(), QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != nullptr);
    QCOMPARE(QApplication::focusWidget()->window(), next);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
