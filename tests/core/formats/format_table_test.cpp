#include "quiz/formats/format_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace corvella {
namespace {

// Two rows of one command-line name would make it pick the wrong format, and two rows of one
// extension would let one output overwrite another; only the styles of the page share the
// page's NAME.html, so that the teacher hands out one page in the chosen style.
TEST(FormatTable, GivesEachFormatOneRowOfItsOwnNameAndExtension) {
    std::set<std::string_view> names;
    std::set<std::string_view> styles;
    std::set<std::string_view> extensions;
    for (const FormatRow& row : FormatTable()) {
        EXPECT_EQ(&RowOf(row.format), &row) << row.name << row.style << " has a row of its own";
        EXPECT_FALSE(row.name.empty() && row.style.empty()) << "a row the command line cannot name";
        if (!row.name.empty()) {
            EXPECT_TRUE(names.insert(row.name).second) << row.name;
        }
        if (!row.style.empty()) {
            EXPECT_TRUE(styles.insert(row.style).second) << row.style;
            EXPECT_EQ(row.extension, RowOf(Format::Page).extension) << row.style;
        } else if (row.write) {
            EXPECT_TRUE(extensions.insert(row.extension).second) << row.extension;
        }
    }
}

// The window's menu of outputs is made from the labels; two alike would hide one output.
TEST(FormatTable, LabelsEveryOutputTheWindowOffersOnce) {
    std::set<std::string_view> labels;
    for (const FormatRow& row : FormatTable()) {
        if (row.menuLabel.empty()) continue;
        EXPECT_TRUE(row.write) << row.menuLabel << " is offered but never written";
        EXPECT_TRUE(labels.insert(row.menuLabel).second) << row.menuLabel;
    }
    EXPECT_EQ(RowOf(Format::Page).menuLabel, "Convert to the classic page");
    EXPECT_EQ(RowOf(Format::AccessiblePage).menuLabel,
              "Convert to an accessible page (phones, screen readers)");
}

TEST(FormatTable, NamesTheFilesOfEveryFormatItReadsOrWrites) {
    for (const FormatRow& row : FormatTable()) {
        EXPECT_TRUE(row.read || row.write) << row.name << " is neither read nor written";
        if (row.read) {
            EXPECT_FALSE(row.sourceKind.empty()) << row.name;
        }
        if (row.write) {
            EXPECT_FALSE(row.fileKind.empty()) << row.name;
            EXPECT_FALSE(row.sentenceName.empty()) << row.name;
            EXPECT_EQ(row.extension.substr(0, 1), ".") << row.name;
        }
    }
}

}  // namespace
}  // namespace corvella
