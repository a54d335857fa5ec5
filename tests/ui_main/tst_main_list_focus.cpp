// The folder and file lists keep a cursor only while they have the focus. Re-read behind the
// focused title box, or behind a message, a list keeps no cursor, which a screen reader would
// take for the focus, and takes no focus; its choice stays shown all the while, and the cursor
// is back on the chosen entry as soon as the list has the focus again. (What the screen reader
// hears is checked on the live accessibility tree, in the ui_live tests.)

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <memory>

#include "main_window_harness.h"
#include "message_box_answerer.h"
#include "ui/controls/dir_list.h"
#include "ui/controls/file_list.h"
#include "ui/fonts.h"
#include "ui/main/messages.h"

using corvella::DirList;
using corvella::FileList;
using corvella::testing::MainWindowHarness;
using corvella::testing::MessageBoxAnswerer;

class TestMainListFocus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvella::RegisterFontSubstitutes(); }
    void init() {
        harness_ = std::make_unique<MainWindowHarness>();
        harness_->write("a.txt", "Q\r\n");
        harness_->write("b.txt", "Q\r\n");
        harness_->write("c.txt", "Q\r\n");
        harness_->open();
        harness_->clickFile("b.txt");
        QTRY_VERIFY(files()->hasFocus());
    }
    void cleanup() { harness_.reset(); }

    void listsReadAnewBehindTheTitleBoxSayNothing();
    void listsReadAnewBehindAMessageLeaveItTheFocus();

private:
    FileList* files() const { return harness_->controls().File1; }
    DirList* folders() const { return harness_->controls().Dir1; }
    // A new file and a new folder beside the quiz, and both lists showing them.
    void changeTheFolder() const {
        harness_->write("aa.txt", "Q\r\n");
        harness_->write("new folder/q.txt", "Q\r\n");
        QTRY_VERIFY(files()->fileNames().contains("aa.txt"));
        QTRY_VERIFY(!folders()->findItems("new folder", Qt::MatchExactly).isEmpty());
    }
    bool listsHaveNoCursor() const {
        return !files()->currentIndex().isValid() && !folders()->currentIndex().isValid();
    }

    std::unique_ptr<MainWindowHarness> harness_;
};

void TestMainListFocus::listsReadAnewBehindTheTitleBoxSayNothing() {
    QLineEdit* title = harness_->controls().Text1;
    title->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(title->hasFocus());
    changeTheFolder();
    QVERIFY(title->hasFocus());
    QVERIFY(listsHaveNoCursor());
    QCOMPARE(files()->fileName(), QStringLiteral("b.txt"));
    QCOMPARE(folders()->chosenItem()->data(Qt::DisplayRole).toString(),
             QDir(harness_->folder()).dirName());

    // Back in the list, the cursor is on the chosen file: the next one is a key away.
    files()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(files()->hasFocus());
    QCOMPARE(files()->currentIndex().data().toString(), QStringLiteral("b.txt"));
    QTest::keyClick(files(), Qt::Key_Down);
    QCOMPARE(title->text(), QStringLiteral("C"));
}

void TestMainListFocus::listsReadAnewBehindAMessageLeaveItTheFocus() {
    QString focusedWindow;
    bool focusStayed = false;
    bool noCursor = false;
    MessageBoxAnswerer answerer("Report", [&](QMessageBox& box) {
        QTRY_VERIFY(box.isActiveWindow());
        QWidget* focused = QApplication::focusWidget();
        if (focused != nullptr) focusedWindow = focused->window()->objectName();
        changeTheFolder();
        focusStayed = QApplication::focusWidget() == focused;
        noCursor = listsHaveNoCursor();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    corvella::ShowDone(harness_->window(), "Report", "Written.");
    QVERIFY(answerer.answered());
    QCOMPARE(focusedWindow, QStringLiteral("Report"));
    QVERIFY(focusStayed);
    QVERIFY(noCursor);
    QCOMPARE(files()->fileName(), QStringLiteral("b.txt"));
}

QTEST_MAIN(TestMainListFocus)
#include "tst_main_list_focus.moc"
