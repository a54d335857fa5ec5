// The last step of start-up: a sample quiz that could not be written is reported, naming the
// file and the reason, before the welcome window opens; a written one opens it directly.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/startup.h"
#include "help_harness.h"
#include "ui/help/sample_quiz_report.h"

using corvella::SampleQuizOutcome;
using corvella::WindowId;
using corvella::testing::HelpHarness;

class TestStartupMessage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { HelpHarness::prepareApplication(); }
    void init() { harness_ = std::make_unique<HelpHarness>(); }
    void cleanup() { harness_.reset(); }

    void failedSampleIsReportedBeforeTheWelcomeWindow();
    void writtenSampleOpensTheWelcomeWindowAtOnce();

private:
    std::unique_ptr<HelpHarness> harness_;
};

void TestStartupMessage::failedSampleIsReportedBeforeTheWelcomeWindow() {
    // In a folder of its own, "quiz-eg.txt" is a link to a file in a folder that does not
    // exist: no file of that name exists, and none can be created, even by root.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QDir::setCurrent(folder.path());
    QVERIFY(QFile::link(folder.filePath("missing/quiz-eg.txt"), "quiz-eg.txt"));
    corvella::ConverterState state;
    const SampleQuizOutcome outcome = corvella::StartUp(state);
    QCOMPARE(outcome.kind, SampleQuizOutcome::Kind::Failed);

    QString shownText;
    bool welcomeOpenDuringMessage = true;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        shownText = box->text();
        welcomeOpenDuringMessage = harness_->find(WindowId::Splash) != nullptr;
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    corvella::ShowWelcome(*harness_->windows, outcome);

    QVERIFY(shownText.contains(QDir(folder.path()).absoluteFilePath("quiz-eg.txt")));
    QVERIFY2(shownText.contains("could not be written"), qPrintable(shownText));
    QVERIFY2(shownText.contains("something of that name is in the way"), qPrintable(shownText));
    QVERIFY(!welcomeOpenDuringMessage);
    QVERIFY(harness_->find(WindowId::Splash) != nullptr);
    QVERIFY(harness_->find(WindowId::Splash)->isVisible());
    QDir::setCurrent(harness_->workingFolder());
}

void TestStartupMessage::writtenSampleOpensTheWelcomeWindowAtOnce() {
    corvella::ShowWelcome(*harness_->windows, {SampleQuizOutcome::Kind::Written, {}});
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(harness_->find(WindowId::Splash) != nullptr);
    QVERIFY(harness_->find(WindowId::Splash)->isVisible());
}

QTEST_MAIN(TestStartupMessage)
#include "tst_startup_message.moc"
