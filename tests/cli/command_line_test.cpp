// The option parser called in process: what a command line that makes sense is read as. The
// usage errors are checked on the running program in options_test.cpp.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace corvella::test {
namespace {

struct ParseCase {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> files;
    std::optional<std::string> title = std::nullopt;
    std::optional<std::string> outputPath = std::nullopt;
    std::optional<std::string> backgroundCode = std::nullopt;
};

void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

class ParsedCommandLine : public testing::TestWithParam<ParseCase> {};

TEST_P(ParsedCommandLine, HoldsTheFilesAndValuesGiven) {
    const ParseCase& c = GetParam();
    const CommandLineParse parse = ParseCommandLine(c.arguments);
    ASSERT_EQ(parse.usageError, "");
    const CommandLine& line = parse.commandLine;
    EXPECT_EQ(line.mode, CommandLine::Mode::Convert);
    EXPECT_EQ(line.files, c.files);
    EXPECT_EQ(line.title, c.title);
    EXPECT_EQ(line.outputPath, c.outputPath);
    EXPECT_EQ(line.backgroundCode, c.backgroundCode);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ParsedCommandLine,
    testing::Values(
        ParseCase{"files_only", {"a.txt", "b.txt"}, {"a.txt", "b.txt"}},
        ParseCase{"options_between_and_after_files",
                  {"a.txt", "--background", "ff00cc", "--title=Week 1"},
                  {"a.txt"},
                  "Week 1",
                  std::nullopt,
                  "FF00CC"},
        ParseCase{
            "value_that_looks_like_an_option", {"--title", "--help", "a.txt"}, {"a.txt"}, "--help"},
        ParseCase{"equals_sign_inside_the_value", {"--title=a=b", "a.txt"}, {"a.txt"}, "a=b"},
        ParseCase{"empty_title_is_a_title", {"--title=", "a.txt"}, {"a.txt"}, ""},
        ParseCase{"lone_dash_is_a_file", {"-"}, {"-"}},
        ParseCase{"output_to_standard_output",
                  {"--output", "-", "a.txt"},
                  {"a.txt"},
                  std::nullopt,
                  StandardOutputPath},
        ParseCase{"abbreviated_names_both_ways",
                  {"--ti", "T", "--back=00ff00", "a.txt", "--out", "x.html"},
                  {"a.txt"},
                  "T",
                  "x.html",
                  "00FF00"},
        ParseCase{"files_keep_their_order_around_options",
                  {"b.txt", "--lf", "a.txt", "--", "-c.txt"},
                  {"b.txt", "a.txt", "-c.txt"}},
        ParseCase{"after_double_dash_everything_is_a_file",
                  {"--", "--title", "-x", "--"},
                  {"--title", "-x", "--"}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(ParsedCommandLine, SwitchesSetTheirModeAndLineEnds) {
    EXPECT_EQ(ParseCommandLine({"--check", "a.txt"}).commandLine.mode, CommandLine::Mode::Check);
    EXPECT_EQ(ParseCommandLine({"a.txt", "--help"}).commandLine.mode, CommandLine::Mode::Help);
    EXPECT_EQ(ParseCommandLine({"-h"}).commandLine.mode, CommandLine::Mode::Help);
    EXPECT_EQ(ParseCommandLine({"--he"}).commandLine.mode, CommandLine::Mode::Help);
    EXPECT_EQ(ParseCommandLine({"--version"}).commandLine.mode, CommandLine::Mode::Version);
    EXPECT_EQ(ParseCommandLine({"--c", "a.txt"}).commandLine.mode, CommandLine::Mode::Check);
    EXPECT_EQ(ParseCommandLine({"--lf", "a.txt"}).commandLine.lineEnds, LineEnds::CrLfCrOrLf);
    EXPECT_EQ(ParseCommandLine({"a.txt"}).commandLine.lineEnds, LineEnds::CrLfOrCr);
}

// getopt_long keeps its place in globals; every parse must start afresh from the first argument.
TEST(ParsedCommandLine, StartsAfreshEachTime) {
    ASSERT_NE(ParseCommandLine({"--bogus"}).usageError, "");
    ASSERT_EQ(ParseCommandLine({"--title", "T", "a.txt"}).usageError, "");
    const CommandLineParse again = ParseCommandLine({"a.txt", "--title=U"});
    EXPECT_EQ(again.usageError, "");
    EXPECT_EQ(again.commandLine.files, std::vector<std::string>{"a.txt"});
    EXPECT_EQ(again.commandLine.title, "U");
}

}  // namespace
}  // namespace corvella::test
