// A window binds its controls by name and kind; a wrong name or kind must stop the window from
// being built, naming the control, instead of handing back a pointer that fails at a click.

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <stdexcept>

#include "ui/layout_builder.h"

using corvella::BuildWindow;
using corvella::BuiltControls;
using corvella::ControlKind;
using corvella::WindowLayout;

namespace {

const WindowLayout Layout = {
    "frmSmall",
    "Small",
    3000,
    1500,
    "#C0C0C0",
    {
        {"Label1", ControlKind::Label, nullptr, 0, 0, 1500, 300, "A label"},
        {"Command1", ControlKind::PushButton, nullptr, 0, 300, 1500, 300, "Go"},
        {"Option1(0)", ControlKind::OptionButton, nullptr, 0, 600, 1500, 300, "One"},
        {"Option1(1)", ControlKind::OptionButton, nullptr, 0, 900, 1500, 300, "Two"},
    }};

// The message of the exception `lookup` throws, or an empty string when it throws none.
template <typename Lookup>
QString FailureOf(Lookup lookup) {
    try {
        lookup();
    } catch (const std::logic_error& error) {
        return QString::fromLatin1(error.what());
    }
    return {};
}

}  // namespace

class TestLayoutLookup : public QObject {
    Q_OBJECT

private slots:
    void findsEachControlAsItsKind();
    void wrongNameOrKindThrowsNamingBoth_data();
    void wrongNameOrKindThrowsNamingBoth();
};

void TestLayoutLookup::findsEachControlAsItsKind() {
    QWidget window;
    const BuiltControls controls = BuildWindow(&window, Layout);
    QCOMPARE(window.objectName(), QStringLiteral("frmSmall"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Small"));
    QCOMPARE(controls.control<QLabel>("Label1")->text(), QStringLiteral("A label"));
    QCOMPARE(controls.control<QPushButton>("Command1")->text(), QStringLiteral("Go"));
    // A lookup by a more general kind finds the same control.
    QCOMPARE(controls.control<QWidget>("Command1"), controls.control<QPushButton>("Command1"));
    QButtonGroup* group = controls.group("Option1");
    QCOMPARE(group->button(1), controls.control<QRadioButton>("Option1(1)"));
}

void TestLayoutLookup::wrongNameOrKindThrowsNamingBoth_data() {
    QTest::addColumn<int>("lookup");
    QTest::addColumn<QString>("message");
    QTest::newRow("name not in the table") << 0 << "the layout has no QLabel named \"Label9\"";
    QTest::newRow("control of another kind") << 1 << "the layout has no QLineEdit named \"Label1\"";
    QTest::newRow("option group not in the table")
        << 2 << "the layout has no QButtonGroup named \"Option2\"";
    QTest::newRow("a button's name asked as a group")
        << 3 << "the layout has no QButtonGroup named \"Option1(0)\"";
}

void TestLayoutLookup::wrongNameOrKindThrowsNamingBoth() {
    QFETCH(int, lookup);
    QFETCH(QString, message);
    QWidget window;
    const BuiltControls controls = BuildWindow(&window, Layout);
    const QString failure = FailureOf([&] {
        switch (lookup) {
            case 0:
                controls.control<QLabel>("Label9");
                break;
            case 1:
                controls.control<QLineEdit>("Label1");
                break;
            case 2:
                controls.group("Option2");
                break;
            case 3:
                controls.group("Option1(0)");
                break;
        }
    });
    QCOMPARE(failure, message);
}

QTEST_MAIN(TestLayoutLookup)
#include "tst_layout_lookup.moc"
