// The designed colours as the windows really draw them: each control's area, grabbed from its
// shown window, is mostly its colour; a transparent label shows what lies behind it. A flat
// border is drawn whole on all four sides, also at a fractional device pixel ratio.

#include <QHash>
#include <QImage>
#include <QTest>
#include <memory>

#include "help_harness.h"
#include "ui/controls/focus_ring.h"
#include "ui/twips.h"

using corvella::WindowId;
using corvella::testing::ControlOf;
using corvella::testing::HelpControl;
using corvella::testing::HelpHarness;
using Splash = corvella::SplashWindowControls;
using Instructions = corvella::InstructionsWindowControls;
using Example = corvella::ExampleWindowControls;

Q_DECLARE_METATYPE(WindowId)

class TestColours : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { HelpHarness::prepareApplication(); }
    void init() { harness_ = std::make_unique<HelpHarness>(); }
    void cleanup() { harness_.reset(); }

    void areaShowsItsColour_data();
    void areaShowsItsColour();
    void flatBorderShowsOnEverySide_data();
    void flatBorderShowsOnEverySide();

private:
    std::unique_ptr<HelpHarness> harness_;
};

namespace {

// The colour most pixels of `area` show, counting colours that differ only by a shade (as the
// rows of a gradient do) as one.
QColor CommonestColour(const QImage& image, const QRect& area) {
    struct Shade {
        int count = 0;
        long red = 0, green = 0, blue = 0;
    };
    QHash<int, Shade> shades;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            Shade& shade = shades[(c.red() / 16) << 8 | (c.green() / 16) << 4 | (c.blue() / 16)];
            ++shade.count;
            shade.red += c.red();
            shade.green += c.green();
            shade.blue += c.blue();
        }
    }
    Shade commonest;
    for (const Shade& shade : shades) {
        if (shade.count > commonest.count) commonest = shade;
    }
    return QColor(int(commonest.red / commonest.count), int(commonest.green / commonest.count),
                  int(commonest.blue / commonest.count));
}

// Button faces are drawn with a slight gradient.
bool Near(const QColor& shown, const QColor& designed) {
    constexpr int Tolerance = 16;
    return qAbs(shown.red() - designed.red()) <= Tolerance &&
           qAbs(shown.green() - designed.green()) <= Tolerance &&
           qAbs(shown.blue() - designed.blue()) <= Tolerance;
}

}  // namespace

void TestColours::areaShowsItsColour_data() {
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<HelpControl>("control");  // none: the window itself
    QTest::addColumn<QRect>("area");           // twips within the control; empty: all of it
    QTest::addColumn<QColor>("colour");

    const QRect all;
    const WindowId splash = WindowId::Splash;
    const WindowId instructions = WindowId::Instructions;
    const WindowId example = WindowId::Example;
    // Below the logo, left of the buttons: nothing but the frame.
    QTest::newRow("welcome frame") << splash << ControlOf(&Splash::fraMainFrame)
                                   << QRect(200, 2700, 2100, 900) << QColor("#FFC0C0");
    QTest::newRow("transparent maker address")
        << splash << ControlOf(&Splash::Label2) << all << QColor("#FFC0C0");
    QTest::newRow("transparent company")
        << splash << ControlOf(&Splash::lblCompanyProduct) << all << QColor("#FFC0C0");
    QTest::newRow("platform label")
        << splash << ControlOf(&Splash::lblPlatform) << all << QColor("#C0C0FF");
    QTest::newRow("logo on white")
        << splash << ControlOf(&Splash::picLogo) << all << QColor("#FFFFFF");
    QTest::newRow("Convert a file")
        << splash << ControlOf(&Splash::Command1) << all << QColor("#80FF80");
    QTest::newRow("Instructions button")
        << splash << ControlOf(&Splash::Command2) << all << QColor("#FF0000");
    QTest::newRow("fine print") << splash << ControlOf(&Splash::Label1) << all << QColor("#FF8080");

    QTest::newRow("instructions window")
        << instructions << HelpControl() << QRect(4000, 6000, 60, 600) << QColor("#FFE0C0");
    QTest::newRow("transparent heading")
        << instructions << ControlOf(&Instructions::Label1) << all << QColor("#FFE0C0");
    QTest::newRow("3-pixel line") << instructions << ControlOf(&Instructions::Line1)
                                  << QRect(0, 0, 6000, 45) << QColor("#000000");
    QTest::newRow("explanation box")
        << instructions << ControlOf(&Instructions::Label2) << all << QColor("#FFFFC0");
    QTest::newRow("Click Below") << instructions << ControlOf(&Instructions::Label13) << all
                                 << QColor("#FF8000");
    // Right of the sample lines: nothing but the frame.
    QTest::newRow("sample frame") << instructions << ControlOf(&Instructions::Frame1)
                                  << QRect(5190, 500, 60, 3400) << QColor("#FFC080");
    QTest::newRow("line button") << instructions << ControlOf(&Instructions::Command10) << all
                                 << QColor("#FF8000");
    QTest::newRow("example button")
        << instructions << ControlOf(&Instructions::Command11) << all << QColor("#00C0C0");
    QTest::newRow("Finished") << instructions << ControlOf(&Instructions::Command12) << all
                              << QColor("#FF0000");

    // The window's own colour shows only in the strip right of the picture.
    QTest::newRow("example window")
        << example << HelpControl() << QRect(10860, 0, 15, 8685) << QColor("#FFC0FF");
    QTest::newRow("Finished Looking")
        << example << ControlOf(&Example::Command1) << all << QColor("#FF8080");
}

void TestColours::areaShowsItsColour() {
    QFETCH(WindowId, window);
    QFETCH(HelpControl, control);
    QFETCH(QRect, area);
    QFETCH(QColor, colour);

    QWidget* shown = harness_->open(window);
    const QImage image = shown->grab().toImage();
    QWidget* target = control ? control(*harness_) : shown;
    QVERIFY(target != nullptr);
    const QPoint origin = target->mapTo(shown, QPoint());
    // Inside the control's border, unless an area is given.
    QRect sampled = area.isNull()
                        ? target->rect().adjusted(3, 3, -3, -3)
                        : corvella::TwipsRect(area.x(), area.y(), area.width(), area.height());
    sampled = sampled.translated(origin).intersected(image.rect());
    QVERIFY(!sampled.isEmpty());
    const QColor found = CommonestColour(image, sampled);
    QVERIFY2(Near(found, colour), qPrintable(found.name() + " instead of " + colour.name()));
}

void TestColours::flatBorderShowsOnEverySide_data() {
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<HelpControl>("control");
    QTest::newRow("fine print") << WindowId::Splash << ControlOf(&Splash::Label1);
    QTest::newRow("Click Below") << WindowId::Instructions << ControlOf(&Instructions::Label13);
}

// Each side's outermost line of device pixels is the border's black, but for the odd pixel of a
// glyph that reaches it.
void TestColours::flatBorderShowsOnEverySide() {
    QFETCH(WindowId, window);
    QFETCH(HelpControl, control);
    QWidget* shown = harness_->open(window);
    const QImage image = shown->grab().toImage();
    const QWidget* label = control(*harness_);
    QVERIFY(label != nullptr);
    const QRect pixels = corvella::DevicePixels(QRect(label->mapTo(shown, QPoint()), label->size()),
                                                image.devicePixelRatio());
    struct Side {
        const char* name;
        QPoint from, step;
        int length;
    };
    const Side sides[] = {
        {"top", pixels.topLeft(), {1, 0}, pixels.width()},
        {"bottom", pixels.bottomLeft(), {1, 0}, pixels.width()},
        {"left", pixels.topLeft(), {0, 1}, pixels.height()},
        {"right", pixels.topRight(), {0, 1}, pixels.height()},
    };
    for (const Side& side : sides) {
        int black = 0;
        for (int i = 0; i < side.length; ++i) {
            black += image.pixelColor(side.from + i * side.step) == QColor(Qt::black) ? 1 : 0;
        }
        QVERIFY2(black >= side.length * 9 / 10,
                 qPrintable(QStringLiteral("%1 side: %2 of %3 pixels black")
                                .arg(side.name)
                                .arg(black)
                                .arg(side.length)));
    }
}

QTEST_MAIN(TestColours)
#include "tst_colours.moc"
