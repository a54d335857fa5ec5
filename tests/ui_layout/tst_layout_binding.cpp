// A window's layout table puts each control it makes into the window's member of the row, as
// the member's own kind, named as the row says, inside the container the row names, with the
// accessible name and description its description row gives.

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ui/layout_builder.h"

namespace corvella {
namespace {

struct Controls {
    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* Command1 = nullptr;
    QButtonGroup* Option1 = nullptr;
};

// clang-format off
constexpr ControlRow<Controls> Rows[] = {
    {CORVELLA_CONTROL(Label1), InWindow, 0, 0, 1500, 300, "A label"},
    {CORVELLA_CONTROL(Frame1), InWindow, 0, 300, 3000, 1200, "Frame"},
    {CORVELLA_CONTROL(Command1), &Controls::Frame1, 0, 300, 1500, 300, "Go"},
    {CORVELLA_OPTION(Option1, 1), &Controls::Frame1, 1500, 300, 1500, 300, "Two"},
    {CORVELLA_OPTION(Option1, 0), InWindow, 1500, 0, 1500, 300, "One"},
};
// clang-format on

constexpr ControlDescription<Controls> Described[] = {
    {CORVELLA_CONTROL(Command1), "Go on", "Goes on to the next step"},
    {CORVELLA_OPTION(Option1, 0), "First"},
    {CORVELLA_OPTION(Option1, 1), "Second"},
};

constexpr WindowLayout<Controls> Layout =
    CheckedLayout("frmSmall", "Small", 3000, 1500, "#C0C0C0", Rows, Described);

}  // namespace
}  // namespace corvella

using corvella::Controls;

class TestLayoutBinding : public QObject {
    Q_OBJECT

private slots:
    void bindsEachRowToItsMember();
};

void TestLayoutBinding::bindsEachRowToItsMember() {
    QWidget window;
    Controls controls;
    corvella::BuildWindow(&window, corvella::Layout, controls);
    QCOMPARE(window.objectName(), QStringLiteral("frmSmall"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Small"));

    QCOMPARE(controls.Label1->objectName(), QStringLiteral("Label1"));
    QCOMPARE(controls.Label1->text(), QStringLiteral("A label"));
    QCOMPARE(controls.Label1->parentWidget(), &window);
    QCOMPARE(controls.Command1->text(), QStringLiteral("Go"));
    QCOMPARE(controls.Command1->parentWidget(), controls.Frame1);

    // The group's buttons keep the indexes their rows give, whatever the order of the rows.
    QAbstractButton* one = controls.Option1->button(0);
    QAbstractButton* two = controls.Option1->button(1);
    QVERIFY(one != nullptr && two != nullptr);
    QCOMPARE(one->objectName(), QStringLiteral("Option1(0)"));
    QCOMPARE(one->text(), QStringLiteral("One"));
    QCOMPARE(two->objectName(), QStringLiteral("Option1(1)"));
    QCOMPARE(two->parentWidget(), controls.Frame1);
    QCOMPARE(controls.Option1->buttons().size(), 2);
    QVERIFY(qobject_cast<QRadioButton*>(one) != nullptr);

    // Each described control has its own name and description, an option button by its index.
    QCOMPARE(controls.Command1->accessibleName(), QStringLiteral("Go on"));
    QCOMPARE(controls.Command1->accessibleDescription(),
             QStringLiteral("Goes on to the next step"));
    QCOMPARE(one->accessibleName(), QStringLiteral("First"));
    QCOMPARE(two->accessibleName(), QStringLiteral("Second"));
    QCOMPARE(two->accessibleDescription(), QString());
    QCOMPARE(controls.Label1->accessibleName(), QString());
}

QTEST_MAIN(TestLayoutBinding)
#include "tst_layout_binding.moc"
