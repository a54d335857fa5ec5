#include "quiz/formats/format_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace corvella {
namespace {

// Two rows of one name or one extension would let one output overwrite another, or make a
// command-line name pick the wrong format.
TEST(FormatTable, GivesEachFormatOneRowOfItsOwnNameAndExtension) {
    std::set<std::string_view> names;
    std::set<std::string_view> extensions;
    for (const FormatRow& row : FormatTable()) {
        EXPECT_EQ(&RowOf(row.format), &row) << row.name << " has a row of its own";
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        if (row.write) {
            EXPECT_TRUE(extensions.insert(row.extension).second) << row.extension;
        }
    }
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
