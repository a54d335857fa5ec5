// The colour chooser of the conversion window: twelve buttons step six channels with wrapping,
// write the channel boxes and repaint the preview of their own group only.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "main_window_harness.h"
#include "ui/fonts.h"

using corvella::testing::MainWindowHarness;

class TestMainColorChooser : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvella::RegisterFontSubstitutes(); }
    void init() { harness_ = std::make_unique<MainWindowHarness>(); }
    void cleanup() { harness_.reset(); }

    void pressesStepChannelsAndRepaintTheirGroup_data();
    void pressesStepChannelsAndRepaintTheirGroup();
    void sixPressesComeBackToTheStart_data();
    void sixPressesComeBackToTheStart();
    void onlyThePreviewIsRepainted();

private:
    QString boxes(const char* red, const char* green, const char* blue) const {
        return harness_->box(red)->text() + harness_->box(green)->text() +
               harness_->box(blue)->text();
    }
    QColor base(const char* name) const {
        return harness_->box(name)->palette().color(QPalette::Base);
    }
    QColor lettering(const char* name) const {
        return harness_->box(name)->palette().color(QPalette::Text);
    }

    std::unique_ptr<MainWindowHarness> harness_;
};

void TestMainColorChooser::pressesStepChannelsAndRepaintTheirGroup_data() {
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("background");         // the three background boxes joined
    QTest::addColumn<QString>("text");               // the three text boxes joined
    QTest::addColumn<QString>("previewBackground");  // empty: never painted
    QTest::addColumn<QString>("previewText");

    QTest::newRow("background + wraps FF to 00") << QStringList{"BGRedUp"} << "00FFFF"
                                                 << "000000"
                                                 << "#00FFFF"
                                                 << "";
    QTest::newRow("background - goes FF to CC") << QStringList{"BGRedDown"} << "CCFFFF"
                                                << "000000"
                                                << "#CCFFFF"
                                                << "";
    QTest::newRow("text - wraps 00 to FF") << QStringList{"TxtGreenDown"} << "FFFFFF"
                                           << "00FF00"
                                           << ""
                                           << "#00FF00";
    QTest::newRow("text + goes 00 to 33") << QStringList{"TxtBlueUp"} << "FFFFFF"
                                          << "000033"
                                          << ""
                                          << "#000033";
    QTest::newRow("two - on each background channel give 99")
        << QStringList{"BGRedDown",   "BGRedDown",  "BGGreenDown",
                       "BGGreenDown", "BGBlueDown", "BGBlueDown"}
        << "999999"
        << "000000"
        << "#999999"
        << "";
    QTest::newRow("+ then - of one channel is no change")
        << QStringList{"TxtRedUp", "TxtRedDown"} << "FFFFFF"
        << "000000"
        << ""
        << "#000000";
    QTest::newRow("preview composed from all three channels")
        << QStringList{"BGBlueDown", "BGGreenUp", "TxtRedDown", "TxtBlueUp", "TxtBlueUp"}
        << "FF00CC"
        << "FF0066"
        << "#FF00CC"
        << "#FF0066";
}

void TestMainColorChooser::pressesStepChannelsAndRepaintTheirGroup() {
    QFETCH(QStringList, presses);
    QFETCH(QString, background);
    QFETCH(QString, text);
    QFETCH(QString, previewBackground);
    QFETCH(QString, previewText);

    harness_->open();
    const QPalette standard = QApplication::palette();
    for (const QString& button : presses) harness_->click(qPrintable(button));

    QCOMPARE(boxes("BGRed", "BGGreen", "BGBlue"), background);
    QCOMPARE(boxes("TxtRed", "TxtGreen", "TxtBlue"), text);
    const QColor expectedBase = previewBackground.isEmpty()
                                    ? standard.color(QPalette::Active, QPalette::Base)
                                    : QColor(previewBackground);
    const QColor expectedText = previewText.isEmpty()
                                    ? standard.color(QPalette::Active, QPalette::Text)
                                    : QColor(previewText);
    for (const char* swatch : {"Text2", "Text3", "Text4"}) QCOMPARE(base(swatch), expectedBase);
    for (const char* word : {"Text3", "Text4"}) QCOMPARE(lettering(word), expectedText);

    // The state carries the steps and values behind the boxes.
    const corvella::ConverterState& state = harness_->state;
    QCOMPARE(QColor(state.BGRedValue, state.BGGreenValue, state.BGBlueValue),
             QColor("#" + background));
    QCOMPARE(QColor(state.TxtRedValue, state.TxtGreenValue, state.TxtBlueValue),
             QColor("#" + text));
}

void TestMainColorChooser::sixPressesComeBackToTheStart_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("seen");  // the box after each press

    QTest::newRow("background up") << "BGGreenUp"
                                   << "BGGreen" << QStringList{"00", "33", "66", "99", "CC", "FF"};
    QTest::newRow("background down") << "BGBlueDown"
                                     << "BGBlue" << QStringList{"CC", "99", "66", "33", "00", "FF"};
    QTest::newRow("text up") << "TxtRedUp"
                             << "TxtRed" << QStringList{"33", "66", "99", "CC", "FF", "00"};
    QTest::newRow("text down") << "TxtBlueDown"
                               << "TxtBlue" << QStringList{"FF", "CC", "99", "66", "33", "00"};
}

void TestMainColorChooser::sixPressesComeBackToTheStart() {
    QFETCH(QString, button);
    QFETCH(QString, box);
    QFETCH(QStringList, seen);

    harness_->open();
    QStringList shown;
    for (int press = 0; press < 6; ++press) {
        harness_->click(qPrintable(button));
        shown.append(harness_->box(qPrintable(box))->text());
    }
    QCOMPARE(shown, seen);
}

// The channel boxes, the title box and the other controls keep their own colours.
void TestMainColorChooser::onlyThePreviewIsRepainted() {
    harness_->open();
    const QColor titleBase = base("Text1");
    const QColor channelBase = base("BGRed");
    const QColor channelText = lettering("BGRed");
    for (const char* button : {"BGRedUp", "BGGreenDown", "TxtRedUp", "TxtBlueDown"}) {
        harness_->click(button);
    }
    QCOMPARE(base("Text1"), titleBase);
    for (const char* channel : {"BGRed", "BGGreen", "BGBlue", "TxtRed", "TxtGreen", "TxtBlue"}) {
        QCOMPARE(base(channel), channelBase);
        QCOMPARE(lettering(channel), channelText);
    }
}

QTEST_MAIN(TestMainColorChooser)
#include "tst_main_color_chooser.moc"
