// The frame each of the four windows asks for: title bar, close box, control menu, no minimise
// or maximise box, a fixed size; and, when the test runs on an X server, the hints the window
// manager reads from the window.

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QTest>
#include <cstdint>
#include <memory>
#include <vector>

#include "help_harness.h"

using corvella::WindowId;
using corvella::testing::HelpHarness;

namespace {

// The Motif hints' functions: what the window manager may offer to do with the window.
constexpr std::uint32_t FunctionsGiven = 1u << 0;
constexpr std::uint32_t MoveFunction = 1u << 2;
constexpr std::uint32_t MinimiseFunction = 1u << 3;
constexpr std::uint32_t MaximiseFunction = 1u << 4;
constexpr std::uint32_t CloseFunction = 1u << 5;

class X11Properties {
public:
    explicit X11Properties(const QWidget* window)
        : connection_(qApp->nativeInterface<QNativeInterface::QX11Application>()->connection()),
          window_(static_cast<xcb_window_t>(window->winId())) {}

    std::vector<std::uint32_t> values(const char* name) const {
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(connection_, 0, window_, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 64);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
            xcb_get_property_reply(connection_, cookie, nullptr), &free);
        if (reply == nullptr || reply->format != 32) return {};
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        return {data, data + xcb_get_property_value_length(reply.get()) / 4};
    }

    xcb_atom_t atom(const char* name) const {
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
            xcb_intern_atom_reply(connection_, cookie, nullptr), &free);
        return reply == nullptr ? xcb_atom_t{XCB_ATOM_NONE} : reply->atom;
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t window_;
};

bool Contains(const std::vector<std::uint32_t>& values, std::uint32_t value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

class TestWindowFrames : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { HelpHarness::prepareApplication(); }

    void asksForTheDesignedFrame_data();
    void asksForTheDesignedFrame();
};

void TestWindowFrames::asksForTheDesignedFrame_data() {
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<Qt::WindowType>("type");
    QTest::addColumn<bool>("titleBar");
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<bool>("controlMenu");
    QTest::addColumn<bool>("taskbarButton");
    QTest::addColumn<bool>("movable");
    QTest::addColumn<QByteArray>("x11Type");

    QTest::newRow("main") << WindowId::Main << Qt::Window << true << false << false << true << true
                          << QByteArray("_NET_WM_WINDOW_TYPE_NORMAL");
    QTest::newRow("welcome") << WindowId::Splash << Qt::SplashScreen << false << false << false
                             << false << false << QByteArray("_NET_WM_WINDOW_TYPE_SPLASH");
    QTest::newRow("instructions") << WindowId::Instructions << Qt::Window << true << true << true
                                  << true << true << QByteArray("_NET_WM_WINDOW_TYPE_NORMAL");
    // A close box brings the control menu with it.
    QTest::newRow("example") << WindowId::Example << Qt::Tool << true << true << true << false
                             << true << QByteArray("_NET_WM_WINDOW_TYPE_UTILITY");
}

void TestWindowFrames::asksForTheDesignedFrame() {
    QFETCH(WindowId, id);
    QFETCH(Qt::WindowType, type);
    QFETCH(bool, titleBar);
    QFETCH(bool, closeBox);
    QFETCH(bool, controlMenu);
    QFETCH(bool, taskbarButton);
    QFETCH(bool, movable);
    QFETCH(QByteArray, x11Type);

    HelpHarness harness;
    QWidget* window = harness.open(id);
    const Qt::WindowFlags flags = window->windowFlags();
    QCOMPARE(window->windowType(), type);
    QCOMPARE(bool(flags & Qt::WindowTitleHint), titleBar);
    QCOMPARE(bool(flags & Qt::WindowCloseButtonHint), closeBox);
    QCOMPARE(bool(flags & Qt::WindowSystemMenuHint), controlMenu);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Equal smallest and largest sizes are what tells a window manager it cannot be resized
    // or maximised.
    QCOMPARE(window->minimumSize(), window->maximumSize());

    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    const X11Properties x11(window);
    const std::vector<std::uint32_t> types = x11.values("_NET_WM_WINDOW_TYPE");
    QVERIFY(!types.empty());
    QCOMPARE(types.front(), x11.atom(x11Type.constData()));
    QCOMPARE(Contains(x11.values("_NET_WM_STATE"), x11.atom("_NET_WM_STATE_SKIP_TASKBAR")),
             !taskbarButton);
    const std::vector<std::uint32_t> motif = x11.values("_MOTIF_WM_HINTS");
    QCOMPARE(motif.size(), std::size_t{5});
    QVERIFY(motif[0] & FunctionsGiven);
    QCOMPARE(bool(motif[1] & CloseFunction), closeBox);
    QCOMPARE(bool(motif[1] & MoveFunction), movable);
    QVERIFY(!(motif[1] & MinimiseFunction));
    QVERIFY(!(motif[1] & MaximiseFunction));
}

QTEST_MAIN(TestWindowFrames)
#include "tst_window_frames.moc"
