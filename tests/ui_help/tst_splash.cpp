// The welcome window: its frame, texts and picture boxes, the logo swapped by clicks, and the
// keyboard focus.

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "help_harness.h"
#include "quiz/formats/maker_contact.h"
#include "ui/controls/picture_box.h"
#include "ui/fonts.h"

using corvella::PictureBox;
using corvella::WindowId;
using corvella::testing::HelpHarness;

namespace {

// The mean width of the letters' strokes where a row of pixels crosses them: the length of the
// runs of dark pixels, over all rows.
double MeanStemWidth(const QImage& image) {
    long runs = 0, inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        bool inRun = false;
        for (int x = 0; x < image.width(); ++x) {
            const bool dark = qGray(image.pixel(x, y)) < 0x80;
            if (dark) ++inked;
            if (dark && !inRun) ++runs;
            inRun = dark;
        }
    }
    return runs == 0 ? 0 : double(inked) / runs;
}

}  // namespace

class TestSplash : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { HelpHarness::prepareApplication(); }
    void init() { harness_ = std::make_unique<HelpHarness>(); }
    void cleanup() { harness_.reset(); }

    void hasNoTitleBarNorTaskbarButtonAndAFixedSize();
    void showsTheDesignedTexts();
    void creditLineIsBoldItalicGaramond();
    void logoAlternatesWithEachClick();
    void logoKeepsAlternatingWhenTheCountWraps();
    void logoIsPlainWhenTheWindowIsCreatedAgain();
    void focusStartsOnInstructionsAndFollowsTheOrder();

private:
    QImage shownLogo() const { return harness_->splash().picLogo->pixmap().toImage(); }
    QImage picture(const char* path) const { return QImage(path).convertToFormat(shownFormat()); }
    QImage::Format shownFormat() const { return shownLogo().format(); }

    std::unique_ptr<HelpHarness> harness_;
};

void TestSplash::hasNoTitleBarNorTaskbarButtonAndAFixedSize() {
    QWidget* splash = harness_->open(WindowId::Splash);
    QCOMPARE(splash->objectName(), QStringLiteral("frmSplash"));
    // A splash screen has neither a title bar nor a taskbar button.
    QCOMPARE(splash->windowType(), Qt::SplashScreen);
    QVERIFY(!(splash->windowFlags() & Qt::WindowTitleHint));
    QVERIFY(!(splash->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(splash->windowTitle().isEmpty());
    QVERIFY(HelpHarness::showsProgramIcon(splash));
    QCOMPARE(splash->size(), QSize(513, 314));
    QCOMPARE(splash->minimumSize(), splash->maximumSize());
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    QVERIFY(qAbs(splash->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(splash->geometry().center().y() - screen.center().y()) <= 1);
}

void TestSplash::showsTheDesignedTexts() {
    harness_->open(WindowId::Splash);
    const corvella::SplashWindowControls& controls = harness_->splash();
    QCOMPARE(controls.Label2->text(), QString::fromLatin1(corvella::MakerContactAddress));
    QCOMPARE(controls.lblCompanyProduct->text(), QStringLiteral("Ombrant Software, Inc."));
    QCOMPARE(controls.lblProductName->text(), QStringLiteral("Corvella"));
    QCOMPARE(controls.lblPlatform->text(), QStringLiteral("For Windows"));
    QCOMPARE(controls.lblVersion->text(), QStringLiteral("Version 3.0"));
    QCOMPARE(controls.Label1->text(),
             QStringLiteral("  Fine Print:   This  program  is  provided  \"as  is.\"   While  "
                            "attempts  were  made  to      create a simple utility that would  "
                            "not  interfere or interact strangely with your      system, I make "
                            "no guarantees.   Use this program AT YOUR OWN RISK."));
    QCOMPARE(controls.Command1->text(), QStringLiteral("Convert a file"));
    QCOMPARE(controls.Command2->text(), QStringLiteral("Instructions"));
    // The picture box is as large as its picture and its 2-pixel border.
    QCOMPARE(controls.picLogo->size(), QSize(150, 150));
    for (PictureBox* box : {controls.Picture1, controls.Picture2}) {
        QVERIFY(box->isHidden());
        QVERIFY(!box->isEnabled());
    }
}

void TestSplash::creditLineIsBoldItalicGaramond() {
    QWidget* splash = harness_->open(WindowId::Splash);
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    auto* credit = harness_->splash().lblCompanyProduct;
    const QFontInfo shown(credit->font());
    QCOMPARE(shown.family(), QStringLiteral("Corvella Garamond"));
    QVERIFY(shown.italic());
    QVERIFY(shown.bold());

    // The same words in the regular italic, drawn alike, for the strokes to be compared with.
    const QImage drawn = splash->grab(QRect(credit->mapTo(splash, QPoint(0, 0)), credit->size())).toImage();
    QImage regular(drawn.size(), QImage::Format_RGB32);
    regular.fill(credit->palette().color(QPalette::Window));
    {
        QPainter painter(&regular);
        painter.setFont(corvella::DesignFont("Garamond", 18, false, true));
        painter.setPen(credit->palette().color(QPalette::WindowText));
        painter.drawText(regular.rect(), int(credit->alignment()), credit->text());
    }
    const double bold = MeanStemWidth(drawn), italic = MeanStemWidth(regular);
    QVERIFY2(italic > 0 && bold >= 1.3 * italic,
             qPrintable(QStringLiteral("strokes %1 pixels wide, the regular italic's %2")
                            .arg(bold)
                            .arg(italic)));
}

void TestSplash::logoAlternatesWithEachClick() {
    harness_->open(WindowId::Splash);
    const QImage plain = picture(":/corvella/logo-plain.png");
    const QImage tongue = picture(":/corvella/logo-tongue.png");
    QVERIFY(plain != tongue);
    QCOMPARE(shownLogo(), plain);

    const QImage expected[] = {tongue, plain, tongue, plain, tongue};
    for (int click = 1; click <= 5; ++click) {
        harness_->click(harness_->splash().picLogo);
        QCOMPARE(harness_->state.LogoClickCount, click);
        QVERIFY2(shownLogo() == expected[click - 1], qPrintable(QString::number(click)));
        QCOMPARE(harness_->splash().picLogo->size(), QSize(150, 150));
    }
}

void TestSplash::logoKeepsAlternatingWhenTheCountWraps() {
    harness_->state.LogoClickCount = 32766;
    harness_->open(WindowId::Splash);
    const QImage plain = picture(":/corvella/logo-plain.png");
    const QImage tongue = picture(":/corvella/logo-tongue.png");

    harness_->click(harness_->splash().picLogo);
    QCOMPARE(harness_->state.LogoClickCount, 32767);
    QCOMPARE(shownLogo(), tongue);
    harness_->click(harness_->splash().picLogo);
    QCOMPARE(harness_->state.LogoClickCount, 0);
    QCOMPARE(shownLogo(), plain);
    harness_->click(harness_->splash().picLogo);
    QCOMPARE(harness_->state.LogoClickCount, 1);
    QCOMPARE(shownLogo(), tongue);
}

void TestSplash::logoIsPlainWhenTheWindowIsCreatedAgain() {
    harness_->open(WindowId::Splash);
    harness_->click(harness_->splash().picLogo);
    harness_->windows->close(WindowId::Splash);
    harness_->open(WindowId::Splash);
    QCOMPARE(shownLogo(), picture(":/corvella/logo-plain.png"));
    QCOMPARE(harness_->state.LogoClickCount, 1);
    harness_->click(harness_->splash().picLogo);
    QCOMPARE(shownLogo(), picture(":/corvella/logo-plain.png"));
}

void TestSplash::focusStartsOnInstructionsAndFollowsTheOrder() {
    QWidget* splash = harness_->open(WindowId::Splash);
    QVERIFY(QTest::qWaitForWindowActive(splash));
    const char* order[] = {"Command2", "picLogo", "Command1", "Command2"};
    for (const char* name : order) {
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
