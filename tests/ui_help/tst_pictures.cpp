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
using corvella::testing::HelpHarness;

Q_DECLARE_METATYPE(WindowId)

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { HelpHarness::prepareApplication(); }
    void pictureHasItsSizeAndColours_data();
    void pictureHasItsSizeAndColours();
    void secondPicturesDifferFromTheFirst();
    void doubleClickIsOneClick_data();
    void doubleClickIsOneClick();
};

void TestPictures::pictureHasItsSizeAndColours_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("mostColours");  // 0: true colour
    QTest::newRow("program icon") << ":/corvella/icon-32.png" << QSize(32, 32) << 16;
    QTest::newRow("plain logo") << ":/corvella/logo-plain.png" << QSize(146, 146) << 256;
    QTest::newRow("tongue logo") << ":/corvella/logo-tongue.png" << QSize(146, 146) << 0;
    QTest::newRow("plain face") << ":/corvella/face-plain.png" << QSize(50, 50) << 256;
    QTest::newRow("disguised face") << ":/corvella/face-disguised.png" << QSize(50, 50) << 256;
    QTest::newRow("example page") << ":/corvella/example-page.png" << QSize(718, 576) << 256;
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
    QTest::addColumn<QString>("picture");
    QTest::newRow("welcome logo") << WindowId::Splash << "picLogo";
    QTest::newRow("instructions face") << WindowId::Instructions << "Picture1";
}

// A double-click arrives as the platform sends it: a press and a release, a second press followed
// by the double-click event, and its release. It is one click: the picture swaps once.
void TestPictures::doubleClickIsOneClick() {
    QFETCH(WindowId, window);
    QFETCH(QString, picture);
    HelpHarness harness;
    harness.open(window);
    auto* box = harness.control<corvella::PictureBox>(window, qPrintable(picture));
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
