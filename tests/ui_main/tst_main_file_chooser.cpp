// The file chooser of the conversion window: what a click on a file sets, the pattern switch,
// the folder and drive lists, and the file list following its folder on disk.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/startup.h"
#include "main_window_harness.h"
#include "message_box_answerer.h"
#include "tests/support/page_name_cases.h"
#include "ui/controls/dir_list.h"
#include "ui/controls/drive_list.h"
#include "ui/controls/face_button.h"
#include "ui/controls/file_list.h"
#include "ui/fonts.h"
#include "ui/main/source_selection.h"

using corvella::testing::MainWindowHarness;
using corvella::testing::MessageBoxAnswerer;

namespace {

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// The convert button's tip: the page's whole path, then where the other outputs are.
QString DoitTip(const QString& page) {
    return page + "\nIts menu (right click, Menu key or Shift+F10) holds the other outputs.";
}

// The text of the tooltip on show, as a user reads it.
QString ShownToolTip() {
    QTextDocument shown;
    shown.setHtml(QToolTip::text());
    return shown.toPlainText().remove(QChar(0x200B));
}

}  // namespace

class TestMainFileChooser : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvella::RegisterFontSubstitutes(); }
    void init() { harness_ = std::make_unique<MainWindowHarness>(); }
    void cleanup() { harness_.reset(); }

    void fileClickDerivesNames_data();
    void fileClickDerivesNames();
    void sharedNameCasesGiveTitleAndPage_data();
    void sharedNameCasesGiveTitleAndPage();
    void lookAlikeNamesKeepTheirOwnBytes();
    void rootFolderGetsNoSecondSeparator();
    void secondClickReplacesTheFirst();
    void titleTypedBeforeTheClickIsReplacedAndAfterItStays();
    void arrowKeysChooseFilesToo();
    void spaceAndEnterChooseTheFileUnderTheCursor_data();
    void spaceAndEnterChooseTheFileUnderTheCursor();
    void patternSwitchListsAndHidesWithoutChangingTheChoice();
    void listsCaseInsensitivelyWithHiddenFilesAndNoFolders();
    void fileListFollowsItsFolder();
    void folderListFollowsItsFolder();
    void longPageNameLosesItsMiddleOnTheConvertButton();
    void longDriveRootLosesItsMiddle();
    void longPathTooltipWrapsWithinTheScreen();
    void longTitleShowsItsStart();
    void pageNameOfManyWordsKeepsBothEndsOfTheCaption();
    void longFileNamesAreToldApartInTheList_data();
    void longFileNamesAreToldApartInTheList();
    void dirListOpensOnDoubleClickOrEnterOnly();
    void folderThatVanishedGivesAMessage();
    void driveChangeReturnsToTheFolderLastShownThere();
    void unreadableDriveGivesAMessageAndStays();

private:
    corvella::FileList* file1() const { return harness_->controls().File1; }
    QString doitCaption() const { return harness_->controls().Doit->text(); }
    QString title() const { return harness_->controls().Text1->text(); }

    std::unique_ptr<MainWindowHarness> harness_;
};

void TestMainFileChooser::fileClickDerivesNames_data() {
    // Names are the bytes on disk, so a row can hold names that are not valid UTF-8.
    QTest::addColumn<QByteArray>("subfolder");  // under the working directory
    QTest::addColumn<QByteArray>("fileName");   // as written
    QTest::addColumn<QString>("base");          // as shown
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QByteArray>("pageName");

    QTest::newRow("mixed case") << QByteArray("Quizzes") << QByteArray("Quiz-Eg.txt")
                                << QString("Quiz-Eg")
                                << QString("Click here to create: QUIZ-EG.HTML")
                                << QByteArray("quiz-eg.html");
    QTest::newRow("several dots") << QByteArray() << QByteArray("unit.2.txt") << QString("unit")
                                  << QString("Click here to create: UNIT.HTML")
                                  << QByteArray("unit.html");
    QTest::newRow("leading dot") << QByteArray("Quizzes") << QByteArray(".txt") << QString()
                                 << QString("Click here to create: .HTML") << QByteArray(".html");
    QTest::newRow("no dot, listed under *.*")
        << QByteArray() << QByteArray("README") << QString("README")
        << QString("Click here to create: README.HTML") << QByteArray("readme.html");
    QTest::newRow("spaces around the name")
        << QByteArray() << QByteArray("  Spaced Out.txt ") << QString("Spaced Out")
        << QString("Click here to create: SPACED OUT.HTML") << QByteArray("spaced out.html");
    QTest::newRow("folder name ending in a space")
        << QByteArray("term ") << QByteArray("final.txt") << QString("final")
        << QString("Click here to create: FINAL.HTML") << QByteArray("final.html");
    QTest::newRow("UTF-8 name: accented letters change case too")
        << QByteArray() << QByteArray("\xc3\x89t\xc3\xa9 Quiz.txt")
        << QStringLiteral("\u00c9t\u00e9 Quiz")
        << QStringLiteral("Click here to create: \u00c9T\u00c9 QUIZ.HTML")
        << QByteArray("\xc3\xa9t\xc3\xa9 quiz.html");
    // "Cafe-ETE" with accented letters in Latin-1: shown with U+FFFD, only ASCII letters change
    // case, and the other bytes reach both paths as they are.
    QTest::newRow("Latin-1 file name")
        << QByteArray() << QByteArray("Caf\xe9-\xc9T\xc9.txt")
        << QStringLiteral("Caf\ufffd-\ufffdT\ufffd")
        << QStringLiteral("Click here to create: CAF\ufffd-\ufffdT\ufffd.HTML")
        << QByteArray("caf\xe9-\xc9t\xc9.html");
    QTest::newRow("file in a Latin-1 folder opened through Dir1")
        << QByteArray("Le\xe7ons") << QByteArray("Final.txt") << QString("Final")
        << QString("Click here to create: FINAL.HTML") << QByteArray("final.html");
}

void TestMainFileChooser::fileClickDerivesNames() {
    QFETCH(QByteArray, subfolder);
    QFETCH(QByteArray, fileName);
    QFETCH(QString, base);
    QFETCH(QString, caption);
    QFETCH(QByteArray, pageName);

    const QByteArray relative = subfolder.isEmpty() ? fileName : subfolder + '/' + fileName;
    harness_->writeNamed(relative.toStdString(), "Q\r\n1 1\r\nA\r\n");
    harness_->open();
    if (!subfolder.isEmpty()) {
        MessageBoxAnswerer failure("FolderFailure", [](QMessageBox& box) { box.close(); });
        harness_->doubleClickFolder(QFile::decodeName(subfolder));
        QVERIFY2(!failure.answered(), qPrintable(failure.shownText()));
    }
    if (!fileName.endsWith(".txt")) harness_->click(harness_->controls().Option2->button(1));
    harness_->clickFile(QFile::decodeName(fileName));

    const char separator = QDir::separator().toLatin1();
    QByteArray folder = QByteArray::fromStdString(harness_->folderBytes());
    if (!subfolder.isEmpty()) folder += separator + subfolder;
    QCOMPARE(harness_->window()->TransformedFileName(), base);
    QCOMPARE(doitCaption(), caption);
    QVERIFY(harness_->controls().Doit->isEnabled());
    QCOMPARE(title(), base.toUpper());
    QCOMPARE(QByteArray::fromStdString(harness_->state.SourcePath), folder + separator + fileName);
    QCOMPARE(QByteArray::fromStdString(harness_->state.TargetPath), folder + separator + pageName);
    // The source path names the very file that was clicked.
    QVERIFY(std::filesystem::is_regular_file(harness_->state.SourcePath));
}

void TestMainFileChooser::sharedNameCasesGiveTitleAndPage_data() {
    QTest::addColumn<QByteArray>("fileName");
    QTest::addColumn<QByteArray>("titleBytes");
    QTest::addColumn<QByteArray>("pageName");
    for (const corvella::cases::PageNameCase& c : corvella::cases::PageNameCases()) {
        QTest::newRow(c.name) << QByteArray::fromStdString(c.listedName)
                              << QByteArray::fromStdString(c.title)
                              << QByteArray::fromStdString(c.pageName);
    }
}

// The table corvella-convert is checked against too. The title box shows the title as well as
// it can; the page gets the title's bytes exactly when the box was left as the click set it.
void TestMainFileChooser::sharedNameCasesGiveTitleAndPage() {
    QFETCH(QByteArray, fileName);
    QFETCH(QByteArray, titleBytes);
    QFETCH(QByteArray, pageName);

    const std::string quizPath = harness_->folderBytes() + '/' + fileName.toStdString();
    QCOMPARE(corvella::WriteSampleQuiz(quizPath).kind, corvella::SampleQuizOutcome::Kind::Written);
    harness_->open();
    if (!fileName.endsWith(".txt")) harness_->click(harness_->controls().Option2->button(1));
    harness_->clickFile(QFile::decodeName(fileName));

    const QString shownTitle = QFile::decodeName(titleBytes);
    QCOMPARE(title(), shownTitle);
    QCOMPARE(doitCaption(), "Click here to create: " + shownTitle + ".HTML");
    const std::string pagePath = harness_->folderBytes() + '/' + pageName.toStdString();
    QCOMPARE(harness_->state.TargetPath, pagePath);

    harness_->click(harness_->controls().Doit);
    QTRY_VERIFY(!harness_->windowAlive());
    const QByteArray page = MainWindowHarness::readNamed(pagePath);
    QVERIFY(page.contains("<TITLE>" + titleBytes + "</TITLE>\r\n"));
    QVERIFY(page.contains("<CENTER><H1><U>" + titleBytes + "</U></H1></CENTER><P>\r\n"));
}

// Two Latin-1 names that differ only in the byte shown as U+FFFD look alike in the list; each
// entry still stands for its own file, also when the list re-reads its folder.
void TestMainFileChooser::lookAlikeNamesKeepTheirOwnBytes() {
    harness_->writeNamed("caf\xe8.txt", "Q\r\n");
    harness_->writeNamed("caf\xe9.txt", "Q\r\n");
    harness_->open();
    const QString shown = QStringLiteral("caf\ufffd.txt");
    QCOMPARE(file1()->fileNames(), (QStringList{shown, shown}));
    const std::string folder = harness_->folderBytes() + QDir::separator().toLatin1();

    std::set<std::string> clicked;
    for (int row : {0, 1}) {
        harness_->clickFileAt(row);
        QVERIFY(std::filesystem::is_regular_file(harness_->state.SourcePath));
        clicked.insert(harness_->state.SourcePath);
    }
    QCOMPARE(clicked, (std::set<std::string>{folder + "caf\xe8.txt", folder + "caf\xe9.txt"}));

    const std::string chosen = harness_->state.SourcePath;  // the entry in row 1
    harness_->write("arrived.txt", "Q\r\n");
    QTRY_COMPARE(file1()->fileNames().size(), 3);
    const QModelIndexList selected = file1()->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    harness_->clickFileAt(selected.first().row());
    QCOMPARE(harness_->state.SourcePath, chosen);
}

// No file of our own can be put at the file-system root, so the root row runs on the derivation
// the click handler uses, with the root as the file list reports it.
void TestMainFileChooser::rootFolderGetsNoSecondSeparator() {
    const QString root = Native(QDir::rootPath());
    QVERIFY(root.endsWith(QDir::separator()));
    const std::string rootBytes = QFile::encodeName(root).toStdString();
    const corvella::SourceSelection selection =
        corvella::DeriveSourceSelection(rootBytes, "unit.2.txt");
    QCOMPARE(selection.transformedFileName, QStringLiteral("unit"));
    QCOMPARE(selection.doitCaption, QStringLiteral("Click here to create: UNIT.HTML"));
    QCOMPARE(selection.title, QStringLiteral("UNIT"));
    QCOMPARE(selection.sourcePath, rootBytes + "unit.2.txt");
    QCOMPARE(selection.targetPath, rootBytes + "unit.html");

    auto* list = new corvella::FileList;
    list->setFolder(QDir::rootPath());
    QCOMPARE(list->folder(), root);
    QCOMPARE(list->folderBytes(), rootBytes);
    delete list;
}

void TestMainFileChooser::secondClickReplacesTheFirst() {
    harness_->write("first.txt", "Q\r\n");
    harness_->write("Second.Quiz.txt", "Q\r\n");
    harness_->open();
    harness_->clickFile("first.txt");
    harness_->clickFile("Second.Quiz.txt");
    const QString folder = Native(harness_->folder());
    QCOMPARE(harness_->window()->TransformedFileName(), QStringLiteral("Second"));
    QCOMPARE(doitCaption(), QStringLiteral("Click here to create: SECOND.HTML"));
    QCOMPARE(title(), QStringLiteral("SECOND"));
    QCOMPARE(QString::fromStdString(harness_->state.SourcePath),
             folder + QDir::separator() + "Second.Quiz.txt");
    QCOMPARE(QString::fromStdString(harness_->state.TargetPath),
             folder + QDir::separator() + "second.html");
}

void TestMainFileChooser::titleTypedBeforeTheClickIsReplacedAndAfterItStays() {
    harness_->write("quiz-eg.txt", "Q\r\n");
    harness_->write("other.txt", "Q\r\n");
    harness_->open();
    QLineEdit* text1 = harness_->controls().Text1;
    text1->selectAll();
    QTest::keyClicks(text1, "Typed early");
    QCOMPARE(title(), QStringLiteral("Typed early"));
    harness_->clickFile("quiz-eg.txt");
    QCOMPARE(title(), QStringLiteral("QUIZ-EG"));

    text1->selectAll();
    QTest::keyClicks(text1, "  My Quiz ");
    harness_->click(harness_->controls().Option2->button(1));
    harness_->click(harness_->controls().BGRedUp);
    QCOMPARE(title(), QStringLiteral("  My Quiz "));
}

void TestMainFileChooser::arrowKeysChooseFilesToo() {
    harness_->write("a.txt", "Q\r\n");
    harness_->write("b.txt", "Q\r\n");
    harness_->open();
    file1()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(file1()->hasFocus());
    QTest::keyClick(file1(), Qt::Key_Down);
    QCOMPARE(title(), QStringLiteral("A"));
    QTest::keyClick(file1(), Qt::Key_Down);
    QCOMPARE(title(), QStringLiteral("B"));
    QCOMPARE(file1()->fileName(), QStringLiteral("b.txt"));
    QTest::keyClick(file1(), Qt::Key_Up);
    QCOMPARE(title(), QStringLiteral("A"));
}

// A folder of one quiz: the cursor is on it as soon as the list has the focus, and no arrow can
// move it, so only Space or Enter can choose it; pressed again after the title was typed over,
// the key chooses it anew, as a second click does.
void TestMainFileChooser::spaceAndEnterChooseTheFileUnderTheCursor_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TestMainFileChooser::spaceAndEnterChooseTheFileUnderTheCursor() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    harness_->write("only.txt", "Q\r\n");
    harness_->open();
    auto* doit = qobject_cast<corvella::FaceButton*>(harness_->controls().Doit);
    harness_->controls().Option2->button(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the pattern's next stop
    QTRY_VERIFY(file1()->hasFocus());

    QTest::keyClick(file1(), Qt::Key(key), modifiers);
    QCOMPARE(title(), QStringLiteral("ONLY"));
    QCOMPARE(file1()->fileName(), QStringLiteral("only.txt"));
    QVERIFY(doit->isEnabled());
    QCOMPARE(doit->text(), QStringLiteral("Click here to create: ONLY.HTML"));
    QCOMPARE(QString::fromStdString(harness_->state.SourcePath),
             QDir(harness_->folder()).filePath("only.txt"));

    harness_->controls().Text1->setText("Typed over");
    QTest::keyClick(file1(), Qt::Key(key), modifiers);
    QCOMPARE(title(), QStringLiteral("ONLY"));
}

void TestMainFileChooser::patternSwitchListsAndHidesWithoutChangingTheChoice() {
    harness_->write("quiz.txt", "Q\r\n");
    harness_->write("page.html", "<HTML>");
    harness_->write("README", "read me");
    harness_->open();
    QCOMPARE(file1()->fileNames(), QStringList{"quiz.txt"});
    harness_->clickFile("quiz.txt");

    harness_->click(harness_->controls().Option2->button(1));
    QCOMPARE(file1()->fileNames(), (QStringList{"page.html", "quiz.txt", "README"}));
    QCOMPARE(file1()->fileName(), QStringLiteral("quiz.txt"));

    harness_->click(harness_->controls().Option2->button(0));
    QCOMPARE(file1()->fileNames(), QStringList{"quiz.txt"});
    QCOMPARE(title(), QStringLiteral("QUIZ"));
    QCOMPARE(doitCaption(), QStringLiteral("Click here to create: QUIZ.HTML"));
    QCOMPARE(QString::fromStdString(harness_->state.SourcePath),
             Native(harness_->folder()) + QDir::separator() + "quiz.txt");
}

void TestMainFileChooser::listsCaseInsensitivelyWithHiddenFilesAndNoFolders() {
    for (const char* name : {"b.TXT", "A.txt", ".hidden.txt", "c.Txt", "notes.txt.bak"}) {
        harness_->write(name, "Q\r\n");
    }
    QDir(harness_->folder()).mkdir("folder.txt");
    harness_->open();
    QCOMPARE(file1()->fileNames(), (QStringList{".hidden.txt", "A.txt", "b.TXT", "c.Txt"}));
}

void TestMainFileChooser::fileListFollowsItsFolder() {
    harness_->write("kept.txt", "Q\r\n");
    harness_->write("gone.txt", "Q\r\n");
    harness_->open();
    harness_->clickFile("kept.txt");
    QSignalSpy clicks(file1(), &corvella::FileList::fileClicked);

    harness_->write("arrived.txt", "Q\r\n");
    QTRY_COMPARE(file1()->fileNames(), (QStringList{"arrived.txt", "gone.txt", "kept.txt"}));
    QCOMPARE(file1()->fileName(), QStringLiteral("kept.txt"));

    QVERIFY(QFile::remove(harness_->folder() + "/gone.txt"));
    QTRY_COMPARE(file1()->fileNames(), (QStringList{"arrived.txt", "kept.txt"}));
    QCOMPARE(file1()->fileName(), QStringLiteral("kept.txt"));

    QVERIFY(QFile::remove(harness_->folder() + "/kept.txt"));
    QTRY_COMPARE(file1()->fileNames(), QStringList{"arrived.txt"});
    QVERIFY(file1()->fileName().isEmpty());
    // Changes on disk are no clicks: the choice made by the user stays in force.
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(title(), QStringLiteral("KEPT"));
}

void TestMainFileChooser::folderListFollowsItsFolder() {
    harness_->write("kept/a.txt", "Q\r\n");
    harness_->write("gone/b.txt", "Q\r\n");
    harness_->open();
    auto* dir1 = harness_->controls().Dir1;
    auto subfolders = [dir1] {
        QStringList names;
        for (int row = 0; row < dir1->count(); ++row) names << dir1->item(row)->text();
        return names.mid(names.indexOf(QDir(QDir::currentPath()).dirName()) + 1);
    };
    QCOMPARE(subfolders(), (QStringList{"gone", "kept"}));
    QListWidgetItem* kept = dir1->findItems("kept", Qt::MatchExactly).value(0);
    QTest::mouseClick(dir1->viewport(), Qt::LeftButton, {}, dir1->visualItemRect(kept).center());
    QSignalSpy moved(dir1, &corvella::DirList::pathChanged);

    QVERIFY(QDir(harness_->folder()).mkdir("arrived"));
    QTRY_COMPARE(subfolders(), (QStringList{"arrived", "gone", "kept"}));
    QVERIFY(QDir(harness_->folder() + "/gone").removeRecursively());
    QTRY_COMPARE(subfolders(), (QStringList{"arrived", "kept"}));
    // The folder the user selected stays selected, and the list stays where it was.
    QCOMPARE(dir1->chosenItem()->text(), QStringLiteral("kept"));
    QCOMPARE(dir1->path(), QDir::currentPath());
    QCOMPARE(moved.count(), 0);
}

// The start of a long name and its ".HTML" show; the tooltip is the page's whole path.
void TestMainFileChooser::longPageNameLosesItsMiddleOnTheConvertButton() {
    harness_->write("chapter-twelve-photosynthesis-review.txt", "Q\r\n");
    harness_->write("quiz-eg.txt", "Q\r\n");
    harness_->open();
    auto* doit = qobject_cast<corvella::FaceButton*>(harness_->controls().Doit);

    harness_->clickFile("chapter-twelve-photosynthesis-review.txt");
    const QStringList lines = doit->shownCaption().split(u'\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("Click here to create:"));
    QVERIFY2(lines[1].startsWith("CHAPTER-") && lines[1].endsWith(".HTML") &&
                 lines[1].contains(QChar(0x2026)),
             qPrintable(lines[1]));
    QVERIFY(doit->fontMetrics().horizontalAdvance(lines[1]) <= doit->width() - 4);
    QCOMPARE(doit->text(),
             QStringLiteral("Click here to create: CHAPTER-TWELVE-PHOTOSYNTHESIS-REVIEW.HTML"));
    QCOMPARE(doit->toolTip(),
             DoitTip(Native(harness_->folder() + "/chapter-twelve-photosynthesis-review.html")));

    harness_->clickFile("quiz-eg.txt");
    QCOMPARE(doit->shownCaption(), QStringLiteral("Click here to create:\nQUIZ-EG.HTML"));
    QCOMPARE(doit->toolTip(), DoitTip(Native(harness_->folder() + "/quiz-eg.html")));
}

// A tooltip as wide as a long path would run off the screen; it wraps instead, whole.
void TestMainFileChooser::longPathTooltipWrapsWithinTheScreen() {
    const QString folder = harness_->folder() + "/";
    const QString quizName = QString(190 - folder.size(), u'q') + ".txt";
    harness_->write(quizName, "Q\r\n");
    harness_->open();
    auto* doit = qobject_cast<corvella::FaceButton*>(harness_->controls().Doit);
    harness_->clickFile(quizName);
    const QString page = Native(folder + QString(quizName).replace(".txt", ".html"));
    QCOMPARE(page.size(), 195);
    QCOMPARE(doit->toolTip(), DoitTip(page));

    // Hovered at the right edge of the screen.
    const QRect screen = doit->screen()->geometry();
    const QPoint hoveredAt(screen.right() - 20, screen.center().y());
    QHelpEvent hover(QEvent::ToolTip, doit->mapFromGlobal(hoveredAt), hoveredAt);
    QCoreApplication::sendEvent(doit, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QWidget* tip = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) tip = widget;
    }
    QVERIFY(tip != nullptr);
    QVERIFY2(screen.contains(tip->frameGeometry()),
             qPrintable(QStringLiteral("%1 px wide at %2 on a screen %3 px wide")
                            .arg(tip->width())
                            .arg(tip->x())
                            .arg(screen.width())));
    QCOMPARE(ShownToolTip(), DoitTip(page));
    QVERIFY(tip->height() > 2 * tip->fontMetrics().height());  // on several lines
}

// The end of a mount point is what tells drives apart; it stays in sight.
void TestMainFileChooser::longDriveRootLosesItsMiddle() {
    harness_->open();
    auto* drive1 = harness_->controls().Drive1;
    const QString longRoot = "/media/teacher/SCIENCE-DEPARTMENT-STICK-2024";
    drive1->setDrives({"/", longRoot});
    drive1->setCurrentIndex(1);
    const QString shown = drive1->shownDrive();
    QVERIFY2(shown.startsWith("/media") && shown.endsWith("2024") && shown.contains(QChar(0x2026)),
             qPrintable(shown));
    QCOMPARE(drive1->toolTip(), longRoot);
    QCOMPARE(drive1->itemData(1, Qt::ToolTipRole).toString(), longRoot);
    drive1->setCurrentIndex(0);
    QCOMPARE(drive1->shownDrive(), QStringLiteral("/"));
}

void TestMainFileChooser::pageNameOfManyWordsKeepsBothEndsOfTheCaption() {
    const QString name = "a review of the causes and the consequences of the french revolution.txt";
    harness_->write(name, "Q\r\n");
    harness_->open();
    auto* doit = qobject_cast<corvella::FaceButton*>(harness_->controls().Doit);
    harness_->clickFile(name);
    const QStringList lines = doit->shownCaption().split(u'\n');
    QVERIFY2(lines.size() * doit->fontMetrics().lineSpacing() <= doit->height() - 4,
             qPrintable(doit->shownCaption()));
    QVERIFY2(lines.first().startsWith("Click here to create:"), qPrintable(lines.first()));
    QVERIFY2(lines.last().endsWith("ION.HTML") && lines.last().contains(QChar(0x2026)),
             qPrintable(lines.last()));
}

// The title is the start of the name; a box showing only its end hides which quiz it is.
void TestMainFileChooser::longTitleShowsItsStart() {
    harness_->write("chapter-twelve-photosynthesis-review-for-the-final-exam.txt", "Q\r\n");
    harness_->open();
    harness_->clickFile("chapter-twelve-photosynthesis-review-for-the-final-exam.txt");
    QLineEdit* box = harness_->controls().Text1;
    QCOMPARE(box->text(),
             QStringLiteral("CHAPTER-TWELVE-PHOTOSYNTHESIS-REVIEW-FOR-THE-FINAL-EXAM"));
    QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) > box->width());
    box->grab();  // the box scrolls its text into place as it paints
    const QPoint leftEdge(box->contentsRect().left() + 3, box->height() / 2);
    QVERIFY2(box->cursorPositionAt(leftEdge) <= 1,
             qPrintable(QString::number(box->cursorPositionAt(leftEdge))));
}

// Names that differ only near their end must not look the same in the list.
void TestMainFileChooser::longFileNamesAreToldApartInTheList_data() {
    QTest::addColumn<QString>("alsoListed");  // after the two, or nothing
    QTest::addColumn<int>("shortNames");      // more files after them, enough to scroll
    QTest::newRow("two long names") << QString() << 0;
    QTest::newRow("beside a name of 200 letters") << QString(200, u'z') + ".txt" << 0;
    QTest::newRow("beside a name of 200 letters, in a list that scrolls")
        << QString(200, u'z') + ".txt" << 12;
}

void TestMainFileChooser::longFileNamesAreToldApartInTheList() {
    QFETCH(QString, alsoListed);
    QFETCH(int, shortNames);
    const QString first = "chapter-twelve-photosynthesis-review-part-one.txt";
    const QString second = "chapter-twelve-photosynthesis-review-part-two.txt";
    harness_->write(first, "Q\r\n");
    harness_->write(second, "Q\r\n");
    if (!alsoListed.isEmpty()) harness_->write(alsoListed, "Q\r\n");
    for (int i = 0; i < shortNames; ++i) harness_->write(QString("zz%1.txt").arg(i), "Q\r\n");
    harness_->open();
    corvella::FileList* list = file1();
    QCOMPARE(list->fileNames().mid(0, 2), (QStringList{first, second}));
    QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    QVERIFY(list->fontMetrics().horizontalAdvance(first) > list->viewport()->width());

    const QImage shown = list->viewport()->grab().toImage();
    const QRect firstRow = list->visualRect(list->model()->index(0, 0));
    const QRect secondRow = list->visualRect(list->model()->index(1, 0));
    QVERIFY(shown.copy(firstRow) != shown.copy(secondRow));

    // The whole name is one hover away.
    QHelpEvent hover(QEvent::ToolTip, secondRow.center(),
                     list->viewport()->mapToGlobal(secondRow.center()));
    QCoreApplication::sendEvent(list->viewport(), &hover);
    QTRY_COMPARE(ShownToolTip(), second);
}

void TestMainFileChooser::dirListOpensOnDoubleClickOrEnterOnly() {
    harness_->write("inner/deeper/deep.txt", "Q\r\n");
    harness_->write("inner/in.txt", "Q\r\n");
    harness_->open();
    auto* dir1 = harness_->controls().Dir1;
    const QString here = QDir::currentPath();

    // A single click only selects.
    QListWidgetItem* inner = dir1->findItems("inner", Qt::MatchExactly).value(0);
    QVERIFY(inner != nullptr);
    QTest::mouseClick(dir1->viewport(), Qt::LeftButton, {}, dir1->visualItemRect(inner).center());
    QCOMPARE(dir1->chosenItem(), inner);
    QCOMPARE(dir1->path(), here);
    QCOMPARE(file1()->folder(), Native(here));

    // Enter opens the selected folder, and the file list follows.
    QTest::keyClick(dir1, Qt::Key_Return);
    QCOMPARE(dir1->path(), here + "/inner");
    QCOMPARE(file1()->fileNames(), QStringList{"in.txt"});

    harness_->doubleClickFolder("deeper");
    QCOMPARE(file1()->folder(), Native(here + "/inner/deeper"));
    QCOMPARE(file1()->fileNames(), QStringList{"deep.txt"});

    // Double-clicking a folder of the chain above goes back up.
    harness_->doubleClickFolder(QDir(here).dirName());
    QCOMPARE(dir1->path(), here);
    QCOMPARE(file1()->folder(), Native(here));
}

void TestMainFileChooser::folderThatVanishedGivesAMessage() {
    harness_->write("old/quiz.txt", "Q\r\n");
    harness_->open();
    auto* dir1 = harness_->controls().Dir1;
    QVERIFY(QDir(harness_->folder() + "/old").removeRecursively());

    MessageBoxAnswerer answerer("FolderFailure",
                                [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
    harness_->doubleClickFolder("old");
    QTRY_VERIFY(answerer.answered());
    QVERIFY2(answerer.shownText().contains(Native(harness_->folder() + "/old")),
             qPrintable(answerer.shownText()));
    QCOMPARE(dir1->path(), QDir::currentPath());
    QVERIFY(harness_->windowAlive());
}

// Two folders stand in for two drives.
void TestMainFileChooser::driveChangeReturnsToTheFolderLastShownThere() {
    harness_->write("driveA/quizzes/a.txt", "Q\r\n");
    harness_->write("driveB/b.txt", "Q\r\n");
    harness_->write("driveB/sub/s.txt", "Q\r\n");
    const QString driveA = harness_->folder() + "/driveA";
    const QString driveB = harness_->folder() + "/driveB";
    QDir::setCurrent(driveA + "/quizzes");
    harness_->open();
    auto* drive1 = harness_->controls().Drive1;
    auto* dir1 = harness_->controls().Dir1;
    drive1->setDrives({driveA, driveB});
    // Browse on drive A first, so the window has seen the folder there.
    harness_->doubleClickFolder("driveA");
    harness_->doubleClickFolder("quizzes");
    QCOMPARE(drive1->drive(), driveA);

    drive1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(drive1, Qt::Key_Down);  // chooses the next drive
    QCOMPARE(drive1->drive(), driveB);
    QCOMPARE(dir1->path(), driveB);
    QCOMPARE(file1()->fileNames(), QStringList{"b.txt"});
    harness_->doubleClickFolder("sub");
    QCOMPARE(dir1->path(), driveB + "/sub");

    QTest::keyClick(drive1, Qt::Key_Up);
    QCOMPARE(dir1->path(), driveA + "/quizzes");
    QCOMPARE(file1()->fileNames(), QStringList{"a.txt"});
    QTest::keyClick(drive1, Qt::Key_Down);
    QCOMPARE(dir1->path(), driveB + "/sub");
    QCOMPARE(file1()->fileNames(), QStringList{"s.txt"});
}

void TestMainFileChooser::unreadableDriveGivesAMessageAndStays() {
    const QString missing = harness_->folder() + "/no-medium";
    harness_->write("quiz.txt", "Q\r\n");
    harness_->open();
    auto* drive1 = harness_->controls().Drive1;
    auto* dir1 = harness_->controls().Dir1;
    drive1->setDrives({harness_->folder(), missing});
    drive1->showDriveOf(dir1->path());

    MessageBoxAnswerer answerer("DriveFailure", [](QMessageBox& box) {
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    });
    drive1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(drive1, Qt::Key_Down);
    QTRY_VERIFY(answerer.answered());
    QVERIFY2(answerer.shownText().contains(Native(missing)), qPrintable(answerer.shownText()));
    QVERIFY2(answerer.shownText().contains("not a folder or no longer exists"),
             qPrintable(answerer.shownText()));
    QCOMPARE(dir1->path(), harness_->folder());
    QCOMPARE(drive1->drive(), harness_->folder());
    QCOMPARE(file1()->fileNames(), QStringList{"quiz.txt"});
}

QTEST_MAIN(TestMainFileChooser)
#include "tst_main_file_chooser.moc"
