// The logo and the face act as buttons: Space and Enter on them do what a click does, counters
// included, and so does their press action through the accessibility interface; the example
// page's picture is only a picture.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>
#include <memory>

#include "help_harness.h"
#include "ui/controls/picture_box.h"

using corvella::PictureBox;
using corvella::WindowId;
using corvella::testing::ControlOf;
using corvella::testing::HelpControl;
using corvella::testing::HelpHarness;
using Splash = corvella::SplashWindowControls;
using Instructions = corvella::InstructionsWindowControls;
using Example = corvella::ExampleWindowControls;

Q_DECLARE_METATYPE(WindowId)

class TestPictureKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { HelpHarness::prepareApplication(); }
    void init() { harness_ = std::make_unique<HelpHarness>(); }
    void cleanup() { harness_.reset(); }

    void keyActsAsAClick_data();
    void keyActsAsAClick();
    void pressActionActsAsAClick_data();
    void pressActionActsAsAClick();
    void examplePictureIsOnlyAPicture();

private:
    void addPictures() const;
    int clicksOf(WindowId window) const {
        return window == WindowId::Splash ? harness_->state.LogoClickCount
                                          : harness_->state.FaceClickCount;
    }
    PictureBox* focusedPicture(WindowId window, const HelpControl& box) const {
        harness_->open(window);
        auto* picture = qobject_cast<PictureBox*>(box(*harness_));
        if (picture == nullptr) qFatal("not a picture box");
        picture->setFocus();
        return picture;
    }

    std::unique_ptr<HelpHarness> harness_;
};

void TestPictureKeys::addPictures() const {
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<HelpControl>("picture");
    QTest::addColumn<QString>("secondDescription");
}

void TestPictureKeys::keyActsAsAClick_data() {
    addPictures();
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");
    struct Key {
        const char* name;
        int key;
        int modifiers;
        int clicks;
    };
    const Key keys[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier, 1},
        {"Enter", Qt::Key_Return, Qt::NoModifier, 1},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 1},
        {"Ctrl+Space", Qt::Key_Space, Qt::ControlModifier, 0},
        {"a letter", Qt::Key_A, Qt::NoModifier, 0},
    };
    for (const Key& key : keys) {
        QTest::addRow("logo, %s", key.name)
            << WindowId::Splash << ControlOf(&Splash::picLogo) << "The logo with its tongue out"
            << key.key << key.modifiers << key.clicks;
        QTest::addRow("face, %s", key.name)
            << WindowId::Instructions << ControlOf(&Instructions::Picture1)
            << "The face in disguise" << key.key << key.modifiers << key.clicks;
    }
}

void TestPictureKeys::keyActsAsAClick() {
    QFETCH(WindowId, window);
    QFETCH(HelpControl, picture);
    QFETCH(QString, secondDescription);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, clicks);
    PictureBox* box = focusedPicture(window, picture);
    const QImage before = box->pixmap().toImage();

    QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicksOf(window), clicks);
    QCOMPARE(box->pixmap().toImage() != before, clicks == 1);
    if (clicks == 1) QCOMPARE(box->accessibleDescription(), secondDescription);

    // A key held down clicks once, however often it repeats.
    QTest::sendKeyEvent(QTest::KeyAction::Press, box, Qt::Key(key), QString(),
                        Qt::KeyboardModifiers(modifiers));
    for (int repeat = 0; repeat < 3; ++repeat) {
        QKeyEvent repeated(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(),
                           true);
        QApplication::sendEvent(box, &repeated);
    }
    QTest::sendKeyEvent(QTest::KeyAction::Release, box, Qt::Key(key), QString(),
                        Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicksOf(window), 2 * clicks);
}

void TestPictureKeys::pressActionActsAsAClick_data() {
    addPictures();
    QTest::newRow("logo") << WindowId::Splash << ControlOf(&Splash::picLogo)
                          << "The logo with its tongue out";
    QTest::newRow("face") << WindowId::Instructions << ControlOf(&Instructions::Picture1)
                          << "The face in disguise";
}

void TestPictureKeys::pressActionActsAsAClick() {
    QFETCH(WindowId, window);
    QFETCH(HelpControl, picture);
    QFETCH(QString, secondDescription);
    PictureBox* box = focusedPicture(window, picture);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QVERIFY(!accessible->text(QAccessible::Name).isEmpty());
    QAccessibleActionInterface* actions = accessible->actionInterface();
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicksOf(window), 1);
    QCOMPARE(accessible->text(QAccessible::Description), secondDescription);
}

void TestPictureKeys::examplePictureIsOnlyAPicture() {
    PictureBox* box = focusedPicture(WindowId::Example, ControlOf(&Example::Picture1));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(accessible->role(), QAccessible::Graphic);
    QVERIFY(!accessible->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(harness_->find(WindowId::Example) != nullptr);  // nothing happened, nothing closed
}

QTEST_MAIN(TestPictureKeys)
#include "tst_picture_keys.moc"
