// The example window: its frame, the picture that covers it, the button in front of the
// picture, and the keyboard focus.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "help_harness.h"
#include "ui/controls/picture_box.h"

using corvella::PictureBox;
using corvella::WindowId;
using corvella::testing::HelpHarness;

class TestExample : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { HelpHarness::prepareApplication(); }
    void init() { harness_ = std::make_unique<HelpHarness>(); }
    void cleanup() { harness_.reset(); }

    void hasTitleAndCloseBoxButNoTaskbarButton();
    void pictureCoversTheWindowAndIsCutByOneRow();
    void finishedLookingIsInFrontOfThePictureAndCloses();
    void finishedLookingCoversOnlyBlankPage();
    void focusStartsOnThePictureAndFollowsTheOrder();

private:
    std::unique_ptr<HelpHarness> harness_;
};

void TestExample::hasTitleAndCloseBoxButNoTaskbarButton() {
    QWidget* window = harness_->open(WindowId::Example);
    QCOMPARE(window->objectName(), QStringLiteral("frmExample"));
    QCOMPARE(window->windowTitle(), QStringLiteral("HTML Example"));
    QCOMPARE(window->windowType(), Qt::Tool);
    QVERIFY(window->windowFlags() & Qt::WindowTitleHint);
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->size(), QSize(725, 579));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->palette().color(QPalette::Window), QColor(0xFF, 0xC0, 0xFF));
    // No icon of its own: the one it shows is blank.
    const QImage icon = window->windowIcon().pixmap(16, 16).toImage();
    QVERIFY(!icon.isNull());
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) QCOMPARE(qAlpha(icon.pixel(x, y)), 0);
    }
}

void TestExample::pictureCoversTheWindowAndIsCutByOneRow() {
    QWidget* window = harness_->open(WindowId::Example);
    auto* picture = harness_->example().Picture1;
    QCOMPARE(picture->pixmap().size(), QSize(718, 576));
    QCOMPARE(picture->geometry(), QRect(1, 0, 722, 580));
    QCOMPARE(picture->geometry().bottom() - window->rect().bottom(), 1);
}

void TestExample::finishedLookingIsInFrontOfThePictureAndCloses() {
    QPointer<QWidget> window = harness_->open(WindowId::Example);
    auto* button = harness_->example().Command1;
    QCOMPARE(button->text(), QStringLiteral("Finished Looking"));
    auto* picture = harness_->example().Picture1;
    QVERIFY(picture->geometry().contains(button->geometry()));
    // What a click at the button's middle reaches is the button, not the picture under it.
    const QPoint middle = button->geometry().center();
    QCOMPARE(window->childAt(middle), button);
    QTest::mouseClick(window->childAt(middle), Qt::LeftButton, {},
                      window->childAt(middle)->mapFrom(window, middle));
    QTRY_VERIFY(window.isNull());
    QVERIFY(harness_->find(WindowId::Example) == nullptr);
}

// The button lies over the picture; what it hides must be the page's empty margin, not its text.
void TestExample::finishedLookingCoversOnlyBlankPage() {
    harness_->open(WindowId::Example);
    auto* button = harness_->example().Command1;
    auto* picture = harness_->example().Picture1;
    const QImage image = picture->pixmap().toImage();
    const QPoint imageOrigin = picture->geometry().topLeft() + picture->contentsRect().topLeft();
    const QRect hidden = button->geometry().translated(-imageOrigin).intersected(image.rect());
    QCOMPARE(hidden.size(), button->size());
    const QRgb blank = image.pixel(hidden.topLeft());
    QVERIFY2(qRed(blank) >= 0xF8 && qGreen(blank) >= 0xF8 && qBlue(blank) >= 0xF8,
             qPrintable(QColor(blank).name()));  // the page's white, as stored in 256 colours
    for (int y = hidden.top(); y <= hidden.bottom(); ++y) {
        for (int x = hidden.left(); x <= hidden.right(); ++x) {
            if (image.pixel(x, y) != blank) {
                QFAIL(
                    qPrintable(QStringLiteral("the page shows something at %1, %2").arg(x).arg(y)));
            }
        }
    }
}

void TestExample::focusStartsOnThePictureAndFollowsTheOrder() {
    QWidget* window = harness_->open(WindowId::Example);
    QVERIFY(QTest::qWaitForWindowActive(window));
    for (const char* name : {"Picture1", "Command1", "Picture1"}) {
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

QTEST_MAIN(TestExample)
#include "tst_example.moc"
