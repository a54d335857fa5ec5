// The convert button's menu entries that say how the chosen file is read: what they offer, that
// the choice stays, and how a read that leaves questions out, or fails, is told.

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

#include "main_window_harness.h"
#include "message_box_answerer.h"
#include "quiz/formats/format_table.h"
#include "shown_menu.h"
#include "ui/fonts.h"

using corvella::DefaultSource;
using corvella::FormatRow;
using corvella::FormatTable;
using corvella::testing::Answer;
using corvella::testing::ChooseWithKeys;
using corvella::testing::MainWindowHarness;
using corvella::testing::MenuUser;
using corvella::testing::MessageBoxAnswerer;

namespace {

// An essay question, which a quiz cannot hold, then one it can.
const QByteArray GiftWithEssay = "Explain.{}\n\nPick?{=yes ~no}\n";

// The menu's radio entries, as (label, checked).
QList<QPair<QString, bool>> ReadEntries(QMenu& menu) {
    QList<QPair<QString, bool>> entries;
    for (QAction* action : menu.actions()) {
        if (action->isCheckable()) entries << qMakePair(action->text(), action->isChecked());
    }
    return entries;
}

}  // namespace

class TestMainReadAs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvella::RegisterFontSubstitutes(); }
    void init() { harness_ = std::make_unique<MainWindowHarness>(); }
    void cleanup() { harness_.reset(); }

    void offersEveryReadableFormatQuizTextChosen();
    void choiceStaysAndReadsTheFileSo();
    void leftOutQuestionsAskedFirst_data();
    void leftOutQuestionsAskedFirst();
    void readErrorsShownAsAFailedConversion();

private:
    void chooseFile(const QString& name, const QByteArray& bytes) {
        harness_->write(name, bytes);
        harness_->open();
        harness_->clickFile(name);
    }
    QString pathOf(const QString& name) const { return harness_->folder() + '/' + name; }
    QPushButton* doit() const { return harness_->controls().Doit; }

    // Opens the menu with Shift+F10 and hands it, shown, to `use`, which must close it.
    bool withMenu(const std::function<void(QMenu&)>& use) {
        MenuUser user("OutputMenu", use);
        // A closed menu leaves no window active on the offscreen platform, as none is on X
        // without a window manager; the user's next key goes to the window once it is again.
        harness_->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(harness_->window())) return false;
        doit()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(harness_->window()->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        return user.used();
    }

    // Takes the entry labelled `label` with the arrow keys and Enter.
    void choose(const QString& label) {
        const bool opened = withMenu([&label](QMenu& menu) { ChooseWithKeys(menu, label); });
        QVERIFY(opened);
    }

    std::unique_ptr<MainWindowHarness> harness_;
};

// Corvella's quiz text first and chosen, then every other format the table reads, in its order,
// each named by its label for a screen reader.
void TestMainReadAs::offersEveryReadableFormatQuizTextChosen() {
    chooseFile("quiz.txt", "One?\r\n2 1\r\nyes\r\nno\r\n");
    QList<QPair<QString, bool>> expected{{"Read as Corvella's quiz text", true}};
    for (const FormatRow& row : FormatTable()) {
        if (row.read != nullptr && &row != &DefaultSource()) {
            expected << qMakePair(QString::fromUtf8(row.readLabel.data(),
                                                    static_cast<qsizetype>(row.readLabel.size())),
                                  false);
        }
    }
    QList<QPair<QString, bool>> shown;
    QVERIFY(withMenu([&shown](QMenu& menu) {
        shown = ReadEntries(menu);
        QTest::keyClick(&menu, Qt::Key_Escape);
    }));
    QCOMPARE(shown, expected);
    for (const QString label :
         {"Read as Aiken", "Read as a numbered quiz (text or Word)", "Read as GIFT"}) {
        QVERIFY2(shown.contains(qMakePair(label, false)), qPrintable(label));
    }
}

// A chosen entry closes the menu without converting, stays chosen the next time the menu opens,
// and the convert button then reads the file in that format.
void TestMainReadAs::choiceStaysAndReadsTheFileSo() {
    chooseFile("week.txt", "1. One?\n*a) yes\nb) no\n");
    choose("Read as a numbered quiz (text or Word)");
    QVERIFY(harness_->windowAlive());
    QVERIFY(!QFile::exists(pathOf("week.html")));
    QList<QPair<QString, bool>> shown;
    QVERIFY(withMenu([&shown](QMenu& menu) {
        shown = ReadEntries(menu);
        QTest::keyClick(&menu, Qt::Key_Escape);
    }));
    QVERIFY(
        shown.contains(qMakePair(QStringLiteral("Read as a numbered quiz (text or Word)"), true)));
    QVERIFY(shown.contains(qMakePair(QStringLiteral("Read as Corvella's quiz text"), false)));

    QTest::mouseClick(doit(), Qt::LeftButton);
    QTRY_VERIFY(!harness_->windowAlive());
    const QByteArray page = MainWindowHarness::read(pathOf("week.html"));
    QVERIFY2(page.contains("One?") && page.contains("yes"), page.constData());
}

void TestMainReadAs::leftOutQuestionsAskedFirst_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("Enter writes the rest") << "Enter" << true;
    QTest::newRow("Escape writes nothing") << "Escape" << false;
}

// The window names each question left out at its line before it writes anything, as it asks
// before a page that cannot grade.
void TestMainReadAs::leftOutQuestionsAskedFirst() {
    QFETCH(QString, answer);
    QFETCH(bool, written);
    chooseFile("week.txt", GiftWithEssay);
    choose("Read as GIFT");
    MessageBoxAnswerer question("LeftOutOfQuiz",
                                [answer](QMessageBox& box) { Answer(box, answer); });
    QTest::mouseClick(doit(), Qt::LeftButton);
    QTRY_VERIFY(question.answered());
    QVERIFY2(question.shownText().contains(
                 "week.txt:1: warning: the question here is an essay question, which a Corvella "
                 "quiz cannot hold; it is skipped"),
             qPrintable(question.shownText()));
    QCOMPARE(QFile::exists(pathOf("week.html")), written);
    if (written) {
        QTRY_VERIFY(!harness_->windowAlive());
        QVERIFY(MainWindowHarness::read(pathOf("week.html")).contains("Pick?"));
    } else {
        QVERIFY(harness_->windowAlive());
    }
}

void TestMainReadAs::readErrorsShownAsAFailedConversion() {
    chooseFile("week.txt", "1. One?\na) yes\nb) no\n");
    choose("Read as a numbered quiz (text or Word)");
    MessageBoxAnswerer failure("ConversionFailed", [](QMessageBox& box) { Answer(box, "Enter"); });
    QTest::mouseClick(doit(), Qt::LeftButton);
    QTRY_VERIFY(failure.answered());
    QVERIFY2(failure.shownText().contains("does not fit the numbered format"),
             qPrintable(failure.shownText()));
    QVERIFY2(failure.shownText().contains("\nweek.txt:1: error: question 1 has no right answer"),
             qPrintable(failure.shownText()));
    QVERIFY(harness_->windowAlive());
    QVERIFY(!QFile::exists(pathOf("week.html")));
}

QTEST_MAIN(TestMainReadAs)
#include "tst_main_read_as.moc"
