// The instructions window: its frame and place, the ten line explanations, the general note,
// the face swapped by clicks, and the keyboard focus.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <memory>

#include "help_harness.h"
#include "ui/controls/picture_box.h"
#include "ui/help/instructions_texts.h"

using corvella::PictureBox;
using corvella::WindowId;
using corvella::testing::HelpHarness;

class TestInstructions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { HelpHarness::prepareApplication(); }
    void init() { harness_ = std::make_unique<HelpHarness>(); }
    void cleanup() { harness_.reset(); }

    void hasTitleCloseBoxAndItsPlace();
    void opensOnTheGeneralNote();
    void lineButtonShowsItsExplanation_data();
    void lineButtonShowsItsExplanation();
    void lineButtonsWorkInAnyOrderAndTwice();
    void generalNoteIsBackAfterReopening();
    void sampleLinesLieLevelWithTheirButtons();
    void faceAlternatesAndFollowsTheCountAfterReopening();
    void focusStartsOnLine1AndFollowsTheOrder();

private:
    QString explanation() const { return harness_->instructions().Label2->text(); }
    QImage shownFace() const { return harness_->instructions().Picture1->pixmap().toImage(); }
    QImage face(const char* path) const {
        return QImage(path).convertToFormat(shownFace().format());
    }
    void reopen() const {
        QPointer<QWidget> old = harness_->find(WindowId::Instructions);
        old->windowHandle()->close();
        QTRY_VERIFY(old.isNull());
        harness_->open(WindowId::Instructions);
    }

    std::unique_ptr<HelpHarness> harness_;
};

void TestInstructions::hasTitleCloseBoxAndItsPlace() {
    QWidget* window = harness_->open(WindowId::Instructions);
    QCOMPARE(window->objectName(), QStringLiteral("frmInstructions"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Instructions"));
    QVERIFY(HelpHarness::showsProgramIcon(window));
    // An ordinary window has a taskbar button; the close box but no minimise or maximise box.
    QCOMPARE(window->windowType(), Qt::Window);
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->size(), QSize(416, 460));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const QPoint screenCorner = QApplication::primaryScreen()->geometry().topLeft();
    QCOMPARE(window->geometry().topLeft(), screenCorner + QPoint(40, 40));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(0xFF, 0xE0, 0xC0));
}

void TestInstructions::opensOnTheGeneralNote() {
    harness_->open(WindowId::Instructions);
    QCOMPARE(explanation(),
             QStringLiteral("The  text  file  should be  formatted so that every line has ONLY "
                            "one thing (i.e., a question, an answer, or a scoring code). See "
                            "example below:"));
}

void TestInstructions::lineButtonShowsItsExplanation_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    const char* texts[] = {
        "LINE 1: Here you should type (with no line breaks) your first question.",
        "LINE 2: Only two numbers on this line. The first tells the program how many answer "
        "choices to expect. The second tells which answer choice is the correct one.",
        "LINE 3: This is the first answer choice for this question. The program will number the "
        "answer choices. Default is A), B), C), etc. (you have two other options).",
        "LINE 4: Here's the second answer choice...",
        "LINE 5: Here's the third (and supposedly 'CORRECT') answer choice!",
        "LINE 6: Here's the last (4th) answer choice. Note that the program limits you to no "
        "more than 9 answer choices per question.",
        "LINE 7: Now comes the next question. The limit as to how many of these you can 'stack' "
        "in your text (quiz) file is 1000 questions with (up to) nine answers each.",
        "LINE 8: According to these numbers, we should expect to see two answer choices with the "
        "first one being the correct choice.",
        "LINE 9: Note that answer choices will be stacked in the ouput (not side-by-side), so it "
        "will waste a bit of paper if printed out.",
        "LINE 10: The last answer choice for this question. The next line would be for a next "
        "question, etc. if you wanted more than two.",
    };
    for (int line = 1; line <= 10; ++line) {
        const QByteArray row = "line " + QByteArray::number(line);
        QTest::newRow(row.constData())
            << line << QString("Line %1").arg(line) << QString::fromLatin1(texts[line - 1]);
    }
}

void TestInstructions::lineButtonShowsItsExplanation() {
    QFETCH(int, line);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    harness_->open(WindowId::Instructions);
    QPushButton* button = corvella::LineButtons(harness_->instructions())[line - 1];
    QCOMPARE(button->text(), caption);
    harness_->click(button);
    QCOMPARE(explanation(), text);
}

void TestInstructions::lineButtonsWorkInAnyOrderAndTwice() {
    harness_->open(WindowId::Instructions);
    const auto buttons = corvella::LineButtons(harness_->instructions());
    for (int line : {9, 2, 2, 10, 1, 5, 5}) {
        harness_->click(buttons[line - 1]);
        QCOMPARE(explanation(), QString::fromLatin1(corvella::LineExplanations[line - 1]));
    }
}

void TestInstructions::generalNoteIsBackAfterReopening() {
    harness_->open(WindowId::Instructions);
    harness_->click(harness_->instructions().Command4);
    QCOMPARE(explanation(), QString::fromLatin1(corvella::LineExplanations[3]));
    reopen();
    QCOMPARE(explanation(), QString::fromLatin1(corvella::GeneralNote));
}

void TestInstructions::sampleLinesLieLevelWithTheirButtons() {
    QWidget* window = harness_->open(WindowId::Instructions);
    const corvella::InstructionsWindowControls& controls = harness_->instructions();
    QLabel* const labels[] = {controls.Label3,  controls.Label4, controls.Label8, controls.Label7,
                              controls.Label6,  controls.Label5, controls.Label9, controls.Label10,
                              controls.Label11, controls.Label12};
    const auto buttons = corvella::LineButtons(controls);
    const char* texts[] = {
        "How many psychologists does it take to decide where to go for lunch?",
        "4 3",
        "Three or more (as if they could ever agree on anything).",
        "Two (one makes a suggestion, the other complains about it).",
        "One (they basically starve in groups of two or more).",
        "Zero (they don't eat lunches).",
        "Bread doesn't get moldy as quickly if it is kept in the freezer.",
        "2 1",
        "True (but it gets stale in there).",
        "False (it gets moldy the same rate no matter where it is).",
    };
    for (int k = 0; k < 10; ++k) {
        QLabel* label = labels[k];
        QCOMPARE(label->parentWidget()->objectName(), QStringLiteral("Frame1"));
        QCOMPARE(label->text(), QString::fromLatin1(texts[k]));
        QPushButton* command = buttons[k];
        // 20 twips is one pixel and a third: the line's top lies one pixel below the button's.
        const int labelTop = label->mapTo(window, QPoint()).y();
        QCOMPARE(labelTop - command->y(), 1);
    }
}

void TestInstructions::faceAlternatesAndFollowsTheCountAfterReopening() {
    harness_->open(WindowId::Instructions);
    const QImage plain = face(":/corvella/face-plain.png");
    const QImage disguised = face(":/corvella/face-disguised.png");
    QVERIFY(plain != disguised);
    QCOMPARE(shownFace(), plain);
    QCOMPARE(harness_->instructions().Picture1->size(), QSize(54, 54));

    harness_->click(harness_->instructions().Picture1);
    QCOMPARE(harness_->state.FaceClickCount, 1);
    QCOMPARE(shownFace(), disguised);

    reopen();
    QCOMPARE(shownFace(), plain);
    harness_->click(harness_->instructions().Picture1);
    QCOMPARE(harness_->state.FaceClickCount, 2);
    QCOMPARE(shownFace(), plain);
    harness_->click(harness_->instructions().Picture1);
    QCOMPARE(harness_->state.FaceClickCount, 3);
    QCOMPARE(shownFace(), disguised);
    QCOMPARE(harness_->instructions().Picture1->size(), QSize(54, 54));
}

void TestInstructions::focusStartsOnLine1AndFollowsTheOrder() {
    QWidget* window = harness_->open(WindowId::Instructions);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QStringList order;
    for (int line = 1; line <= 10; ++line) order << QString("Command%1").arg(line);
    order << "Command11"
          << "Command12"
          << "Picture1"
          << "Command1";
    for (const QString& name : order) {
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

QTEST_MAIN(TestInstructions)
#include "tst_instructions.moc"
