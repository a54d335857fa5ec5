// The colour chooser of the conversion window: twelve buttons step six channels with wrapping,
// write the channel boxes and repaint the preview of their own group only.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "main_window_harness.h"
#include "ui/fonts.h"

using corvella::MainWindowControls;
using corvella::testing::MainBox;
using corvella::testing::MainButton;
using corvella::testing::MainButtons;
using corvella::testing::MainWindowHarness;
using Controls = MainWindowControls;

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
    QString boxes(MainBox red, MainBox green, MainBox blue) const {
        const MainWindowControls& controls = harness_->controls();
        return (controls.*red)->text() + (controls.*green)->text() + (controls.*blue)->text();
    }
    QColor base(MainBox box) const {
        return (harness_->controls().*box)->palette().color(QPalette::Base);
    }
    QColor lettering(MainBox box) const {
        return (harness_->controls().*box)->palette().color(QPalette::Text);
    }

    std::unique_ptr<MainWindowHarness> harness_;
};

void TestMainColorChooser::pressesStepChannelsAndRepaintTheirGroup_data() {
    QTest::addColumn<MainButtons>("presses");
    QTest::addColumn<QString>("background");         // the three background boxes joined
    QTest::addColumn<QString>("text");               // the three text boxes joined
    QTest::addColumn<QString>("previewBackground");  // empty: never painted
    QTest::addColumn<QString>("previewText");

    QTest::newRow("background + wraps FF to 00") << MainButtons{&Controls::BGRedUp} << "00FFFF"
                                                 << "000000"
                                                 << "#00FFFF"
                                                 << "";
    QTest::newRow("background - goes FF to CC") << MainButtons{&Controls::BGRedDown} << "CCFFFF"
                                                << "000000"
                                                << "#CCFFFF"
                                                << "";
    QTest::newRow("text - wraps 00 to FF") << MainButtons{&Controls::TxtGreenDown} << "FFFFFF"
                                           << "00FF00"
                                           << ""
                                           << "#00FF00";
    QTest::newRow("text + goes 00 to 33") << MainButtons{&Controls::TxtBlueUp} << "FFFFFF"
                                          << "000033"
                                          << ""
                                          << "#000033";
    QTest::newRow("two - on each background channel give 99")
        << MainButtons{&Controls::BGRedDown,   &Controls::BGRedDown,  &Controls::BGGreenDown,
                       &Controls::BGGreenDown, &Controls::BGBlueDown, &Controls::BGBlueDown}
        << "999999"
        << "000000"
        << "#999999"
        << "";
    QTest::newRow("+ then - of one channel is no change")
        << MainButtons{&Controls::TxtRedUp, &Controls::TxtRedDown} << "FFFFFF"
        << "000000"
        << ""
        << "#000000";
    QTest::newRow("preview composed from all three channels")
        << MainButtons{&Controls::BGBlueDown, &Controls::BGGreenUp, &Controls::TxtRedDown,
                       &Controls::TxtBlueUp, &Controls::TxtBlueUp}
        << "FF00CC"
        << "FF0066"
        << "#FF00CC"
        << "#FF0066";
}

void TestMainColorChooser::pressesStepChannelsAndRepaintTheirGroup() {
    QFETCH(MainButtons, presses);
    QFETCH(QString, background);
    QFETCH(QString, text);
    QFETCH(QString, previewBackground);
    QFETCH(QString, previewText);

    harness_->open();
    const QPalette standard = QApplication::palette();
    for (MainButton button : presses) harness_->click(harness_->controls().*button);

    QCOMPARE(boxes(&Controls::BGRed, &Controls::BGGreen, &Controls::BGBlue), background);
    QCOMPARE(boxes(&Controls::TxtRed, &Controls::TxtGreen, &Controls::TxtBlue), text);
    const QColor expectedBase = previewBackground.isEmpty()
                                    ? standard.color(QPalette::Active, QPalette::Base)
                                    : QColor(previewBackground);
    const QColor expectedText = previewText.isEmpty()
                                    ? standard.color(QPalette::Active, QPalette::Text)
                                    : QColor(previewText);
    for (MainBox swatch : {&Controls::Text2, &Controls::Text3, &Controls::Text4})
        QCOMPARE(base(swatch), expectedBase);
    for (MainBox word : {&Controls::Text3, &Controls::Text4})
        QCOMPARE(lettering(word), expectedText);

    // The state carries the steps and values behind the boxes.
    const corvella::ConverterState& state = harness_->state;
    QCOMPARE(QColor(state.BGRedValue, state.BGGreenValue, state.BGBlueValue),
             QColor("#" + background));
    QCOMPARE(QColor(state.TxtRedValue, state.TxtGreenValue, state.TxtBlueValue),
             QColor("#" + text));
}

void TestMainColorChooser::sixPressesComeBackToTheStart_data() {
    QTest::addColumn<MainButton>("button");
    QTest::addColumn<MainBox>("box");
    QTest::addColumn<QStringList>("seen");  // the box after each press

    QTest::newRow("background up") << &Controls::BGGreenUp << &Controls::BGGreen
                                   << QStringList{"00", "33", "66", "99", "CC", "FF"};
    QTest::newRow("background down") << &Controls::BGBlueDown << &Controls::BGBlue
                                     << QStringList{"CC", "99", "66", "33", "00", "FF"};
    QTest::newRow("text up") << &Controls::TxtRedUp << &Controls::TxtRed
                             << QStringList{"33", "66", "99", "CC", "FF", "00"};
    QTest::newRow("text down") << &Controls::TxtBlueDown << &Controls::TxtBlue
                               << QStringList{"FF", "CC", "99", "66", "33", "00"};
}

void TestMainColorChooser::sixPressesComeBackToTheStart() {
    QFETCH(MainButton, button);
    QFETCH(MainBox, box);
    QFETCH(QStringList, seen);

    harness_->open();
    QStringList shown;
    for (int press = 0; press < 6; ++press) {
        harness_->click(harness_->controls().*button);
        shown.append((harness_->controls().*box)->text());
    }
    QCOMPARE(shown, seen);
}

// The channel boxes, the title box and the other controls keep their own colours.
void TestMainColorChooser::onlyThePreviewIsRepainted() {
    harness_->open();
    const QColor titleBase = base(&Controls::Text1);
    const QColor channelBase = base(&Controls::BGRed);
    const QColor channelText = lettering(&Controls::BGRed);
    for (MainButton button : {&Controls::BGRedUp, &Controls::BGGreenDown, &Controls::TxtRedUp,
                              &Controls::TxtBlueDown}) {
        harness_->click(harness_->controls().*button);
    }
    QCOMPARE(base(&Controls::Text1), titleBase);
    for (MainBox channel : {&Controls::BGRed, &Controls::BGGreen, &Controls::BGBlue,
                            &Controls::TxtRed, &Controls::TxtGreen, &Controls::TxtBlue}) {
        QCOMPARE(base(channel), channelBase);
        QCOMPARE(lettering(channel), channelText);
    }
}

QTEST_MAIN(TestMainColorChooser)
#include "tst_main_color_chooser.moc"
