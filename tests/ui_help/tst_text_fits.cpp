// Every label of the help windows shows all of its text: wrapped texts take no more lines than
// their box holds, and labels that size themselves are as large as their text. Every button's
// designed caption is drawn whole on its face, in all four windows.

#include <QLabel>
#include <QTest>
#include <memory>

#include "help_harness.h"
#include "ui/controls/face_button.h"
#include "ui/controls/wrapped_label.h"

using corvella::WindowId;
using corvella::WrappedLabel;
using corvella::testing::HelpHarness;

Q_DECLARE_METATYPE(WindowId)

class TestTextFits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { HelpHarness::prepareApplication(); }
    void init() { harness_ = std::make_unique<HelpHarness>(); }
    void cleanup() { harness_.reset(); }

    void everyLabelShowsAllItsText_data();
    void everyLabelShowsAllItsText();
    void longestExplanationFitsTheExplanationBox();
    void everyButtonCaptionIsDrawnWhole_data();
    void everyButtonCaptionIsDrawnWhole();

private:
    std::unique_ptr<HelpHarness> harness_;
};

void TestTextFits::everyLabelShowsAllItsText_data() {
    QTest::addColumn<WindowId>("window");
    QTest::newRow("welcome window") << WindowId::Splash;
    QTest::newRow("instructions window") << WindowId::Instructions;
}

void TestTextFits::everyLabelShowsAllItsText() {
    QFETCH(WindowId, window);
    QWidget* shown = harness_->open(window);
    const QList<QLabel*> labels = shown->findChildren<QLabel*>();
    QVERIFY(!labels.isEmpty());
    for (QLabel* label : labels) {
        if (label->text().isEmpty()) continue;  // a picture box
        const QByteArray name = label->objectName().toLatin1();
        if (auto* wrapped = qobject_cast<WrappedLabel*>(label)) {
            QVERIFY2(wrapped->textHeight() <= wrapped->contentsRect().height(), name);
        } else {
            QVERIFY2(label->size() == label->sizeHint(), name);
        }
    }
}

void TestTextFits::longestExplanationFitsTheExplanationBox() {
    harness_->open(WindowId::Instructions);
    auto* box = qobject_cast<WrappedLabel*>(harness_->instructions().Label2);
    QVERIFY(box != nullptr);
    for (QPushButton* button : corvella::LineButtons(harness_->instructions())) {
        harness_->click(button);
        QVERIFY2(box->textHeight() <= box->contentsRect().height(),
                 qPrintable(button->objectName()));
    }
}

void TestTextFits::everyButtonCaptionIsDrawnWhole_data() {
    QTest::addColumn<WindowId>("window");
    QTest::newRow("welcome window") << WindowId::Splash;
    QTest::newRow("instructions window") << WindowId::Instructions;
    QTest::newRow("example window") << WindowId::Example;
    QTest::newRow("main window") << WindowId::Main;
}

void TestTextFits::everyButtonCaptionIsDrawnWhole() {
    QFETCH(WindowId, window);
    QWidget* shown = harness_->open(window);
    const QList<corvella::FaceButton*> buttons = shown->findChildren<corvella::FaceButton*>();
    QVERIFY(!buttons.isEmpty());
    for (corvella::FaceButton* button : buttons) {
        const QString drawn = button->shownCaption();
        const QByteArray name = (button->objectName() + ": " + drawn).toUtf8();
        QVERIFY2(QString(drawn).replace(u'\n', u' ') == button->text(), name);
        const int lines = static_cast<int>(drawn.count(u'\n')) + 1;
        QVERIFY2(lines * button->fontMetrics().lineSpacing() <= button->height(), name);
    }
}

QTEST_MAIN(TestTextFits)
#include "tst_text_fits.moc"
