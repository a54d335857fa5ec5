// The program's pictures as the windows load them: present, of their designed pixel sizes and
// colour depths, and not blank; and the picture boxes' clicks.

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSet>
#include <QTest>
#include <memory>

#include "help_harness.h"
#include "ui/controls/picture_box.h"

using corvella::WindowId;
using corvella::testing::ControlOf;
using corvella::testing::HelpControl;
using corvella::testing::HelpHarness;
using Splash = corvella::SplashWindowControls;
using Instructions = corvella::InstructionsWindowControls;
using Example = corvella::ExampleWindowControls;
using Main = corvella::MainWindowControls;

Q_DECLARE_METATYPE(WindowId)

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { HelpHarness::prepareApplication(); }
    void pictureHasItsSizeAndColours_data();
    void pictureHasItsSizeAndColours();
    void secondPicturesDifferFromTheFirst();
    void picturesAreShownAtTheScreensDensity_data();
    void picturesAreShownAtTheScreensDensity();
    void doubleClickIsOneClick_data();
    void doubleClickIsOneClick();
};

void TestPictures::pictureHasItsSizeAndColours_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("mostColours");  // 0: true colour
    struct Picture {
        const char* name;
        const char* stem;
        QSize size;
        int mostColours;
    };
    const Picture pictures[] = {{"program icon", ":/corvella/icon-32", {32, 32}, 16},
                                {"plain logo", ":/corvella/logo-plain", {146, 146}, 256},
                                {"tongue logo", ":/corvella/logo-tongue", {146, 146}, 0},
                                {"plain face", ":/corvella/face-plain", {50, 50}, 256},
                                {"disguised face", ":/corvella/face-disguised", {50, 50}, 256},
                                {"example page", ":/corvella/example-page", {718, 576}, 256}};
    // Each picture also at twice its size, for screens of high density, in the same colours.
    for (const Picture& picture : pictures) {
        QTest::newRow(picture.name) << QString(picture.stem) + ".png" << picture.size
                                    << picture.mostColours;
        QTest::addRow("%s at 2x", picture.name)
            << QString(picture.stem) + "@2x.png" << picture.size * 2 << picture.mostColours;
    }
}

void TestPictures::pictureHasItsSizeAndColours() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, mostColours);
    const QImage picture(path);
    QVERIFY2(!picture.isNull(), qPrintable(path));
    QCOMPARE(picture.size(), size);
    if (mostColours > 0) {
        QCOMPARE(picture.format(), QImage::Format_Indexed8);
        QVERIFY(picture.colorCount() <= mostColours);
    } else {
        QVERIFY(picture.format() != QImage::Format_Indexed8);
    }
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) colours.insert(picture.pixel(x, y));
    }
    QVERIFY2(colours.size() >= 2, "the picture is blank");
}

void TestPictures::picturesAreShownAtTheScreensDensity_data() {
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<HelpControl>("box");
    QTest::addColumn<QString>("stem");
    QTest::newRow("logo") << WindowId::Splash << ControlOf(&Splash::picLogo)
                          << ":/corvella/logo-plain";
    QTest::newRow("face") << WindowId::Instructions << ControlOf(&Instructions::Picture1)
                          << ":/corvella/face-plain";
    QTest::newRow("example page") << WindowId::Example << ControlOf(&Example::Picture1)
                                  << ":/corvella/example-page";
}

// Run at a QT_SCALE_FACTOR too: at 1 the picture is its file, at 2 its file of twice the size
// drawn pixel for pixel, at a ratio between them that one scaled to the ratio; always as large
// on the screen, in pixels, as at 1.
void TestPictures::picturesAreShownAtTheScreensDensity() {
    QFETCH(WindowId, window);
    QFETCH(HelpControl, box);
    QFETCH(QString, stem);
    HelpHarness harness;
    QWidget* shown = harness.open(window);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const qreal ratio = shown->devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    auto* picture = qobject_cast<corvella::PictureBox*>(box(harness));
    QVERIFY(picture != nullptr);
    const QImage single(stem + ".png");
    const QImage doubled(stem + "@2x.png");
    const QPixmap held = picture->pixmap();
    QCOMPARE(held.deviceIndependentSize().toSize(), single.size());
    QCOMPARE(held.devicePixelRatio(), ratio);
    QCOMPARE(held.size(), (QSizeF(single.size()) * ratio).toSize());
    if (ratio == 1) QCOMPARE(held.toImage(), single.convertToFormat(held.toImage().format()));
    if (ratio != 2) return;
    // As drawn: the box's area inside its 2-pixel border holds the doubled file's pixels.
    const QImage drawn = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.copy(QRect(QPoint(4, 4), doubled.size())),
             doubled.convertToFormat(QImage::Format_RGB32));
}

void TestPictures::secondPicturesDifferFromTheFirst() {
    // Only the mouth differs between the logos, only glasses and moustache between the faces.
    const QImage plainLogo =
        QImage(":/corvella/logo-plain.png").convertToFormat(QImage::Format_RGB32);
    const QImage tongueLogo =
        QImage(":/corvella/logo-tongue.png").convertToFormat(QImage::Format_RGB32);
    QVERIFY(plainLogo != tongueLogo);
    int red = 0;
    for (int y = 0; y < tongueLogo.height(); ++y) {
        for (int x = 0; x < tongueLogo.width(); ++x) {
            const QColor c = tongueLogo.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 80 && c.blue() < 80) ++red;
        }
    }
    QVERIFY2(red > 100, "the tongue logo shows no red tongue");
    QVERIFY(QImage(":/corvella/face-plain.png") != QImage(":/corvella/face-disguised.png"));
}

void TestPictures::doubleClickIsOneClick_data() {
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<HelpControl>("picture");
    QTest::newRow("welcome logo") << WindowId::Splash << ControlOf(&Splash::picLogo);
    QTest::newRow("instructions face")
        << WindowId::Instructions << ControlOf(&Instructions::Picture1);
}

// A double-click arrives as the platform sends it: a press and a release, a second press followed
// by the double-click event, and its release. It is one click: the picture swaps once.
void TestPictures::doubleClickIsOneClick() {
    QFETCH(WindowId, window);
    QFETCH(HelpControl, picture);
    HelpHarness harness;
    harness.open(window);
    auto* box = qobject_cast<corvella::PictureBox*>(picture(harness));
    QVERIFY(box != nullptr);
    const QImage before = box->pixmap().toImage();
    const QPoint centre = box->rect().center();
    QTest::mouseClick(box, Qt::LeftButton, {}, centre);
    QTest::mousePress(box, Qt::LeftButton, {}, centre);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(centre),
                            box->mapToGlobal(QPointF(centre)), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(box, &doubleClick);
    QTest::mouseRelease(box, Qt::LeftButton, {}, centre);
    QCOMPARE(harness.state.LogoClickCount + harness.state.FaceClickCount, 1);
    QVERIFY(box->pixmap().toImage() != before);
    // The next click after the double-click is a click again.
    QTest::mouseClick(box, Qt::LeftButton, {}, centre, 600);
    QCOMPARE(harness.state.LogoClickCount + harness.state.FaceClickCount, 2);
    QCOMPARE(box->pixmap().toImage(), before);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
