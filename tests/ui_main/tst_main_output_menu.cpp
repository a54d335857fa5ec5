// The convert button's menu of outputs, end to end on temporary folders: how it opens (right
// click, Shift+F10, the Menu key), what it offers, the file each entry writes with the window's
// choices, and which entries close the window, ask first or report what they wrote.

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>

#include "main_window_harness.h"
#include "message_box_answerer.h"
#include "quiz/convert.h"
#include "quiz/formats/format_table.h"
#include "quiz/model/answer_labels.h"
#include "shown_menu.h"
#include "ui/fonts.h"

using corvella::Format;
using corvella::FormatRow;
using corvella::FormatTable;
using corvella::MainWindowControls;
using corvella::RowNamed;
using corvella::RowOf;
using corvella::testing::Answer;
using corvella::testing::ChooseWithKeys;
using corvella::testing::MainWindowHarness;
using corvella::testing::MenuUser;
using corvella::testing::MessageBoxAnswerer;

namespace {

const QByteArray TwoQuestions = "One?\r\n2 1\r\nyes\r\nno\r\nTwo?\r\n2 2\r\nup\r\ndown\r\n";
// Question 2's scoring code names an answer it does not have.
const QByteArray Ungradable = "One?\r\n2 1\r\nyes\r\nno\r\nTwo?\r\n2 3\r\nup\r\ndown\r\n";

QString Label(const FormatRow& row) {
    return QString::fromUtf8(row.menuLabel.data(), static_cast<qsizetype>(row.menuLabel.size()));
}

QString Extension(Format format) {
    return QString::fromLatin1(corvella::FormatExtension(format).data(),
                               static_cast<qsizetype>(corvella::FormatExtension(format).size()));
}

enum class Opening { RightClick, ShiftF10, MenuKey };

}  // namespace

Q_DECLARE_METATYPE(Opening)

class TestMainOutputMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvella::RegisterFontSubstitutes(); }
    void init() { harness_ = std::make_unique<MainWindowHarness>(); }
    void cleanup() { harness_.reset(); }

    void opensOnEveryOutputOfTheTable_data();
    void opensOnEveryOutputOfTheTable();
    void noMenuBeforeAQuizIsChosen();
    void escapeWritesNothing();
    void eachEntryWritesWhatTheCoreWrites_data();
    void eachEntryWritesWhatTheCoreWrites();
    void exportsOneAfterAnother();
    void lowContrastAskedForTheAccessiblePageOnly_data();
    void lowContrastAskedForTheAccessiblePageOnly();
    void gradingWarningsWordedForTheOutput();
    void exportRefusalNamesTheLines();
    void strayByteOfAUtf8QuizIsTold();
    void exportWarningsNameTheLines();
    void exportOverItsOwnQuizAsksFirst();
    void menuNamedForAScreenReader();

private:
    void chooseFile(const QString& name, const QByteArray& bytes) {
        harness_->write(name, bytes);
        harness_->open();
        harness_->clickFile(name);
    }
    QString pathOf(const QString& name) const { return harness_->folder() + '/' + name; }
    QPushButton* doit() const { return harness_->controls().Doit; }

    // Opens the menu by `opening`, a real event through the window system, as the window's
    // own events come.
    bool openMenu(Opening opening, const std::function<void(QMenu&)>& use) {
        MenuUser user("OutputMenu", use);
        QPushButton* button = doit();
        QWindow* window = harness_->window()->windowHandle();
        switch (opening) {
            case Opening::RightClick:
                QTest::mouseClick(window, Qt::RightButton, {},
                                  button->mapTo(harness_->window(), QPoint(20, 10)));
                break;
            case Opening::ShiftF10:
                button->setFocus(Qt::TabFocusReason);
                QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
                break;
            case Opening::MenuKey: {
                // On X the Menu key reaches the window as a keyboard context-menu event, which
                // the offscreen platform does not make of the key; the event is sent as X's
                // platform sends it (the live screen-reader test presses the key itself).
                button->setFocus(Qt::TabFocusReason);
                QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
                QCoreApplication::sendEvent(window, &menuKey);
                break;
            }
        }
        return user.used();
    }
    // Opens the menu with Shift+F10 and chooses `row`'s entry with the arrows and Enter.
    void choose(const FormatRow& row) {
        const bool opened =
            openMenu(Opening::ShiftF10, [&row](QMenu& menu) { ChooseWithKeys(menu, Label(row)); });
        if (!opened) qWarning("the output menu did not open");
    }

    std::unique_ptr<MainWindowHarness> harness_;
};

void TestMainOutputMenu::opensOnEveryOutputOfTheTable_data() {
    QTest::addColumn<Opening>("opening");
    QTest::newRow("right click") << Opening::RightClick;
    QTest::newRow("Shift+F10") << Opening::ShiftF10;
    QTest::newRow("Menu key") << Opening::MenuKey;
}

// Every row with a menu label, in the table's order, the classic page the default and the
// entry the menu opens on.
void TestMainOutputMenu::opensOnEveryOutputOfTheTable() {
    QFETCH(Opening, opening);
    chooseFile("quiz.txt", TwoQuestions);
    QStringList expected;
    for (const FormatRow& row : FormatTable()) {
        if (!row.menuLabel.empty()) expected << Label(row);
    }
    QStringList shown;
    QString defaultEntry, activeEntry;
    QVERIFY(openMenu(opening, [&](QMenu& menu) {
        // The outputs: the radio entries below them say how the file is read, and the
        // accessible page's language has its own test.
        for (QAction* action : menu.actions()) {
            if (!action->isSeparator() && !action->isCheckable() && action->menu() == nullptr) {
                shown << action->text();
            }
        }
        defaultEntry = menu.defaultAction() ? menu.defaultAction()->text() : QString();
        activeEntry = menu.activeAction() ? menu.activeAction()->text() : QString();
        QTest::keyClick(&menu, Qt::Key_Escape);
    }));
    QCOMPARE(shown, expected);
    QVERIFY(shown.contains("Export for Moodle as GIFT"));
    QCOMPARE(defaultEntry, QStringLiteral("Convert to the classic page"));
    QCOMPARE(activeEntry, defaultEntry);
    QVERIFY(harness_->windowAlive());
}

void TestMainOutputMenu::noMenuBeforeAQuizIsChosen() {
    harness_->open();
    QVERIFY(!doit()->isEnabled());
    QVERIFY(!openMenu(Opening::RightClick, [](QMenu& menu) { menu.close(); }));
}

void TestMainOutputMenu::escapeWritesNothing() {
    chooseFile("quiz.txt", TwoQuestions);
    QVERIFY(
        openMenu(Opening::MenuKey, [](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_Escape); }));
    QTest::qWait(50);
    QVERIFY(harness_->windowAlive());
    QCOMPARE(QDir(harness_->folder()).entryList(QDir::Files), QStringList{"quiz.txt"});
}

void TestMainOutputMenu::eachEntryWritesWhatTheCoreWrites_data() {
    QTest::addColumn<Format>("format");
    for (const FormatRow& row : FormatTable()) {
        if (!row.menuLabel.empty()) QTest::newRow(std::string(row.menuLabel).c_str()) << row.format;
    }
}

// The title typed, colours stepped and numbers chosen reach each output as the core writes
// them for the same settings; a style of the page closes the window, an export reports the file
// and keeps it open.
void TestMainOutputMenu::eachEntryWritesWhatTheCoreWrites() {
    QFETCH(Format, format);
    const FormatRow& row = RowOf(format);
    chooseFile("week.txt", TwoQuestions);
    QLineEdit* title = harness_->controls().Text1;
    title->selectAll();
    QTest::keyClicks(title, "Week 3 <b>Quiz</b>");
    const MainWindowControls& controls = harness_->controls();
    for (QPushButton* button : {controls.BGRedDown, controls.BGGreenDown, controls.TxtBlueUp}) {
        harness_->click(button);
    }
    harness_->click(harness_->controls().Option1->button(1));  // numbers

    // What the core writes for those choices, beside the window's files.
    corvella::ConversionRequest settings;
    settings.sourcePath = pathOf("week.txt").toStdString();
    settings.targetPath = pathOf("expected").toStdString();
    settings.title = "Week 3 <b>Quiz</b>";
    settings.backgroundCode = "CCCCFF";
    settings.textCode = "000033";
    settings.answerLabels = corvella::AnswerLabelsFor(corvella::AnswerLabelStyle::Numbers);
    settings.output = &corvella::RowOf(format);
    corvella::QuizDocument doc;
    QCOMPARE(corvella::ConvertQuiz(settings, doc, {}).kind,
             corvella::ConversionOutcome::Kind::Converted);
    const QByteArray expected = MainWindowHarness::read(pathOf("expected"));
    QFile::remove(pathOf("expected"));

    const QString written = pathOf("week" + Extension(format));
    const bool export_ = row.style.empty();
    MessageBoxAnswerer report("OutputWritten", [](QMessageBox& box) { Answer(box, "Enter"); });
    choose(row);
    if (export_) {
        QTRY_VERIFY(report.answered());
        // The box shortens a long path in its middle; its end names the file.
        QVERIFY2(report.shownText().contains("week" + Extension(format) + "\" was written"),
                 qPrintable(report.shownText()));
        QVERIFY2(report.shownText().contains("2 questions"), qPrintable(report.shownText()));
        QVERIFY(harness_->windowAlive());
    } else {
        QTRY_VERIFY(!harness_->windowAlive());
        QVERIFY(!report.answered());
    }
    QCOMPARE(MainWindowHarness::read(written), expected);
    QCOMPARE(QDir(harness_->folder()).entryList(QDir::Files).size(), 2);  // the quiz and it
}

// The window stays open after an export, for the next one; the click still writes the page.
void TestMainOutputMenu::exportsOneAfterAnother() {
    chooseFile("quiz.txt", TwoQuestions);
    QStringList written{"quiz.txt"};
    for (const FormatRow& row : FormatTable()) {
        if (row.menuLabel.empty() || !row.style.empty()) continue;
        MessageBoxAnswerer report("OutputWritten", [](QMessageBox& box) { Answer(box, "Enter"); });
        choose(row);
        QTRY_VERIFY(report.answered());
        written << "quiz" + Extension(row.format);
    }
    QVERIFY(written.size() >= 4);
    harness_->click(harness_->controls().Doit);
    QTRY_VERIFY(!harness_->windowAlive());
    written << "quiz.html";
    written.sort();
    QCOMPARE(QDir(harness_->folder()).entryList(QDir::Files, QDir::Name), written);
}

void TestMainOutputMenu::lowContrastAskedForTheAccessiblePageOnly_data() {
    QTest::addColumn<QString>("format");  // the row's name; empty: the plain click
    QTest::addColumn<QString>("answer");  // empty: no question may come up
    QTest::addColumn<bool>("written");

    QTest::newRow("click: no question") << QString() << QString() << true;
    QTest::newRow("classic page entry: no question") << "classic" << QString() << true;
    QTest::newRow("GIFT: no question") << "gift" << QString() << true;
    QTest::newRow("accessible page: Enter cancels") << "accessible"
                                                    << "Enter" << false;
    QTest::newRow("accessible page: Escape cancels") << "accessible"
                                                     << "Escape" << false;
    QTest::newRow("accessible page: written anyway") << "accessible"
                                                     << "Write it anyway" << true;
}

// Light grey text on white contrasts 1.6:1.
void TestMainOutputMenu::lowContrastAskedForTheAccessiblePageOnly() {
    QFETCH(QString, format);
    QFETCH(QString, answer);
    QFETCH(bool, written);
    chooseFile("pale.txt", TwoQuestions);
    for (int step = 0; step < 4; ++step) {
        const MainWindowControls& controls = harness_->controls();
        for (QPushButton* button : {controls.TxtRedUp, controls.TxtGreenUp, controls.TxtBlueUp}) {
            harness_->click(button);
        }
    }
    const FormatRow* row = format.isEmpty() ? nullptr : RowNamed(format.toStdString());
    const bool toPage = row == nullptr || !row->style.empty();
    const QString path =
        pathOf("pale" + (row == nullptr ? QStringLiteral(".html") : Extension(row->format)));

    MessageBoxAnswerer question("LowContrast", [&answer](QMessageBox& box) {
        if (!answer.isEmpty()) Answer(box, answer);
    });
    MessageBoxAnswerer report("OutputWritten", [](QMessageBox& box) { Answer(box, "Enter"); });
    if (row == nullptr) {
        harness_->click(harness_->controls().Doit);
    } else {
        choose(*row);
    }
    QTest::qWait(50);
    QCOMPARE(question.answered(), !answer.isEmpty());
    if (question.answered()) {
        QVERIFY2(question.shownText().contains("CCCCCC") &&
                     question.shownText().contains("FFFFFF") &&
                     question.shownText().contains("4.5:1"),
                 qPrintable(question.shownText()));
    }
    QCOMPARE(QFile::exists(path), written);
    QTRY_COMPARE(harness_->windowAlive(), !(written && toPage));
}

// The accessible page grades the question the classic page cannot, and the question says so in
// its own words; the answer writes it.
void TestMainOutputMenu::gradingWarningsWordedForTheOutput() {
    chooseFile("risky.txt", Ungradable);
    MessageBoxAnswerer question("GradingWarnings",
                                [](QMessageBox& box) { Answer(box, "Write it anyway"); });
    MessageBoxAnswerer classic("UngradablePage", [](QMessageBox& box) { Answer(box, "Escape"); });
    choose(*RowNamed("accessible"));
    QTRY_VERIFY(question.answered());
    QVERIFY(!classic.answered());
    QVERIFY2(question.shownText().contains(
                 "Question 2 counts as wrong for everyone on the accessible page: "),
             qPrintable(question.shownText()));
    QVERIFY2(question.shownText().contains("accessible page anyway"),
             qPrintable(question.shownText()));
    QTRY_VERIFY(!harness_->windowAlive());
    QVERIFY(MainWindowHarness::read(pathOf("risky.html")).startsWith("<!DOCTYPE html>"));
}

// An export that cannot hold the quiz names each line as the command line does, writes nothing
// and leaves the window open.
void TestMainOutputMenu::exportRefusalNamesTheLines() {
    chooseFile("risky.txt", Ungradable);
    MessageBoxAnswerer failure("ConversionFailed", [](QMessageBox& box) { Answer(box, "Enter"); });
    choose(*RowNamed("gift"));
    QTRY_VERIFY(failure.answered());
    QVERIFY2(failure.shownText().contains("was not written as GIFT"),
             qPrintable(failure.shownText()));
    QVERIFY2(failure.shownText().contains("\nrisky.txt:5: error: question 2 names answer 3"),
             qPrintable(failure.shownText()));
    QVERIFY(harness_->windowAlive());
    QVERIFY(!QFile::exists(pathOf("risky.gift.txt")));
}

// A UTF-8 quiz with one stray byte is read as Windows-1252 for the outputs in UTF-8: the export's
// report, and a box before the window closes after the accessible page, name the line as the
// command line does. The classic page keeps the bytes and says nothing.
void TestMainOutputMenu::strayByteOfAUtf8QuizIsTold() {
    chooseFile("cafe.txt", "Caf\xC3\xA9?\r\n2 1\r\nyes\r\nno \xE9\r\n");
    const QString warning = QStringLiteral(
        "\ncafe.txt:4: warning: answer 2 of question 1 is the first text that is not UTF-8, in a "
        "quiz that holds UTF-8: the whole quiz was read as Windows-1252");

    MessageBoxAnswerer report("OutputWritten", [](QMessageBox& box) { Answer(box, "Enter"); });
    choose(*RowNamed("gift"));
    QTRY_VERIFY(report.answered());
    QVERIFY2(report.shownText().contains("was written, with 1 question."),
             qPrintable(report.shownText()));
    QVERIFY2(report.shownText().contains(warning), qPrintable(report.shownText()));
    QVERIFY(harness_->windowAlive());

    MessageBoxAnswerer warned("OutputWarnings", [](QMessageBox& box) { Answer(box, "Enter"); });
    choose(*RowNamed("accessible"));
    QTRY_VERIFY(warned.answered());
    QVERIFY2(warned.shownText().contains(warning), qPrintable(warned.shownText()));
    QTRY_VERIFY(!harness_->windowAlive());
    QVERIFY(MainWindowHarness::read(pathOf("cafe.html")).contains("Caf\xC3\x83\xC2\xA9?"));
}

// What an export writes otherwise than typed is listed in its report, line by line as the
// command line words it; repairs that show the same are not.
void TestMainOutputMenu::exportWarningsNameTheLines() {
    chooseFile("lab.txt",
               "One<script>go()</script>?\r\n2 1\r\n<table><tr><td>yes</table>\r\nno &#1;\r\n");
    MessageBoxAnswerer report("OutputWritten", [](QMessageBox& box) { Answer(box, "Enter"); });
    choose(*RowNamed("qti21"));
    QTRY_VERIFY(report.answered());
    const QString shown = report.shownText();
    QVERIFY2(shown.contains("lab.qti21.zip\" was written, with 1 question."), qPrintable(shown));
    QVERIFY2(shown.contains("\nlab.txt:1: warning: question 1 holds a <script> element, which "
                            "learning platforms strip: it is left out\n"),
             qPrintable(shown));
    QVERIFY2(shown.contains("\nlab.txt:4: warning: answer 2 of question 1 holds the reference "
                            "&#1;, which names a character XML cannot hold: it is written as "
                            "U+FFFD"),
             qPrintable(shown));
    QVERIFY2(!shown.contains("lab.txt:3"), qPrintable(shown));
    QVERIFY(harness_->windowAlive());
}

// A quiz saved as "week.aiken.txt" has its Aiken export under its own name: the window asks, and
// Cancel, the default, keeps the quiz.
void TestMainOutputMenu::exportOverItsOwnQuizAsksFirst() {
    chooseFile("week.aiken.txt", TwoQuestions);
    MessageBoxAnswerer question("ReplaceQuizFile", [](QMessageBox& box) { Answer(box, "Enter"); });
    choose(*RowNamed("aiken"));
    QTRY_VERIFY(question.answered());
    QVERIFY2(question.shownText().startsWith("The Aiken file would replace the quiz file"),
             qPrintable(question.shownText()));
    QCOMPARE(MainWindowHarness::read(pathOf("week.aiken.txt")), TwoQuestions);
    QVERIFY(harness_->windowAlive());
}

// The menu carries a name and a description (its entries are read by their labels); the tip of
// the button tells of the menu.
void TestMainOutputMenu::menuNamedForAScreenReader() {
    chooseFile("quiz.txt", TwoQuestions);
    QVERIFY2(doit()->toolTip().startsWith(QDir::toNativeSeparators(pathOf("quiz.html")) + '\n') &&
                 doit()->toolTip().contains("menu"),
             qPrintable(doit()->toolTip()));
    QString name, description;
    QVERIFY(openMenu(Opening::RightClick, [&](QMenu& menu) {
        name = menu.accessibleName();
        description = menu.accessibleDescription();
        QTest::keyClick(&menu, Qt::Key_Escape);
    }));
    QCOMPARE(name, QStringLiteral("Outputs"));
    QVERIFY(!description.isEmpty());
}

QTEST_MAIN(TestMainOutputMenu)
#include "tst_main_output_menu.moc"
