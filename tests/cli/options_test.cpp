// The options of corvella-convert: each one's effect on the page, and the usage errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/formats/format_table.h"
#include "support/files.h"
#include "support/process.h"
#include "support/reference_page.h"

namespace corvella::test {
namespace {

struct OptionCase {
    const char* name;
    std::vector<std::string> options;  // put before the one quiz file, quiz.txt
    std::string title = "QUIZ";
    std::string backgroundCode = "FFFFFF";
    std::string textCode = "000000";
    AnswerLabelStyle labels = AnswerLabelStyle::Letters;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const OptionCase& c, std::ostream* out) { *out << c.name; }

class PageOption : public testing::TestWithParam<OptionCase> {};

TEST_P(PageOption, WritesThePageTheWindowWritesWithTheSameChoice) {
    const OptionCase& c = GetParam();
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", SampleQuizText());
    std::vector<std::string> arguments = c.options;
    arguments.push_back("quiz.txt");

    const ProcessResult run = RunConverter(arguments, folder.path());

    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadBytes(folder / "quiz.html"),
              ReferencePage(SampleQuizText(), c.title, c.backgroundCode, c.textCode, c.labels));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, PageOption,
    testing::Values(
        OptionCase{"title_kept_exactly_with_its_spaces",
                   {"--title", " Week 3 & <b>review</b> "},
                   " Week 3 & <b>review</b> "},
        OptionCase{"empty_title", {"--title="}, ""},
        OptionCase{
            "background_written_in_upper_case", {"--background", "3366cc"}, "QUIZ", "3366CC"},
        OptionCase{"text_color_with_equals_sign", {"--text=a0B1c2"}, "QUIZ", "FFFFFF", "A0B1C2"},
        OptionCase{"number_labels",
                   {"--labels", "numbers"},
                   "QUIZ",
                   "FFFFFF",
                   "000000",
                   AnswerLabelStyle::Numbers},
        OptionCase{"no_labels_shows_dashes",
                   {"--labels=none"},
                   "QUIZ",
                   "FFFFFF",
                   "000000",
                   AnswerLabelStyle::Dashes},
        OptionCase{"letter_labels", {"--labels", "letters"}},
        OptionCase{"abbreviated_names",
                   {"--back=FF0000", "--lab", "numbers"},
                   "QUIZ",
                   "FF0000",
                   "000000",
                   AnswerLabelStyle::Numbers},
        OptionCase{"all_together",
                   {"--labels", "numbers", "--text", "ffffff", "--background", "000000", "--title",
                    "Night"},
                   "Night",
                   "000000",
                   "FFFFFF",
                   AnswerLabelStyle::Numbers}),
    [](const testing::TestParamInfo<OptionCase>& info) { return info.param.name; });

TEST(OutputOption, WritesThePageWhereItSaysAndNothingBesideTheQuiz) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder / "site");
    WriteBytes(folder / "quiz.txt", SampleQuizText());

    const ProcessResult run =
        RunConverter({"quiz.txt", "--output", "site/week-1.htm"}, folder.path());

    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "quiz.txt -> site/week-1.htm: 2 questions\n");
    EXPECT_EQ(ReadBytes(folder / "site/week-1.htm"), ReferencePage(SampleQuizText(), "QUIZ"));
    EXPECT_EQ(FolderEntries(folder.path()), (std::set<std::string>{"quiz.txt", "site"}));
}

TEST(OutputOption, AFileAfterDoubleDashIsAFileEvenWhenItLooksLikeAnOption) {
    TemporaryFolder folder;
    WriteBytes(folder / "--labels.txt", SampleQuizText());

    const ProcessResult run = RunConverter({"--", "--labels.txt"}, folder.path());

    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "--labels.txt -> --labels.html: 2 questions\n");
}

// "page, gift or quiz": the names --to or --from chooses from, as a usage error lists them, the
// default first and then the table's other formats in its order.
std::string ChoicesOf(const FormatRow& byDefault, bool toRead) {
    std::vector<std::string_view> names{byDefault.name};
    for (const FormatRow& row : FormatTable()) {
        if (&row != &byDefault && !row.name.empty() && (toRead ? row.read != nullptr : row.write != nullptr)) {
            names.push_back(row.name);
        }
    }
    std::string listed;
    for (std::size_t i = 0; i < names.size(); ++i) {
        listed += std::string(i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") +
                  std::string(names[i]);
    }
    return listed;
}

// What --to's and --from's usage errors say of the value `typed` (as quoted).
std::string NotAnOutput(const std::string& typed) {
    return "--to needs " + ChoicesOf(DefaultOutput(), false) + ", not " + typed;
}
std::string NotASource(const std::string& typed) {
    return "--from needs " + ChoicesOf(DefaultSource(), true) + ", not " + typed;
}

struct UsageCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string reason;  // the first line of standard error, after "corvella-convert: "
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.name; }

class UsageError : public testing::TestWithParam<UsageCase> {};

TEST_P(UsageError, ExitsWithTwoAndAShortUsageAndConvertsNothing) {
    const UsageCase& c = GetParam();
    TemporaryFolder folder;
    WriteBytes(folder / "a.txt", SampleQuizText());
    WriteBytes(folder / "b.txt", SampleQuizText());

    const ProcessResult run = RunConverter(c.arguments, folder.path());

    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "corvella-convert: " + c.reason +
                           "\n"
                           "Usage: corvella-convert [OPTION]... FILE...\n"
                           "       corvella-convert --to FORMAT [--from FORMAT] [OPTION]... "
                           "FILE...\n"
                           "       corvella-convert --check [--from FORMAT] [--lf] FILE...\n"
                           "Run \"corvella-convert --help\" for the options.\n");
    EXPECT_EQ(FolderEntries(folder.path()), (std::set<std::string>{"a.txt", "b.txt"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, UsageError,
    testing::Values(
        UsageCase{"no_file", {}, "no quiz file given"},
        UsageCase{"options_but_no_file", {"--labels", "numbers"}, "no quiz file given"},
        UsageCase{"five_digit_color",
                  {"--background", "FFFFF", "a.txt"},
                  "--background needs six hexadecimal digits such as FFFFFF, not \"FFFFF\""},
        UsageCase{"color_with_hash",
                  {"--text=#000000", "a.txt"},
                  "--text needs six hexadecimal digits such as FFFFFF, not \"#000000\""},
        UsageCase{"color_not_hexadecimal",
                  {"a.txt", "--text", "00GG00"},
                  "--text needs six hexadecimal digits such as FFFFFF, not \"00GG00\""},
        UsageCase{"unknown_label_style",
                  {"--labels", "roman", "a.txt"},
                  "--labels needs letters, numbers or none, not \"roman\""},
        UsageCase{"title_for_two_files",
                  {"--title", "T", "a.txt", "b.txt"},
                  "--title is for one file only"},
        UsageCase{"output_for_two_files",
                  {"a.txt", "b.txt", "--output", "x.html"},
                  "--output is for one file only"},
        UsageCase{"empty_output", {"--output=", "a.txt"}, "--output needs a file name"},
        UsageCase{"value_missing_at_the_end", {"a.txt", "--title"}, "--title needs a value"},
        UsageCase{"option_given_twice",
                  {"--labels", "numbers", "--labels", "none", "a.txt"},
                  "--labels is given more than once"},
        UsageCase{"unknown_long_option", {"--colour", "a.txt"}, "unknown option --colour"},
        UsageCase{"unknown_short_option", {"-x"}, "unknown option -x"},
        UsageCase{"unknown_short_option_after_help", {"-hx"}, "unknown option -hx"},
        UsageCase{"ambiguous_abbreviation",
                  {"--t", "x", "a.txt"},
                  "ambiguous option --t, which could be --title, --text or --to"},
        UsageCase{"ambiguous_abbreviation_with_a_value",
                  {"--te=x", "a.txt"},
                  "--text needs six hexadecimal digits such as FFFFFF, not \"x\""},
        UsageCase{"abbreviation_of_no_option", {"--tox", "a.txt"}, "unknown option --tox"},
        UsageCase{"empty_option_name", {"--=x", "a.txt"}, "unknown option --"},
        UsageCase{"abbreviated_switch_with_a_value", {"--ch=1", "a.txt"}, "--check takes no value"},
        UsageCase{"abbreviation_given_twice_as_its_option",
                  {"--lab", "none", "--labels", "none", "a.txt"},
                  "--labels is given more than once"},
        UsageCase{"value_for_a_switch", {"--check=yes", "a.txt"}, "--check takes no value"},
        UsageCase{"value_for_the_lf_switch", {"--lf=yes", "a.txt"}, "--lf takes no value"},
        UsageCase{"check_with_a_conversion_option",
                  {"--check", "--title", "T", "a.txt"},
                  "--check converts nothing and takes no conversion options"},
        UsageCase{"unknown_output_format",
                  {"--to", "qti12", "a.txt"},
                  NotAnOutput("\"qti12\"")},
        UsageCase{"unknown_source_format",
                  {"--from=moodle-xml", "a.txt"},
                  NotASource("\"moodle-xml\"")},
        UsageCase{"output_format_given_twice",
                  {"--to", "gift", "--to", "aiken", "a.txt"},
                  "--to is given more than once"},
        UsageCase{"colour_for_a_format_without_colours",
                  {"--to", "gift", "--background", "000000", "a.txt"},
                  "--background is not used by --to gift"},
        UsageCase{"labels_for_aiken",
                  {"--labels=numbers", "--to=aiken", "a.txt"},
                  "--labels is not used by --to aiken"},
        UsageCase{"labels_for_a_qti_package",
                  {"--to", "qti", "--labels", "numbers", "a.txt"},
                  "--labels is not used by --to qti"},
        UsageCase{"colour_for_a_qti_package",
                  {"--to=qti21", "--text", "000000", "a.txt"},
                  "--text is not used by --to qti21"},
        UsageCase{"title_for_the_quiz_text",
                  {"--to", "quiz", "--title", "T", "a.txt"},
                  "--title is not used by --to quiz"},
        UsageCase{"check_with_an_output_format",
                  {"--check", "--to", "gift", "a.txt"},
                  "--check converts nothing and takes no conversion options"},
        UsageCase{"unknown_page_style",
                  {"--style", "large", "a.txt"},
                  "--style needs classic or accessible, not \"large\""},
        UsageCase{"style_is_no_output_format",
                  {"--to", "accessible", "a.txt"},
                  NotAnOutput("\"accessible\"")},
        UsageCase{"style_for_an_export",
                  {"--style", "accessible", "--to", "gift", "a.txt"},
                  "--style is not used by --to gift"},
        UsageCase{"classic_style_for_an_export",
                  {"--to=moodle-xml", "--style=classic", "a.txt"},
                  "--style is not used by --to moodle-xml"},
        UsageCase{"language_for_an_export",
                  {"--to", "aiken", "--lang", "fr", "a.txt"},
                  "--lang is not used by --to aiken"},
        UsageCase{"language_for_the_classic_page",
                  {"--lang", "fr", "a.txt"},
                  "--lang is not used by --style classic"},
        UsageCase{"language_with_an_underscore",
                  {"--style", "accessible", "--lang", "pt_BR", "a.txt"},
                  "--lang needs a language tag such as en or pt-BR, not \"pt_BR\""},
        UsageCase{"language_that_is_no_tag",
                  {"--style", "accessible", "--lang=english language", "a.txt"},
                  "--lang needs a language tag such as en or pt-BR, not \"english language\""},
        UsageCase{"empty_language",
                  {"--style", "accessible", "--lang=", "a.txt"},
                  "--lang needs a language tag such as en or pt-BR, not \"\""},
        UsageCase{"check_with_a_page_style",
                  {"--check", "--style", "accessible", "a.txt"},
                  "--check converts nothing and takes no conversion options"},
        UsageCase{"ambiguous_between_labels_and_lang",
                  {"--la", "x", "a.txt"},
                  "ambiguous option --la, which could be --labels or --lang"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return info.param.name; });

// What the user typed reaches a usage error escaped as file names are: no line break, control
// character (C0, DEL, C1, the lone byte 0x9B among them) or terminal escape goes to the terminal
// raw, in an option's value, an unknown option's name or a file's. Bytes that are printed as
// they are today, such as Windows-1252 letters, stay.
INSTANTIATE_TEST_SUITE_P(
    TypedText, UsageError,
    testing::Values(
        UsageCase{"background_with_a_line_feed_and_an_escape",
                  {"--background", "ab\ncd\x1b[31m", "a.txt"},
                  "--background needs six hexadecimal digits such as FFFFFF, not "
                  "\"ab\\ncd\\x1B[31m\""},
        UsageCase{"text_with_the_lone_byte_9b",
                  {"--text=\x9b"
                   "31m",
                   "a.txt"},
                  "--text needs six hexadecimal digits such as FFFFFF, not \"\\x9B31m\""},
        UsageCase{"labels_with_c1_and_del",
                  {"--labels",
                   "\xc2\x9b"
                   "2J\x7f",
                   "a.txt"},
                  "--labels needs letters, numbers or none, not \"\\xC2\\x9B2J\\x7F\""},
        UsageCase{"style_with_a_carriage_return",
                  {"--style", "large\r", "a.txt"},
                  "--style needs classic or accessible, not \"large\\r\""},
        UsageCase{"language_with_a_tab",
                  {"--style", "accessible", "--lang", "e\tn", "a.txt"},
                  "--lang needs a language tag such as en or pt-BR, not \"e\\tn\""},
        UsageCase{"output_format_with_a_title_escape",
                  {"--to", "gift\x1b]0;owned\x07", "a.txt"},
                  NotAnOutput("\"gift\\x1B]0;owned\\x07\"")},
        UsageCase{"source_format_with_a_line_feed",
                  {"--from", "aiken\n", "a.txt"},
                  NotASource("\"aiken\\n\"")},
        UsageCase{
            "unknown_option_with_an_escape", {"--\x1b[2Jx", "a.txt"}, "unknown option --\\x1B[2Jx"},
        UsageCase{"unknown_option_with_a_line_feed_and_a_value",
                  {"--col\nour=red", "a.txt"},
                  "unknown option --col\\nour"},
        UsageCase{"unknown_short_option_an_escape", {"-\x1b", "a.txt"}, "unknown option -\\x1B"},
        UsageCase{"unknown_option_in_windows_1252_letters",
                  {"--\xe9t\xe9", "a.txt"},
                  "unknown option --\xe9t\xe9"},
        UsageCase{"output_with_control_characters_for_two_files",
                  {"--output", "x\n\x1b[31m.html", "a\x1b.txt", "b\n.txt"},
                  "--output is for one file only"},
        UsageCase{"title_with_control_characters_for_two_files",
                  {"--title", "T\x1b[31m\n", "a\x9b.txt", "b.txt"},
                  "--title is for one file only"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return info.param.name; });

TEST(InformationOption, HelpNamesEveryOptionAndExitsWithZero) {
    TemporaryFolder folder;
    const ProcessResult run = RunConverter({"--help"}, folder.path());

    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.rfind("Usage: corvella-convert [OPTION]... FILE...\n", 0), 0u);
    for (const char* option : {"--title TEXT", "--background RRGGBB", "--text RRGGBB",
                               "--labels STYLE", "--style STYLE", "--lang TAG", "--output PATH",
                               "--to FORMAT", "--from FORMAT", "--lf", "--check", "--version"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
}

TEST(InformationOption, VersionPrintsTheProgramVersionAndConvertsNothing) {
    TemporaryFolder folder;
    WriteBytes(folder / "a.txt", SampleQuizText());

    const ProcessResult run = RunConverter({"a.txt", "--version"}, folder.path());

    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, "corvella-convert 3.0\n");
    EXPECT_EQ(FolderEntries(folder.path()), (std::set<std::string>{"a.txt"}));
}

}  // namespace
}  // namespace corvella::test
