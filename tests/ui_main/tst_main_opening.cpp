// The conversion window as it opens: the state of every control, the window's frame, where the
// controls lie, the coloured button faces, and the keyboard order.

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include "main_window_harness.h"
#include "ui/controls/dir_list.h"
#include "ui/controls/drive_list.h"
#include "ui/controls/face_button.h"
#include "ui/controls/file_list.h"
#include "ui/controls/focus_ring.h"
#include "ui/controls/wrapped_label.h"
#include "ui/fonts.h"

using corvella::MainWindowControls;
using corvella::testing::ControlOf;
using corvella::testing::MainControl;
using corvella::testing::MainWindowHarness;
using corvella::testing::OptionOf;
using Controls = MainWindowControls;

class TestMainOpening : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvella::RegisterFontSubstitutes(); }
    void init() { harness_ = std::make_unique<MainWindowHarness>(); }
    void cleanup() { harness_.reset(); }

    void opensWithTheLayoutState();
    void opensOnTheWorkingDirectory();
    void opensOnAWorkingDirectoryNamedInLatin1();
    void hasAFixedFrameWithoutCloseBox();
    void placesControlsInTheirContainers();
    void tabFromExitGoesToDrive1ThenDir1ThenBGBlueUp();
    void tabCycleSkipsPreviewBoxesAndDisabledControls();
    void doitCannotBePressedBeforeAFileIsChosen();
    void exitClosesAndDestroysTheWindow();
    void colouredFacesInEveryStyle_data();
    void colouredFacesInEveryStyle();
    void buttonEdgeIsRaisedAndSinksWhilePressed();
    void enterPressesTheFocusedButton();
    void narrowCaptionsAreDrawnWhole();
    void disabledLetteringIsDarkerThanTheFace_data();
    void disabledLetteringIsDarkerThanTheFace();
    void disabledCaptionIsEngraved();
    void controlShowsItsBackground_data();
    void controlShowsItsBackground();
    void garamondDigitsStandAsTallAsCapitals_data();
    void garamondDigitsStandAsTallAsCapitals();

private:
    std::unique_ptr<MainWindowHarness> harness_;
};

void TestMainOpening::opensWithTheLayoutState() {
    harness_->open();
    const QPalette standard = QApplication::palette();

    const MainWindowControls& controls = harness_->controls();
    auto* doit = controls.Doit;
    QVERIFY(!doit->isEnabled());
    QCOMPARE(doit->text(), QStringLiteral("Select file to convert above."));
    QCOMPARE(harness_->controls().Text1->text(), QStringLiteral("FILENAME"));
    for (QLineEdit* box : {controls.BGRed, controls.BGGreen, controls.BGBlue}) {
        QCOMPARE(box->text(), QStringLiteral("FF"));
    }
    for (QLineEdit* box : {controls.TxtRed, controls.TxtGreen, controls.TxtBlue}) {
        QCOMPARE(box->text(), QStringLiteral("00"));
    }
    // No colour is painted at opening: the preview shows the platform's text-box colours.
    for (QLineEdit* box : {controls.Text2, controls.Text3, controls.Text4}) {
        QCOMPARE(box->palette().color(QPalette::Base),
                 standard.color(QPalette::Active, QPalette::Base));
    }
    for (QLineEdit* box : {controls.Text3, controls.Text4}) {
        QCOMPARE(box->palette().color(QPalette::Text),
                 standard.color(QPalette::Active, QPalette::Text));
        QCOMPARE(box->text(), QStringLiteral("TEXT"));
    }
    QVERIFY(harness_->controls().Option1->button(0)->isChecked());
    QVERIFY(!harness_->controls().Option1->button(1)->isChecked());
    QVERIFY(!harness_->controls().Option1->button(2)->isChecked());
    QVERIFY(harness_->controls().Option2->button(0)->isChecked());
    QVERIFY(!harness_->controls().Option2->button(1)->isChecked());
    QCOMPARE(harness_->controls().File1->pattern(), QStringLiteral("*.txt"));
    QVERIFY(harness_->window()->TransformedFileName().isEmpty());
    QVERIFY(harness_->state.SourcePath.empty());
    QCOMPARE(harness_->state.TargetPath, std::string("quiz-eg.txt"));
}

void TestMainOpening::opensOnTheWorkingDirectory() {
    harness_->write("quiz-eg.txt", "Q\r\n1\r\nA\r\n");
    harness_->write("notes.md", "not a quiz");
    harness_->write("sub/inner.txt", "Q\r\n");
    harness_->open();

    const QString here = QDir::currentPath();
    QCOMPARE(harness_->controls().Dir1->path(), here);
    auto* file1 = harness_->controls().File1;
    QCOMPARE(file1->folder(), QDir::toNativeSeparators(here));
    QCOMPARE(file1->fileNames(), QStringList{"quiz-eg.txt"});
    auto* drive1 = harness_->controls().Drive1;
    QCOMPARE(drive1->drive(), drive1->driveOf(here));
    QVERIFY(!drive1->drive().isEmpty());

    // Dir1 shows the chain down to the working directory, then its subfolder.
    auto* dir1 = harness_->controls().Dir1;
    QCOMPARE(dir1->item(dir1->count() - 1)->text(), QStringLiteral("sub"));
    QCOMPARE(dir1->item(dir1->count() - 2)->text(), QDir(here).dirName());
    QCOMPARE(dir1->item(0)->text(), QDir::toNativeSeparators(QDir::rootPath()));
}

// Start-up writes the sample quiz into the working directory; the window must open there even
// when the folder's name is not valid UTF-8, and the sample must be the file a click names.
void TestMainOpening::opensOnAWorkingDirectoryNamedInLatin1() {
    const std::string here = harness_->folderBytes() + "/Le\xe7ons";
    harness_->writeNamed("Le\xe7ons/quiz-eg.txt", "Q\r\n1 1\r\nA\r\n");
    std::filesystem::current_path(here);
    harness_->open();

    auto* dir1 = harness_->controls().Dir1;
    QCOMPARE(dir1->pathBytes(), here);
    QCOMPARE(dir1->chosenItem()->text(), QStringLiteral("Le\ufffdons"));
    auto* file1 = harness_->controls().File1;
    QCOMPARE(file1->fileNames(), QStringList{"quiz-eg.txt"});
    harness_->clickFile("quiz-eg.txt");
    QCOMPARE(harness_->state.SourcePath, here + "/quiz-eg.txt");
    QCOMPARE(harness_->state.TargetPath, here + "/quiz-eg.html");
}

void TestMainOpening::hasAFixedFrameWithoutCloseBox() {
    corvella::FrmMain* window = harness_->open();
    QCOMPARE(window->objectName(), QStringLiteral("frmMain"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Corvella III"));
    QCOMPARE(window->size(), QSize(423, 450));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(window->palette().color(QPalette::Window), QColor("#00C0C0"));
}

// Controls of a frame are placed from the frame's corner, the rest from the window's.
void TestMainOpening::placesControlsInTheirContainers() {
    corvella::FrmMain* window = harness_->open();
    auto windowRect = [window](QWidget* widget) {
        return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    };
    QCOMPARE(windowRect(harness_->controls().File1), QRect(180, 69, 169, 58));
    QCOMPARE(harness_->controls().File1->parentWidget()->objectName(), QStringLiteral("Frame1"));
    QCOMPARE(windowRect(harness_->controls().Option1->button(2)), QRect(108, 353, 57, 17));
    QCOMPARE(windowRect(harness_->controls().Doit), QRect(176, 344, 241, 65));
    QCOMPARE(windowRect(harness_->controls().Text2), QRect(8, 224, 161, 113));
    // The preview word boxes lie on top of the swatch.
    QWidget* text2 = harness_->controls().Text2;
    QWidget* text3 = harness_->controls().Text3;
    QCOMPARE(window->childAt(text3->geometry().center()), text3);
    QVERIFY(text2->geometry().contains(text3->geometry()));
    // The version label lies on the header band.
    QWidget* label6 = harness_->controls().Label6;
    QCOMPARE(window->childAt(label6->geometry().center()), label6);
    // Each legend wraps into a column of four entries that fits its box.
    const MainWindowControls& controls = harness_->controls();
    const struct {
        QLabel* legend;
        QStringList entries;
    } legends[] = {{controls.Label10, {"A)", "B)", "C)", "D)"}},
                   {controls.Label11, {"1)", "2)", "3)", "4)"}},
                   {controls.Label12, {"--", "--", "--", "--"}}};
    for (const auto& legend : legends) {
        auto* label = qobject_cast<corvella::WrappedLabel*>(legend.legend);
        QVERIFY(label != nullptr);
        QStringList entries = label->wrappedLines();
        for (QString& entry : entries) entry = entry.trimmed();
        QCOMPARE(entries, legend.entries);
        QVERIFY2(label->textHeight() <= label->height(), qPrintable(label->objectName()));
    }
}

void TestMainOpening::tabFromExitGoesToDrive1ThenDir1ThenBGBlueUp() {
    harness_->open();
    QWidget* exitButton = harness_->controls().Exit;
    exitButton->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), exitButton);
    for (const char* next : {"Drive1", "Dir1", "BGBlueUp"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
}

// The whole Tab column, once round, from Exit back to Exit.
void TestMainOpening::tabCycleSkipsPreviewBoxesAndDisabledControls() {
    harness_->open();
    QWidget* exitButton = harness_->controls().Exit;
    exitButton->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), exitButton);

    const QStringList expected = {
        "Drive1",      "Dir1",      "BGBlueUp",   "BGBlueDown",   "BGRed",
        "BGGreen",     "BGBlue",    "TxtRedUp",   "TxtRedDown",   "TxtRed",
        "TxtGreen",    "TxtBlue",   "TxtGreenUp", "TxtGreenDown", "TxtBlueUp",
        "TxtBlueDown", "Text1",     "Option2(0)", "File1",        "Option1(0)",
        "BGRedUp",     "BGRedDown", "BGGreenUp",  "BGGreenDown",  "Exit"};
    QStringList visited;
    for (int press = 0; press < expected.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, expected);
}

void TestMainOpening::doitCannotBePressedBeforeAFileIsChosen() {
    harness_->write("quiz-eg.txt", "Q\r\n2 1\r\na\r\nb\r\n");
    harness_->open();
    harness_->click(harness_->controls().Doit);
    QVERIFY(harness_->window()->isVisible());  // a close would have hidden it at once
    QCOMPARE(QDir(harness_->folder()).entryList(QDir::Files), QStringList{"quiz-eg.txt"});
}

void TestMainOpening::exitClosesAndDestroysTheWindow() {
    harness_->open();
    harness_->click(harness_->controls().Exit);
    QTRY_VERIFY(!harness_->windowAlive());
}

void TestMainOpening::colouredFacesInEveryStyle_data() {
    QTest::addColumn<QString>("style");
    for (const QString& style : QStyleFactory::keys()) QTest::newRow(qPrintable(style)) << style;
}

void TestMainOpening::colouredFacesInEveryStyle() {
    QFETCH(QString, style);
    QStyle* previous = QApplication::style();
    const QString previousName = previous->name();
    QApplication::setStyle(style);
    harness_->open();
    const MainWindowControls& controls = harness_->controls();
    const struct {
        QPushButton* button;
        QColor face;
    } faces[] = {{controls.BGRedUp, QColor("#FF0000")},
                 {controls.BGGreenDown, QColor("#00FF00")},
                 {controls.TxtBlueUp, QColor("#0000FF")},
                 {controls.Doit, QColor("#008000")},
                 {controls.Exit, QColor("#C00000")}};
    for (const auto& face : faces) {
        const QImage image = face.button->grab().toImage();
        // Just inside the bevel, away from the caption.
        QCOMPARE(QColor(image.pixel(4, 4)), face.face);
        QCOMPARE(QColor(image.pixel(image.width() - 5, image.height() - 5)), face.face);
    }
    QApplication::setStyle(previousName);
}

// White and the face colour on the top and left, black and dark grey on the bottom and right;
// pressed, black and dark grey on the top and left, white and the face on the bottom and right.
void TestMainOpening::buttonEdgeIsRaisedAndSinksWhilePressed() {
    harness_->open();
    auto* button = harness_->controls().TxtGreenDown;
    const QColor face("#00FF00");
    const QColor white(Qt::white), black(Qt::black), grey(0x80, 0x80, 0x80);
    const struct {
        bool pressed;
        QColor outerTopLeft, innerTopLeft, innerBottomRight, outerBottomRight;
    } looks[] = {{false, white, face, grey, black}, {true, black, grey, face, white}};
    for (const auto& look : looks) {
        button->setDown(look.pressed);
        const QImage image = button->grab().toImage();
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        const QByteArray state = look.pressed ? "pressed" : "raised";
        QVERIFY2(QColor(image.pixel(0, 0)) == look.outerTopLeft, state);
        QVERIFY2(QColor(image.pixel(1, 1)) == look.innerTopLeft, state);
        QVERIFY2(QColor(image.pixel(right - 1, bottom - 1)) == look.innerBottomRight, state);
        QVERIFY2(QColor(image.pixel(right, bottom)) == look.outerBottomRight, state);
    }
}

// Return, Enter and Space each press the focused button once.
void TestMainOpening::enterPressesTheFocusedButton() {
    harness_->open();
    auto* up = harness_->controls().BGRedUp;
    up->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), up);
    QSignalSpy clicks(up, &QPushButton::clicked);
    QTest::keyClick(up, Qt::Key_Return);
    QTest::keyClick(up, Qt::Key_Enter);
    QTest::keyClick(up, Qt::Key_Space);
    QCOMPARE(clicks.count(), 3);
    QCOMPARE(harness_->controls().BGRed->text(), QStringLiteral("66"));  // FF, 00, 33, 66
}

// The "+" is wider than the face less its edges and margins; none of it may be cut off.
void TestMainOpening::narrowCaptionsAreDrawnWhole() {
    harness_->open();
    const MainWindowControls& controls = harness_->controls();
    for (QPushButton* button : {controls.BGRedUp, controls.TxtGreenUp, controls.BGBlueDown}) {
        const QImage image = button->grab().toImage();
        const QColor lettering = button->palette().color(QPalette::ButtonText);
        const QColor face = button->palette().color(QPalette::Button);
        // Nearer to the lettering than to the face: the glyph's own pixels and its smoothing.
        auto inked = [&](QColor pixel) {
            auto distance = [&pixel](const QColor& to) {
                return std::abs(pixel.red() - to.red()) + std::abs(pixel.green() - to.green()) +
                       std::abs(pixel.blue() - to.blue());
            };
            return distance(lettering) < distance(face);
        };
        int left = image.width(), right = -1;
        for (int y = 2; y < image.height() - 2; ++y) {
            for (int x = 2; x < image.width() - 2; ++x) {
                if (!inked(image.pixelColor(x, y))) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        const int drawn = right - left + 1;
        const int whole = QFontMetrics(button->font()).tightBoundingRect(button->text()).width();
        QVERIFY2(drawn >= whole - 1, qPrintable(QStringLiteral("%1: %2 of %3 pixels")
                                                    .arg(button->objectName())
                                                    .arg(drawn)
                                                    .arg(whole)));
    }
}

void TestMainOpening::disabledLetteringIsDarkerThanTheFace_data() {
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("lettering");
    QTest::newRow("button grey: the shadow grey") << QColor("#C0C0C0") << QColor("#808080");
    QTest::newRow("white") << QColor("#FFFFFF") << QColor("#808080");
    QTest::newRow("the convert button's green") << QColor("#008000") << QColor("#525252");
    QTest::newRow("black") << QColor("#000000") << QColor("#000000");
}

// Grey letters darker than the face, that read at least 3:1 on their white copy.
void TestMainOpening::disabledLetteringIsDarkerThanTheFace() {
    QFETCH(QColor, face);
    QFETCH(QColor, lettering);
    const QColor shown = corvella::DisabledCaptionColour(face);
    QCOMPARE(shown, lettering);
    const QColor white(Qt::white);
    QVERIFY(corvella::ContrastRatio(shown, white) >= 3.0);
    if (face != Qt::black) {
        QVERIFY(corvella::ContrastRatio(shown, white) > corvella::ContrastRatio(face, white));
    }
}

// The first instruction a user reads, engraved as disabled: dark letters over a white copy one
// pixel down and to the right, so that each letter's lower right edge is lit.
void TestMainOpening::disabledCaptionIsEngraved() {
    harness_->open();
    auto* doit = harness_->controls().Doit;
    QVERIFY(!doit->isEnabled());
    const QColor lettering = corvella::DisabledCaptionColour(QColor("#008000"));
    const QImage image = doit->grab().toImage();
    // Where a letter ends towards the lower right its white copy shows; towards the upper left,
    // seldom anything as light (only where a letter's copy shows inside another stroke).
    int letteringPixels = 0, lowerEdges = 0, litBelow = 0, litAbove = 0;
    for (int y = 1; y + 1 < image.height(); ++y) {
        for (int x = 1; x + 1 < image.width(); ++x) {
            if (image.pixelColor(x, y) != lettering) continue;
            ++letteringPixels;
            const QColor below = image.pixelColor(x + 1, y + 1);
            if (below != lettering) {
                ++lowerEdges;
                litBelow += qGray(below.rgb()) >= 0xC0;
            }
            litAbove += qGray(image.pixel(x - 1, y - 1)) >= 0xC0;
        }
    }
    QVERIFY2(letteringPixels >= 200, qPrintable(QString::number(letteringPixels)));
    QVERIFY2(litBelow * 3 >= lowerEdges && litBelow >= 5 * litAbove,
             qPrintable(QStringLiteral("%1 of %2 edges lit below, %3 above")
                            .arg(litBelow)
                            .arg(lowerEdges)
                            .arg(litAbove)));
}

void TestMainOpening::controlShowsItsBackground_data() {
    QTest::addColumn<MainControl>("control");
    QTest::addColumn<QColor>("colour");
    const QColor teal("#00C0C0");
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    QTest::newRow("header band") << ControlOf(&Controls::Label1) << QColor("#0000FF");
    QTest::newRow("transparent version on the band")
        << ControlOf(&Controls::Label6) << QColor("#0000FF");
    QTest::newRow("title caption, button face") << ControlOf(&Controls::Label7) << buttonFace;
    QTest::newRow("default-title note, button face") << ControlOf(&Controls::Label8) << buttonFace;
    QTest::newRow("pattern option") << OptionOf(&Controls::Option2, 1) << teal;
    QTest::newRow("letters option") << OptionOf(&Controls::Option1, 0) << teal;
    QTest::newRow("None option") << OptionOf(&Controls::Option1, 2) << teal;
    QTest::newRow("legend of no labels") << ControlOf(&Controls::Label12) << teal;
}

// The bottom right corner of each control holds neither text nor indicator, only its
// background.
void TestMainOpening::controlShowsItsBackground() {
    QFETCH(MainControl, control);
    QFETCH(QColor, colour);
    corvella::FrmMain* window = harness_->open();
    QWidget* target = control(harness_->controls());
    const QImage image = window->grab().toImage();
    // The header band runs past the window's right edge.
    const QRect shown = QRect(target->mapTo(window, QPoint()), target->size()) & window->rect();
    QCOMPARE(QColor(image.pixel(shown.bottomRight() - QPoint(1, 1))), colour);
}

void TestMainOpening::garamondDigitsStandAsTallAsCapitals_data() {
    QTest::addColumn<MainControl>("control");  // whose font is tested, or none for `font`
    QTest::addColumn<QFont>("font");
    QTest::newRow("number legend") << ControlOf(&Controls::Label11) << QFont();
    QTest::newRow("bold") << MainControl() << corvella::DesignFont("Garamond", 12, true);
    QTest::newRow("italic") << MainControl() << corvella::DesignFont("Garamond", 12, false, true);
    QTest::newRow("bold italic") << MainControl()
                                 << corvella::DesignFont("Garamond", 18, true, true);
}

// Old-style figures reach only to the height of a small letter, so "1)" reads "I)".
void TestMainOpening::garamondDigitsStandAsTallAsCapitals() {
    QFETCH(MainControl, control);
    QFETCH(QFont, font);
    if (control) {
        harness_->open();
        font = control(harness_->controls())->font();
    }
    const QFontMetricsF metrics(font);
    const qreal capital = metrics.tightBoundingRect(QStringLiteral("H")).height();
    for (const QChar digit : QStringLiteral("0123456789")) {
        const qreal height = metrics.tightBoundingRect(digit).height();
        QVERIFY2(height >= 0.9 * capital,
                 qPrintable(QStringLiteral("%1: %2 of %3").arg(digit).arg(height).arg(capital)));
    }
}

QTEST_MAIN(TestMainOpening)
#include "tst_main_opening.moc"
