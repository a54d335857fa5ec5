// The four windows under a dark desktop theme, given here as a dark application palette such as
// a dark GTK theme hands the program: every text of the windows reads at least as well as under
// the default palette, the windows look exactly as they do there, and the colour preview shows
// its page's white behind black before a colour is chosen.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "help_harness.h"
#include "ui/controls/focus_ring.h"
#include "ui/controls/picture_box.h"

using corvella::ContrastRatio;
using corvella::PictureBox;
using corvella::WindowId;
using corvella::testing::HelpHarness;

namespace {

// The colours of Debian's GTK theme Adwaita:dark as Qt takes them from it.
QPalette DarkPalette() {
    QPalette dark;
    const QColor window(0x32, 0x32, 0x32), lettering(0xf0, 0xf0, 0xf0), base(0x24, 0x24, 0x24);
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Midlight, QPalette::Light}) {
        dark.setColor(role, window);
    }
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                      QPalette::HighlightedText, QPalette::ToolTipText}) {
        dark.setColor(role, lettering);
    }
    for (auto role : {QPalette::Base, QPalette::AlternateBase, QPalette::ToolTipBase}) {
        dark.setColor(role, base);
    }
    return dark;
}

constexpr WindowId Windows[] = {WindowId::Splash, WindowId::Instructions, WindowId::Example,
                                WindowId::Main};

QString NameOf(WindowId id) {
    switch (id) {
        case WindowId::Splash:
            return QStringLiteral("welcome");
        case WindowId::Instructions:
            return QStringLiteral("instructions");
        case WindowId::Example:
            return QStringLiteral("example");
        case WindowId::Main:
            return QStringLiteral("conversion");
    }
    return {};
}

// The area of the control that shows its text, in the window's pixels: a frame's caption only,
// the whole control otherwise. Empty for a control without text.
QRect TextArea(const QWidget* control) {
    const QPoint origin = control->mapTo(control->window(), QPoint(0, 0));
    if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
        if (frame->title().isEmpty()) return {};
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        return frame->style()
            ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame)
            .translated(origin);
    }
    bool hasText = false;
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        hasText = !qobject_cast<const PictureBox*>(control) && !label->text().isEmpty();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        hasText = !button->text().isEmpty();
    } else if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
        hasText = !box->text().isEmpty();
    } else {
        hasText = qobject_cast<const QAbstractItemView*>(control) != nullptr ||
                  qobject_cast<const QComboBox*>(control) != nullptr;
    }
    return hasText ? QRect(origin, control->size()) : QRect();
}

QColor CommonestColour(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
    }
    QRgb commonest = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) std::tie(commonest, most) = std::pair(it.key(), it.value());
    }
    return QColor::fromRgb(commonest);
}

// The pixel of `area` that stands out most from its commonest colour, the background.
QColor Lettering(const QImage& image, const QRect& area) {
    const QColor background = CommonestColour(image, area);
    QColor strongest = background;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (ContrastRatio(pixel, background) > ContrastRatio(strongest, background)) {
                strongest = pixel;
            }
        }
    }
    return strongest;
}

struct WindowShot {
    QImage image;
    std::map<QString, double> contrasts;  // of each text, by control name
};

// The four windows as they open under the application's palette now, each grabbed whole.
std::map<WindowId, WindowShot> ShootWindows(const HelpHarness& harness) {
    harness.open(WindowId::Splash);
    harness.click(harness.splash().Command2);
    harness.click(harness.instructions().Command11);
    harness.open(WindowId::Main);
    std::map<WindowId, WindowShot> shots;
    for (WindowId id : Windows) {
        QWidget* window = harness.find(id);
        if (window == nullptr || !QTest::qWaitForWindowExposed(window)) qFatal("a window is shut");
        WindowShot& shot = shots[id];
        shot.image = window->grab().toImage();
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const QRect area = TextArea(control) & shot.image.rect();
            if (!control->isVisible() || area.isEmpty()) continue;
            shot.contrasts[control->objectName()] =
                ContrastRatio(Lettering(shot.image, area), CommonestColour(shot.image, area));
        }
        if (id == WindowId::Main) {
            // The folder list shows the harness's working folder, named afresh for each.
            const QWidget* folders = harness.main().Dir1;
            QPainter(&shot.image)
                .fillRect(QRect(folders->mapTo(window, QPoint(0, 0)), folders->size()), Qt::black);
        }
    }
    return shots;
}

}  // namespace

class TestDarkTheme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        HelpHarness::prepareApplication();
        {
            HelpHarness harness;
            designed_ = ShootWindows(harness);
        }
        QApplication::setPalette(DarkPalette());
        harness_ = std::make_unique<HelpHarness>();
        dark_ = ShootWindows(*harness_);
    }
    void cleanupTestCase() {
        harness_.reset();
        QApplication::setPalette(QPalette());
    }

    void everyTextKeepsItsContrast();
    void windowsLookAsDesigned();
    void unpaintedPreviewShowsBlackOnWhite();

private:
    std::map<WindowId, WindowShot> designed_;
    std::map<WindowId, WindowShot> dark_;
    std::unique_ptr<HelpHarness> harness_;  // the windows under the dark palette
};

void TestDarkTheme::everyTextKeepsItsContrast() {
    for (WindowId id : Windows) {
        const WindowShot& designed = designed_.at(id);
        QVERIFY(!designed.contrasts.empty());
        for (const auto& [name, ratio] : designed.contrasts) {
            const auto dark = dark_.at(id).contrasts.find(name);
            QVERIFY2(dark != dark_.at(id).contrasts.end(), qPrintable(name));
            QVERIFY2(dark->second >= ratio - 0.01,
                     qPrintable(QStringLiteral("%1 of the %2 window: %3:1 under the dark palette, "
                                               "%4:1 under the default one")
                                    .arg(name)
                                    .arg(NameOf(id))
                                    .arg(dark->second, 0, 'f', 2)
                                    .arg(ratio, 0, 'f', 2)));
        }
    }
}

void TestDarkTheme::windowsLookAsDesigned() {
    for (WindowId id : Windows) {
        QVERIFY2(dark_.at(id).image == designed_.at(id).image,
                 qPrintable(QStringLiteral("the %1 window looks different").arg(NameOf(id))));
    }
}

void TestDarkTheme::unpaintedPreviewShowsBlackOnWhite() {
    const QImage& shot = dark_.at(WindowId::Main).image;
    QWidget* window = harness_->find(WindowId::Main);
    const corvella::MainWindowControls& controls = harness_->main();
    for (const QLineEdit* box : {controls.Text2, controls.Text3, controls.Text4}) {
        const QRect area(box->mapTo(window, QPoint(0, 0)), box->size());
        QCOMPARE(CommonestColour(shot, area.adjusted(3, 3, -3, -3)), QColor(Qt::white));
        if (!box->text().isEmpty()) QCOMPARE(Lettering(shot, area), QColor(Qt::black));
    }
}

QTEST_MAIN(TestDarkTheme)
#include "tst_dark_theme.moc"
