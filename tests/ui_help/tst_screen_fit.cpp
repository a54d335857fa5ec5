// The four windows on a screen too small for them at its scale: run on a Full HD screen at a
// scale of 2, the example needs more height than the screen has. Every window then lies within
// the screen's work area with room for its title bar, and Tab brings each control it reaches
// into view. On a screen that holds them, the windows keep their designed size unscrolled.

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <memory>

#include "help_harness.h"
#include "ui/twips.h"

using corvella::TwipsSize;
using corvella::WindowId;
using corvella::testing::HelpHarness;

Q_DECLARE_METATYPE(WindowId)

namespace {

// The designed client areas, and how many stops Tab makes in each window.
struct Designed {
    WindowId id;
    QSize client;
    int tabStops;
    bool titleBar;
};

const Designed Windows[] = {
    {WindowId::Splash, TwipsSize(7695, 4710), 3, false},
    {WindowId::Instructions, TwipsSize(6240, 6900), 13, true},
    {WindowId::Example, TwipsSize(10875, 8685), 2, true},
    {WindowId::Main, TwipsSize(6345, 6750), 25, true},
};

// A title bar of this many pixels at least must fit above a titled window's client area.
constexpr int TitleBarRoom = 16;

}  // namespace

class TestScreenFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { HelpHarness::prepareApplication(); }
    void init() { harness_ = std::make_unique<HelpHarness>(); }
    void cleanup() { harness_.reset(); }

    void windowLiesOnTheScreenWithEveryControlInReach_data();
    void windowLiesOnTheScreenWithEveryControlInReach();

private:
    std::unique_ptr<HelpHarness> harness_;
};

void TestScreenFit::windowLiesOnTheScreenWithEveryControlInReach_data() {
    QTest::addColumn<int>("row");
    QTest::newRow("welcome") << 0;
    QTest::newRow("instructions") << 1;
    QTest::newRow("example") << 2;
    QTest::newRow("main") << 3;
}

void TestScreenFit::windowLiesOnTheScreenWithEveryControlInReach() {
    QFETCH(int, row);
    const Designed& designed = Windows[row];
    const QRect room = QApplication::primaryScreen()->availableGeometry();
    const bool fits = designed.client.width() <= room.width() &&
                      designed.client.height() + TitleBarRoom <= room.height();
    if (qEnvironmentVariableIsSet("CORVELLA_SMALL_SCREEN") && designed.id == WindowId::Example) {
        QVERIFY2(!fits, "the screen holds the example: the test shows nothing");
    }

    QWidget* window = harness_->open(designed.id);
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QRect client = window->geometry();
    QVERIFY2(room.contains(client), qPrintable(QStringLiteral("the window lies at %1,%2 %3x%4")
                                                   .arg(client.x())
                                                   .arg(client.y())
                                                   .arg(client.width())
                                                   .arg(client.height())));
    if (designed.titleBar) QVERIFY(client.top() - room.top() >= TitleBarRoom);
    const auto* scroller = window->findChild<QScrollArea*>();
    QCOMPARE(scroller != nullptr, !fits);
    if (fits) QCOMPARE(client.size(), designed.client);
    const QRect view = scroller == nullptr ? window->rect()
                                           : QRect(scroller->viewport()->mapTo(window, QPoint()),
                                                   scroller->viewport()->size());

    // Round the whole order: each control Tab reaches is in view, as much of it as the view
    // can hold (the example's picture is a pixel taller than its window by design).
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    for (int stop = 0; stop < designed.tabStops; ++stop) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused != nullptr && focused->window() == window);
        const QRect shown(focused->mapTo(window, QPoint(0, 0)), focused->size());
        QVERIFY2((shown & view).size() == shown.size().boundedTo(view.size()),
                 qPrintable(focused->objectName()));
    }
}

QTEST_MAIN(TestScreenFit)
#include "tst_screen_fit.moc"
