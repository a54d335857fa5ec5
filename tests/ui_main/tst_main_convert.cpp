// The convert button end to end, on temporary folders: the page it writes, the empty file, the
// failures that leave everything as it was, and the question before an ungradable page.

#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/startup.h"
#include "main_window_harness.h"
#include "message_box_answerer.h"
#include "ui/controls/focus_ring.h"
#include "ui/fonts.h"

using corvella::MainWindowControls;
using corvella::testing::Answer;
using corvella::testing::ClickButton;
using corvella::testing::MainWindowHarness;
using corvella::testing::MessageBoxAnswerer;

namespace {

const QByteArray TwoQuestions = "One?\r\n2 1\r\nyes\r\nno\r\nTwo?\r\n2 2\r\nup\r\ndown\r\n";
const QByteArray ExistingPage = "<HTML>the page of an earlier run</HTML>\r\n";

QList<QByteArray> Lines(const QByteArray& page) { return page.split('\n'); }

// Lets the process write files of at most `bytes` bytes; a longer write fails with EFBIG, as on
// a full disk. Root may write anywhere, so this is how a test makes a page unwritable.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous_); }

private:
    rlimit previous_{};
};

}  // namespace

class TestMainConvert : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvella::RegisterFontSubstitutes(); }
    void init() { harness_ = std::make_unique<MainWindowHarness>(); }
    void cleanup() { harness_.reset(); }

    void sampleGivesTheGoldenPageAndCloses();
    void typedTitleAndColoursReachThePage();
    void titleFromTheFileNameIsText_data();
    void titleFromTheFileNameIsText();
    void labelStylesReachThePage_data();
    void labelStylesReachThePage();
    void emptyFileReportsInTheTitleBox();
    void failedWriteLeavesTheExistingPageIntact();
    void folderInTheWayOfThePage();
    void sourceGoneSinceTheClick();
    void incompleteLastQuestionNamesQuestionAndLine();
    void moreThanAThousandQuestions();
    void tooLongAPageNameKeepsItsClosingQuoteInSight();
    void controlCharactersOfAQuotedNameAreEscaped();
    void lfOnlyQuizReadAtLfByChoice_data();
    void lfOnlyQuizReadAtLfByChoice();
    void otherFailuresOfferNoLfReading();
    void lfReadingStillAsksAboutAnUngradablePage();
    void ungradablePageAnswered_data();
    void ungradablePageAnswered();
    void ungradablePageListsOnlyTheFirstProblems();
    void fileNameWithSpacesIsTheFileRead();
    void pageMayReplaceItsOwnSource();
    void replacingItsOwnSourceCancelledKeepsTheQuiz_data();
    void replacingItsOwnSourceCancelledKeepsTheQuiz();
    void labelStyleChosenWithArrowKeys();
    void keyboardComesBackAfterAMessage_data();
    void keyboardComesBackAfterAMessage();
    void latin1FolderAndFileNamesGiveThePageBesideTheFile();

private:
    // Writes `bytes` as `name`, opens the window and clicks the file.
    void chooseFile(const QString& name, const QByteArray& bytes) {
        harness_->write(name, bytes);
        harness_->open();
        if (!name.endsWith(".txt")) harness_->click(harness_->controls().Option2->button(1));
        harness_->clickFile(name);
    }
    QString pathOf(const QString& name) const { return harness_->folder() + '/' + name; }
    // The failure box must come up and is answered with OK; returns its text.
    QString convertExpectingFailure() {
        MessageBoxAnswerer answerer("ConversionFailed", [](QMessageBox& box) {
            QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
        });
        harness_->click(harness_->controls().Doit);
        if (!answerer.answered()) qWarning("no failure message was shown");
        return answerer.answered() ? answerer.shownText() : QString();
    }

    std::unique_ptr<MainWindowHarness> harness_;
};

// A quiz name of 255 characters makes a page name too long for the file system. The path in the
// message loses its middle, not its end, and the box's details hold it whole.
void TestMainConvert::tooLongAPageNameKeepsItsClosingQuoteInSight() {
    const QString quiz = QString(251, u'q') + ".txt";
    chooseFile(quiz, "Q?\r\n2 1\r\nA\r\nB\r\n");
    const QString page = QDir::toNativeSeparators(pathOf(QString(251, u'q') + ".html"));
    QString shown, details;
    int widest = 0, lineWidth = 0;
    MessageBoxAnswerer answerer("ConversionFailed", [&](QMessageBox& box) {
        auto* label = box.findChild<QLabel*>("qt_msgbox_label");
        shown = label->text();
        details = box.detailedText();
        for (const QString& word : shown.split(QRegularExpression("\\s+"))) {
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(word));
        }
        lineWidth = label->contentsRect().width();
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    });
    harness_->click(harness_->controls().Doit);
    QVERIFY(answerer.answered());
    const QString whole = QStringLiteral("The page \"%1\" could not be written: File name too long.")
                              .arg(page);
    QVERIFY2(details.startsWith(whole), qPrintable(details));
    QVERIFY2(shown.startsWith(QStringLiteral("The page \"") + page.left(8)), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("qqq.html\" could not be written: File name too long.")),
             qPrintable(shown));
    QVERIFY(shown.contains(QChar(0x2026)));
    QVERIFY2(widest <= lineWidth, qPrintable(QStringLiteral("%1 of %2").arg(widest).arg(lineWidth)));
}

void TestMainConvert::sampleGivesTheGoldenPageAndCloses() {
    QCOMPARE(corvella::WriteSampleQuiz("quiz-eg.txt").kind,
             corvella::SampleQuizOutcome::Kind::Written);
    harness_->open();
    harness_->clickFile("quiz-eg.txt");
    harness_->click(harness_->controls().Doit);
    QTRY_VERIFY(!harness_->windowAlive());
    const QByteArray page = MainWindowHarness::read(pathOf("quiz-eg.html"));
    QCOMPARE(page, corvella::testing::SamplePage());
    QCOMPARE(page.count("\r\n"), 81);
    // Nothing else was left beside it.
    QCOMPARE(QDir(harness_->folder()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"quiz-eg.html", "quiz-eg.txt"}));
}

void TestMainConvert::typedTitleAndColoursReachThePage() {
    chooseFile("colours.txt", TwoQuestions);
    // Colours chosen before and after the click count alike; the box texts make the codes.
    const MainWindowControls& controls = harness_->controls();
    for (QPushButton* button :
         {controls.BGRedDown, controls.BGRedDown, controls.BGGreenDown, controls.BGGreenDown}) {
        harness_->click(button);
    }
    QLineEdit* text1 = harness_->controls().Text1;
    text1->selectAll();
    QTest::keyClicks(text1, "  Week 3 <b>Quiz</b> ");
    harness_->click(harness_->controls().BGBlueDown);
    harness_->click(harness_->controls().BGBlueDown);
    harness_->click(harness_->controls().TxtGreenUp);
    harness_->click(harness_->controls().Doit);
    QTRY_VERIFY(!harness_->windowAlive());

    const QList<QByteArray> lines = Lines(MainWindowHarness::read(pathOf("colours.html")));
    QCOMPARE(lines.value(2), QByteArray("<TITLE>  Week 3 <b>Quiz</b> </TITLE>\r"));
    QVERIFY(lines.contains("<BODY BGCOLOR=\"#999999\" TEXT=\"#003300\">\r"));
    QVERIFY(lines.contains("<CENTER><H1><U>  Week 3 <b>Quiz</b> </U></H1></CENTER><P>\r"));
}

void TestMainConvert::titleFromTheFileNameIsText_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("typed");  // typed over the derived title; null for no typing
    QTest::addColumn<QByteArray>("pageTitle");
    QTest::newRow("markup of a name is text") << "<svg onload=alert(1)>&amp.txt" << QString()
                                              << QByteArray("&lt;SVG ONLOAD=ALERT(1)&gt;&amp;AMP");
    QTest::newRow("a typed title stays as typed")
        << "<svg onload=alert(1)>.txt"
        << "<i>Week</i> &amp; 3" << QByteArray("<i>Week</i> &amp; 3");
    QTest::newRow("markup typed around the name is the teacher's")
        << "plain.txt"
        << "<B>PLAIN</B>" << QByteArray("<B>PLAIN</B>");
}

// A quiz named "<svg onload=...>.txt" must not run script in the student's browser; what the
// teacher types is HTML, as the quiz's own texts are.
void TestMainConvert::titleFromTheFileNameIsText() {
    QFETCH(QString, fileName);
    QFETCH(QString, typed);
    QFETCH(QByteArray, pageTitle);
    chooseFile(fileName, TwoQuestions);
    if (!typed.isNull()) {
        QLineEdit* text1 = harness_->controls().Text1;
        text1->selectAll();
        QTest::keyClicks(text1, typed);
    }
    harness_->click(harness_->controls().Doit);
    QTRY_VERIFY(!harness_->windowAlive());

    const QString page = fileName.left(fileName.indexOf('.')).toLower() + ".html";
    const QList<QByteArray> lines = Lines(MainWindowHarness::read(pathOf(page)));
    QCOMPARE(lines.value(2), "<TITLE>" + pageTitle + "</TITLE>\r");
    QVERIFY(lines.contains("<CENTER><H1><U>" + pageTitle + "</U></H1></CENTER><P>\r"));
}

void TestMainConvert::labelStylesReachThePage_data() {
    QTest::addColumn<QList<int>>("options");  // the answer label options clicked, in this order
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");

    QTest::newRow("untouched: letters") << QList<int>{} << QByteArray("A)") << QByteArray("B)");
    QTest::newRow("numbers") << QList<int>{1} << QByteArray("1)") << QByteArray("2)");
    QTest::newRow("none: dashes") << QList<int>{2} << QByteArray("--") << QByteArray("--");
    QTest::newRow("the last of several choices counts")
        << QList<int>{2, 1, 0, 1} << QByteArray("1)") << QByteArray("2)");
    QTest::newRow("the same choice twice")
        << QList<int>{2, 2} << QByteArray("--") << QByteArray("--");
}

void TestMainConvert::labelStylesReachThePage() {
    QFETCH(QList<int>, options);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);

    chooseFile("labels.txt", TwoQuestions);
    for (int option : options) harness_->click(harness_->controls().Option1->button(option));
    harness_->click(harness_->controls().Doit);
    QTRY_VERIFY(!harness_->windowAlive());

    const QByteArray page = MainWindowHarness::read(pathOf("labels.html"));
    const QByteArray row = "<INPUT TYPE=\"Radio\" NAME=\"ans%1\"><FONT SIZE=4><B>%2</B>";
    for (int question : {1, 2}) {
        for (const QByteArray& label : {first, second}) {
            const QByteArray expected =
                QString::fromLatin1(row).arg(question).arg(QString::fromLatin1(label)).toLatin1();
            QVERIFY2(page.contains(expected), expected.constData());
        }
    }
    QVERIFY(harness_->state.AnswerLabels[9].empty());
}

void TestMainConvert::emptyFileReportsInTheTitleBox() {
    harness_->write("empty.html", ExistingPage);
    chooseFile("empty.txt", "");
    harness_->click(harness_->controls().Doit);
    QCOMPARE(harness_->controls().Text1->text(), QStringLiteral("<FILE CONTAINS NO DATA>"));
    QVERIFY(harness_->windowAlive());
    QVERIFY(harness_->controls().Doit->isEnabled());
    QCOMPARE(MainWindowHarness::read(pathOf("empty.html")), ExistingPage);

    // Pressed again, still empty: the same report. Then the file gains content and the report,
    // still in the title box, becomes the page's title.
    harness_->controls().Text1->setText("changed");
    harness_->click(harness_->controls().Doit);
    QCOMPARE(harness_->controls().Text1->text(), QStringLiteral("<FILE CONTAINS NO DATA>"));
    harness_->write("empty.txt", TwoQuestions);
    harness_->click(harness_->controls().Doit);
    QTRY_VERIFY(!harness_->windowAlive());
    QVERIFY(MainWindowHarness::read(pathOf("empty.html"))
                .contains("<TITLE><FILE CONTAINS NO DATA></TITLE>"));
}

void TestMainConvert::failedWriteLeavesTheExistingPageIntact() {
    harness_->write("full.html", ExistingPage);
    chooseFile("full.txt", TwoQuestions);
    QString shown;
    {
        const FileSizeLimit limit(200);
        shown = convertExpectingFailure();
    }
    QVERIFY2(shown.contains(QDir::toNativeSeparators(pathOf("full.html"))), qPrintable(shown));
    QVERIFY2(shown.contains("File too large"), qPrintable(shown));
    QVERIFY(harness_->windowAlive());
    QCOMPARE(MainWindowHarness::read(pathOf("full.html")), ExistingPage);
    QCOMPARE(QDir(harness_->folder()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"full.html", "full.txt"}));
    QCOMPARE(harness_->controls().Text1->text(), QStringLiteral("FULL"));

    // Once the cause is gone, the same window converts.
    harness_->click(harness_->controls().Doit);
    QTRY_VERIFY(!harness_->windowAlive());
    QVERIFY(MainWindowHarness::read(pathOf("full.html")).startsWith("<HTML>\r\n<HEAD>\r\n"));
}

void TestMainConvert::folderInTheWayOfThePage() {
    QVERIFY(QDir(harness_->folder()).mkdir("blocked.html"));
    chooseFile("blocked.txt", TwoQuestions);
    const QString shown = convertExpectingFailure();
    QVERIFY2(shown.contains(pathOf("blocked.html")), qPrintable(shown));
    QVERIFY(harness_->windowAlive());
    QVERIFY(QFileInfo(pathOf("blocked.html")).isDir());
}

void TestMainConvert::sourceGoneSinceTheClick() {
    harness_->write("gone.html", ExistingPage);
    chooseFile("gone.txt", TwoQuestions);
    QVERIFY(QFile::remove(pathOf("gone.txt")));
    const QString shown = convertExpectingFailure();
    QVERIFY2(shown.contains(pathOf("gone.txt")), qPrintable(shown));
    QVERIFY(harness_->windowAlive());
    QCOMPARE(MainWindowHarness::read(pathOf("gone.html")), ExistingPage);
}

void TestMainConvert::incompleteLastQuestionNamesQuestionAndLine() {
    chooseFile("short.txt", TwoQuestions + "Three?\r\n3 1\r\nonly one\r\n");
    const QString shown = convertExpectingFailure();
    QVERIFY2(shown.contains(pathOf("short.txt")), qPrintable(shown));
    QVERIFY2(shown.contains("Question 3"), qPrintable(shown));
    QVERIFY2(shown.contains("line 12"), qPrintable(shown));
    QVERIFY(harness_->windowAlive());
    QVERIFY(!QFile::exists(pathOf("short.html")));
}

// A tab or a line end in a file name would otherwise break the message across lines.
void TestMainConvert::controlCharactersOfAQuotedNameAreEscaped() {
    chooseFile("tab\tand\nline.txt", "Q\r\n");
    const QString shown = convertExpectingFailure();
    QVERIFY2(shown.contains("\"" + pathOf("tab\\tand\\nline.txt") + "\""), qPrintable(shown));
    QVERIFY2(!shown.contains(u'\t'), qPrintable(shown));
    QCOMPARE(shown.count(u'\n'), 1);  // the one between the box's text and its further text
}

void TestMainConvert::lfOnlyQuizReadAtLfByChoice_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("converted");
    QTest::newRow("Read lines at LF") << "Read lines at LF" << true;
    QTest::newRow("Enter takes the default, reading at LF") << "Enter" << true;
    QTest::newRow("Cancel") << "Cancel" << false;
    QTest::newRow("Escape cancels") << "Escape" << false;
}

// A copy of the sample saved with LF line ends: read at LF it gives the very sample page; left
// as it is, it fails as it always did and nothing is written.
void TestMainConvert::lfOnlyQuizReadAtLfByChoice() {
    QFETCH(QString, answer);
    QFETCH(bool, converted);
    QCOMPARE(corvella::WriteSampleQuiz("sample.txt").kind,
             corvella::SampleQuizOutcome::Kind::Written);
    QByteArray quiz = MainWindowHarness::read(pathOf("sample.txt"));
    quiz.replace("\r\n", "\n");
    chooseFile("quiz-eg.txt", quiz);
    MessageBoxAnswerer answerer("ReadLinesAtLf",
                                [answer](QMessageBox& box) { Answer(box, answer); });
    harness_->click(harness_->controls().Doit);
    QTRY_VERIFY(answerer.answered());
    QVERIFY2(answerer.shownText().contains("seem to end with LF alone"),
             qPrintable(answerer.shownText()));
    QVERIFY2(answerer.shownText().contains(pathOf("quiz-eg.txt")),
             qPrintable(answerer.shownText()));
    if (converted) {
        QTRY_VERIFY(!harness_->windowAlive());
        QCOMPARE(MainWindowHarness::read(pathOf("quiz-eg.html")), corvella::testing::SamplePage());
    } else {
        QVERIFY(harness_->windowAlive());
        QVERIFY(!QFile::exists(pathOf("quiz-eg.html")));
    }
    QCOMPARE(MainWindowHarness::read(pathOf("quiz-eg.txt")), quiz);
}

void TestMainConvert::lfReadingStillAsksAboutAnUngradablePage() {
    chooseFile("single.txt", "Only?\n1 1\nYes\n");
    MessageBoxAnswerer atLf("ReadLinesAtLf",
                            [](QMessageBox& box) { ClickButton(box, "Read lines at LF"); });
    MessageBoxAnswerer ungradable("UngradablePage",
                                  [](QMessageBox& box) { ClickButton(box, "Cancel"); });
    harness_->click(harness_->controls().Doit);
    QTRY_VERIFY(ungradable.answered());
    QVERIFY(atLf.answered());
    QVERIFY2(ungradable.shownText().contains("Question 1: it has only one answer."),
             qPrintable(ungradable.shownText()));
    QVERIFY(harness_->windowAlive());
    QVERIFY(!QFile::exists(pathOf("single.html")));
}

void TestMainConvert::otherFailuresOfferNoLfReading() {
    chooseFile("short.txt", TwoQuestions + "Three?\r\n3 1\r\nonly one\r\n");
    MessageBoxAnswerer offer("ReadLinesAtLf", [](QMessageBox& box) { box.reject(); });
    convertExpectingFailure();
    QVERIFY(!offer.answered());
}

void TestMainConvert::moreThanAThousandQuestions() {
    QByteArray quiz;
    for (int q = 1; q <= 1001; ++q) quiz += "Q" + QByteArray::number(q) + "?\r\n2 1\r\na\r\nb\r\n";
    chooseFile("huge.txt", quiz);
    const QString shown = convertExpectingFailure();
    QVERIFY2(shown.contains(pathOf("huge.txt")), qPrintable(shown));
    QVERIFY2(shown.contains("1000"), qPrintable(shown));
    QVERIFY(harness_->windowAlive());
    QVERIFY(!QFile::exists(pathOf("huge.html")));
}

void TestMainConvert::ungradablePageAnswered_data() {
    QTest::addColumn<QByteArray>("quiz");
    QTest::addColumn<QString>("answer");  // a button's text, or "Enter" / "Escape"
    QTest::addColumn<bool>("written");
    QTest::addColumn<QStringList>("listed");

    const QByteArray oneAnswer = "Single?\r\n1 1\r\nonly\r\n" + TwoQuestions;
    QTest::newRow("write the page")
        << oneAnswer << "Write the page" << true << QStringList{"Question 1", "only one answer"};
    QTest::newRow("cancel") << oneAnswer << "Cancel" << false
                            << QStringList{"Question 1", "only one answer"};
    QTest::newRow("Enter takes the default, writing")
        << oneAnswer << "Enter" << true << QStringList{"Question 1"};
    QTest::newRow("Escape cancels") << oneAnswer << "Escape" << false << QStringList{"Question 1"};
    QTest::newRow("no question at all")
        << QByteArray("\r\n") << "Write the page" << true
        << QStringList{"\nThe quiz has no questions, so the page would show no score.\n"};
    QTest::newRow("correct answer outside the answers")
        << QByteArray("Which?\r\n2 5\r\na\r\nb\r\nNone?\r\n0\r\n") << "Cancel" << false
        << QStringList{
               "\nQuestion 1: its scoring code names answer 5 as correct, but it has only 2 "
               "answers.\n",
               "\nQuestion 2: it has no answers.\n"};
    QTest::newRow("one answer and a scoring code naming another")
        << QByteArray("Which?\r\n1 3\r\nonly\r\n") << "Cancel" << false
        << QStringList{"\nQuestion 1: it has only one answer, and its scoring code names answer 3 "
                       "as correct, which it does not have.\n"};
}

void TestMainConvert::ungradablePageAnswered() {
    QFETCH(QByteArray, quiz);
    QFETCH(QString, answer);
    QFETCH(bool, written);
    QFETCH(QStringList, listed);

    harness_->write("risky.html", ExistingPage);
    chooseFile("risky.txt", quiz);
    MessageBoxAnswerer answerer("UngradablePage",
                                [answer](QMessageBox& box) { Answer(box, answer); });
    harness_->click(harness_->controls().Doit);
    QTRY_VERIFY(answerer.answered());
    QVERIFY2(answerer.shownText().contains("\"Grade my Quiz!\" button will not work"),
             qPrintable(answerer.shownText()));
    QVERIFY2(answerer.shownText().contains("the quiz file \"" + pathOf("risky.txt") + "\""),
             qPrintable(answerer.shownText()));
    QVERIFY2(!answerer.shownText().contains("NaN"), qPrintable(answerer.shownText()));
    for (const QString& part : listed) {
        QVERIFY2(answerer.shownText().contains(part), qPrintable(answerer.shownText()));
    }

    if (written) {
        QTRY_VERIFY(!harness_->windowAlive());
        QVERIFY(MainWindowHarness::read(pathOf("risky.html")).startsWith("<HTML>\r\n"));
    } else {
        QVERIFY(harness_->windowAlive());
        QCOMPARE(MainWindowHarness::read(pathOf("risky.html")), ExistingPage);
        QVERIFY(harness_->controls().Doit->isEnabled());
    }
}

void TestMainConvert::ungradablePageListsOnlyTheFirstProblems() {
    QByteArray quiz;
    for (int q = 1; q <= 12; ++q) quiz += "Q" + QByteArray::number(q) + "?\r\n1\r\nonly\r\n";
    chooseFile("many.txt", quiz);
    MessageBoxAnswerer answerer("UngradablePage",
                                [](QMessageBox& box) { ClickButton(box, "Cancel"); });
    harness_->click(harness_->controls().Doit);
    QTRY_VERIFY(answerer.answered());
    const QString shown = answerer.shownText();
    QVERIFY2(shown.contains("Question 1: it has only one answer"), qPrintable(shown));
    QVERIFY2(shown.contains("Question 8:"), qPrintable(shown));
    QVERIFY2(!shown.contains("Question 9:"), qPrintable(shown));
    QVERIFY2(shown.contains("and 4 more"), qPrintable(shown));
}

void TestMainConvert::fileNameWithSpacesIsTheFileRead() {
    harness_->write("spaced.txt", "Wrong file?\r\n2 1\r\na\r\nb\r\n");
    chooseFile(" spaced.txt", TwoQuestions);
    harness_->click(harness_->controls().Doit);
    QTRY_VERIFY(!harness_->windowAlive());
    const QByteArray page = MainWindowHarness::read(pathOf("spaced.html"));
    QVERIFY(page.contains("<TITLE>SPACED</TITLE>"));
    QVERIFY(page.contains("One?"));
    QVERIFY(!page.contains("Wrong file?"));
}

// A quiz saved under its page's own name, listed under "*.*": read whole, then replaced.
void TestMainConvert::pageMayReplaceItsOwnSource() {
    chooseFile("same.html", TwoQuestions);
    QCOMPARE(harness_->state.SourcePath, harness_->state.TargetPath);
    MessageBoxAnswerer answerer("ReplaceQuizFile",
                                [](QMessageBox& box) { ClickButton(box, "Replace the quiz"); });
    harness_->click(harness_->controls().Doit);
    QTRY_VERIFY(answerer.answered());
    QVERIFY2(answerer.shownText().contains(pathOf("same.html")), qPrintable(answerer.shownText()));
    QTRY_VERIFY(!harness_->windowAlive());
    const QByteArray page = MainWindowHarness::read(pathOf("same.html"));
    QVERIFY(page.startsWith("<HTML>\r\n"));
    QVERIFY(page.contains("Two?"));
    QVERIFY(page.contains("down"));
}

void TestMainConvert::replacingItsOwnSourceCancelledKeepsTheQuiz_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("Enter takes the default, cancelling") << "Enter";
    QTest::newRow("Escape") << "Escape";
}

// The quiz text is the teacher's work; losing it to its own page takes an explicit choice.
void TestMainConvert::replacingItsOwnSourceCancelledKeepsTheQuiz() {
    QFETCH(QString, answer);
    chooseFile("same.html", TwoQuestions);
    MessageBoxAnswerer answerer("ReplaceQuizFile",
                                [answer](QMessageBox& box) { Answer(box, answer); });
    harness_->click(harness_->controls().Doit);
    QTRY_VERIFY(answerer.answered());
    QVERIFY(harness_->windowAlive());
    QCOMPARE(MainWindowHarness::read(pathOf("same.html")), TwoQuestions);
    QVERIFY(harness_->controls().Doit->isEnabled());
}

void TestMainConvert::keyboardComesBackAfterAMessage_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("quiz");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("answer");
    QTest::newRow("failure, OK by Enter") << "short.txt" << TwoQuestions + "Three?\r\n3 1\r\n"
                                          << "ConversionFailed"
                                          << "Enter";
    QTest::newRow("ungradable page, cancelled by Escape")
        << "single.txt" << QByteArray("Only?\r\n1 1\r\nYes\r\n") << "UngradablePage"
        << "Escape";
    QTest::newRow("LF line ends, cancelled by Escape")
        << "linux.txt" << QByteArray("One?\n2 1\nyes\nno\n") << "ReadLinesAtLf"
        << "Escape";
    QTest::newRow("page over its quiz, cancelled by Enter")
        << "same.html" << TwoQuestions << "ReplaceQuizFile" << "Enter";
}

// Without a window manager the keyboard would stay with the closed box, out of every window.
// A screen reader reads each of the box's buttons by a name of its own and what it does.
void TestMainConvert::keyboardComesBackAfterAMessage() {
    QFETCH(QString, file);
    QFETCH(QByteArray, quiz);
    QFETCH(QString, box);
    QFETCH(QString, answer);
    chooseFile(file, quiz);
    auto* doit = harness_->controls().Doit;
    doit->setFocus(Qt::TabFocusReason);
    QStringList names;
    QStringList undescribed;
    MessageBoxAnswerer answerer(box, [&](QMessageBox& shown) {
        for (QAbstractButton* button : shown.buttons()) {
            names << button->accessibleName();
            if (button->accessibleDescription().isEmpty()) undescribed << button->text();
        }
        Answer(shown, answer);
    });
    QTest::keyClick(doit, Qt::Key_Return);
    QTRY_VERIFY(answerer.answered());
    QVERIFY(!names.isEmpty());
    QVERIFY2(!names.contains(QString()), qPrintable(names.join(", ")));
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    QVERIFY2(undescribed.isEmpty(), qPrintable(undescribed.join(", ")));
    QVERIFY(harness_->windowAlive());
    QTRY_COMPARE(QApplication::activeWindow(), harness_->window());
    QCOMPARE(QApplication::focusWidget(), doit);
    auto* ring = harness_->window()->findChild<corvella::FocusRing*>();
    QTRY_VERIFY(ring->isVisible());
    QCOMPARE(ring->target(), doit);
}

void TestMainConvert::labelStyleChosenWithArrowKeys() {
    chooseFile("keys.txt", TwoQuestions);
    QWidget* letters = harness_->controls().Option1->button(0);
    letters->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(letters->hasFocus());
    QTest::keyClick(letters, Qt::Key_Right);
    QCOMPARE(harness_->state.AnswerLabels[0], std::string("1)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(harness_->state.AnswerLabels[8], std::string("--"));
    harness_->click(harness_->controls().Doit);
    QTRY_VERIFY(!harness_->windowAlive());
    QVERIFY(MainWindowHarness::read(pathOf("keys.html")).contains("<B>--</B>"));
}

// A file and its folder named in Latin-1, as on an old USB stick: the lists show U+FFFD for the
// accented letters, and the page still lands beside the very file that was read.
void TestMainConvert::latin1FolderAndFileNamesGiveThePageBesideTheFile() {
    const std::string folder = harness_->folderBytes() + "/Le\xe7ons";
    std::filesystem::create_directory(folder);
    QCOMPARE(corvella::WriteSampleQuiz(folder + "/Caf\xe9-\xc9T\xc9.txt").kind,
             corvella::SampleQuizOutcome::Kind::Written);
    harness_->open();
    {
        MessageBoxAnswerer failure("FolderFailure", [](QMessageBox& box) { box.close(); });
        harness_->doubleClickFolder(QStringLiteral("Le\ufffdons"));
        QVERIFY2(!failure.answered(), qPrintable(failure.shownText()));
    }
    harness_->clickFile(QStringLiteral("Caf\ufffd-\ufffdT\ufffd.txt"));
    QLineEdit* text1 = harness_->controls().Text1;
    text1->selectAll();
    QTest::keyClicks(text1, "QUIZ-EG");
    harness_->click(harness_->controls().Doit);
    QTRY_VERIFY(!harness_->windowAlive());

    QCOMPARE(MainWindowHarness::readNamed(folder + "/caf\xe9-\xc9t\xc9.html"),
             corvella::testing::SamplePage());
    std::set<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        entries.insert(entry.path().filename().native());
    }
    QCOMPARE(entries, (std::set<std::string>{"Caf\xe9-\xc9T\xc9.txt", "caf\xe9-\xc9t\xc9.html"}));
}

QTEST_MAIN(TestMainConvert)
#include "tst_main_convert.moc"
