#include "quiz/model/page_names.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/page_name_cases.h"

namespace corvella {
namespace {

using cases::PageNameCase;

class PageNamesOfSharedCases : public testing::TestWithParam<PageNameCase> {};

TEST_P(PageNamesOfSharedCases, GiveTitleAndPageBesideTheQuiz) {
    const PageNameCase& c = GetParam();
    const PageNames names = DerivePageNames("/home/teacher/Quizzes", c.listedName);
    EXPECT_EQ(names.title, c.title);
    EXPECT_EQ(names.targetPath, "/home/teacher/Quizzes/" + c.pageName);
}

INSTANTIATE_TEST_SUITE_P(Names, PageNamesOfSharedCases, testing::ValuesIn(cases::PageNameCases()),
                         [](const testing::TestParamInfo<PageNameCase>& info) {
                             return std::string(info.param.name);
                         });

struct CaseMappingCase {
    const char* name;
    std::string listedName;
    std::string baseName;
    std::string title;
    std::string pageName;
};

void PrintTo(const CaseMappingCase& c, std::ostream* out) { *out << c.name; }

class PageNamesOfOddBytes : public testing::TestWithParam<CaseMappingCase> {};

// Whatever is not a whole, valid UTF-8 sequence passes through unchanged, and the letters on
// either side of it still change case.
TEST_P(PageNamesOfOddBytes, KeepWhatIsNotUtf8AndMapTheRest) {
    const CaseMappingCase& c = GetParam();
    const PageNames names = DerivePageNames("", c.listedName);
    EXPECT_EQ(names.baseName, c.baseName);
    EXPECT_EQ(names.title, c.title);
    EXPECT_EQ(names.targetPath, c.pageName);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, PageNamesOfOddBytes,
    testing::Values(
        CaseMappingCase{"sequence_cut_short_before_the_dot", "ab\xC3.txt", "ab\xC3", "AB\xC3",
                        "ab\xC3.html"},
        CaseMappingCase{"three_byte_sequence_cut_short", "x\xE2\x82y.txt", "x\xE2\x82y",
                        "X\xE2\x82Y", "x\xE2\x82y.html"},
        CaseMappingCase{"overlong_slash",
                        "a\xC0\xAF"
                        "b.txt",
                        "a\xC0\xAF"
                        "b",
                        "A\xC0\xAF"
                        "B",
                        "a\xC0\xAF"
                        "b.html"},
        CaseMappingCase{"encoded_surrogate", "q\xED\xA0\x80q.txt", "q\xED\xA0\x80q",
                        "Q\xED\xA0\x80Q", "q\xED\xA0\x80q.html"},
        CaseMappingCase{"lone_continuation_byte_then_a_letter", "\x80\xC3\xA9.txt", "\x80\xC3\xA9",
                        "\x80\xC3\x89", "\x80\xC3\xA9.html"},
        CaseMappingCase{"letter_outside_the_basic_plane", "\xF0\x90\x90\x80x.txt",
                        "\xF0\x90\x90\x80x", "\xF0\x90\x90\x80X", "\xF0\x90\x90\xA8x.html"},
        CaseMappingCase{"nul_byte_kept", std::string("a\0b.txt", 7), std::string("a\0b", 3),
                        std::string("A\0B", 3), std::string("a\0b.html", 8)},
        CaseMappingCase{"tab_is_not_trimmed", "\tTab.txt", "\tTab", "\tTAB", "\ttab.html"}),
    [](const testing::TestParamInfo<CaseMappingCase>& info) {
        return std::string(info.param.name);
    });

struct FolderCase {
    const char* name;
    std::string folder;
    std::string targetPath;
};

void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

class PageNamesInFolders : public testing::TestWithParam<FolderCase> {};

// The folder is kept byte for byte, spaces and case included, with one "/" before the page.
TEST_P(PageNamesInFolders, JoinThePageWithOneSeparator) {
    const FolderCase& c = GetParam();
    EXPECT_EQ(DerivePageNames(c.folder, "Unit.2.txt").targetPath, c.targetPath);
    EXPECT_EQ(PathInFolder(c.folder, "Unit.2.txt"),
              c.targetPath.substr(0, c.targetPath.size() - 9) + "Unit.2.txt");
}

INSTANTIATE_TEST_SUITE_P(
    Folders, PageNamesInFolders,
    testing::Values(FolderCase{"working_directory", "", "unit.html"},
                    FolderCase{"root", "/", "/unit.html"},
                    FolderCase{"folder_without_separator", "/Term ONE", "/Term ONE/unit.html"},
                    FolderCase{"folder_with_separator", "sub/", "sub/unit.html"},
                    FolderCase{"latin1_folder", "/Le\xE7ons", "/Le\xE7ons/unit.html"}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvella
