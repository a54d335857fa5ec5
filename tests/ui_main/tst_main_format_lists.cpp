// The window's menu and corvella-convert --help offer the same formats: every output and every
// reading the menu offers is one --help lists, and every reading --help lists is in the menu.

#include <QAction>
#include <QMenu>
#include <QTest>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "cli/command_line.h"
#include "main_window_harness.h"
#include "quiz/formats/format_table.h"
#include "ui/fonts.h"

namespace {

using corvella::FormatRow;
using corvella::FormatTable;
using corvella::testing::MainWindowHarness;

// "--to gift", "--from gift", "--style accessible": the formats of --help's list.
std::set<std::string> HelpFormats() {
    std::istringstream usage(corvella::UsageText());
    std::set<std::string> formats;
    std::string line;
    while (std::getline(usage, line) && line != "Formats:") {
    }
    while (std::getline(usage, line) && !line.empty()) {
        if (line.rfind("  --", 0) != 0) continue;
        std::istringstream words(line);
        std::string option, name;
        while (words >> option && option.rfind("--", 0) == 0 && words >> name) {
            if (name.back() == ',') name.pop_back();
            formats.insert(option + " " + name);
        }
    }
    return formats;
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The row whose output or reading the menu's `entry` offers, or nullptr.
const FormatRow* RowOffered(const QAction& entry, bool reading) {
    for (const FormatRow& row : FormatTable()) {
        if (Text(reading ? row.readLabel : row.menuLabel) == entry.text()) return &row;
    }
    return nullptr;
}

// How --help names what the menu's entry writes or reads.
std::string Spelling(const FormatRow& row, bool reading) {
    if (reading) return "--from " + std::string(row.name);
    return row.name.empty() ? "--style " + std::string(row.style) : "--to " + std::string(row.name);
}

}  // namespace

class TestMainFormatLists : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvella::RegisterFontSubstitutes(); }
    void menuOffersTheFormatsOfTheHelp();
};

void TestMainFormatLists::menuOffersTheFormatsOfTheHelp() {
    MainWindowHarness harness;
    harness.write("quiz.txt", "Which?\r\n2 1\r\na\r\nb\r\n");
    harness.open();
    harness.clickFile("quiz.txt");
    auto* menu = harness.window()->findChild<QMenu*>(QStringLiteral("OutputMenu"));
    QVERIFY(menu != nullptr);

    const std::set<std::string> help = HelpFormats();
    std::set<std::string> readInMenu;
    int outputs = 0;
    for (const QAction* entry : menu->actions()) {
        if (entry->isSeparator() || entry->menu() != nullptr) continue;
        // The checkable entries say how the file is read; the others write an output.
        const bool reading = entry->isCheckable();
        const FormatRow* row = RowOffered(*entry, reading);
        QVERIFY2(row != nullptr, qPrintable("an entry of no format: " + entry->text()));
        const std::string spelling = Spelling(*row, reading);
        QVERIFY2(help.count(spelling) == 1, spelling.c_str());
        if (reading) {
            readInMenu.insert(spelling);
        } else {
            ++outputs;
        }
    }
    QVERIFY(outputs > 1);
    std::set<std::string> readInHelp;
    for (const std::string& format : help) {
        if (format.rfind("--from ", 0) == 0) readInHelp.insert(format);
    }
    QCOMPARE(readInMenu, readInHelp);
}

QTEST_MAIN(TestMainFormatLists)
#include "tst_main_format_lists.moc"
