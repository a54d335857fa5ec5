// What corvella-convert prints about a file: names that cannot break a line or reach the
// terminal raw, and reports that stay short however many problems a file has.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/files.h"
#include "support/process.h"

namespace corvella::test {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// A name with LF, CR, ESC, a tab and a backslash, and how every report writes it.
const std::string HostileName = "a\nb\rc\x1b[31md\te\\f.txt";
const std::string EscapedName = "a\\nb\\rc\\x1B[31md\\te\\\\f.txt";

TEST(FileNames, AreEscapedInTheReportLineTheCheckAndAnError) {
    const struct {
        const char* what;
        std::string quiz;
        std::vector<std::string> arguments;
        bool onStandardOutput;
        std::string firstLine;
    } cases[] = {
        {"report line", SampleQuizText(), {HostileName}, true,
         EscapedName + " -> a\\nb\\rc\\x1B[31md\\te\\\\f.html: 2 questions"},
        {"--check", SampleQuizText(), {"--check", HostileName}, true,
         EscapedName + ":1: question 1"},
        {"error", "Q?\r\n", {HostileName}, false,
         EscapedName + ": error: The quiz file \"" + EscapedName +
             "\" was not converted. Question 1 is incomplete: the file ends where its scoring "
             "code line (line 2) is due."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder folder;
        WriteBytes(folder / HostileName, c.quiz);

        const ProcessResult run = RunConverter(c.arguments, folder.path());

        const std::string& printed = c.onStandardOutput ? run.out : run.err;
        const std::vector<std::string> lines = SplitLfLines(printed);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], c.firstLine);
        EXPECT_EQ(printed.find_first_of("\r\x1b\t"), std::string::npos) << printed;
        for (const std::string& line : lines) EXPECT_THAT(line, StartsWith(EscapedName));
    }
}

// A quiz of `count` questions without answers: one warning each, for the page and --check.
std::string UngradableQuiz(int count) {
    std::string text;
    for (int q = 0; q < count; ++q) text += "Q\r\n0\r\n";
    return text;
}

// `count` lines of one character: one Aiken problem each.
std::string OneCharacterLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "x\n";
    return text;
}

// Problems beyond the hundredth are counted, not printed; the reason a file failed always is,
// last. Counted here: problem lines, the summary, and what the summary says.
TEST(ProblemLimit, AHundredProblemsAreShownAndTheRestCounted) {
    const struct {
        const char* what;
        std::string quiz;
        std::vector<std::string> arguments;
        bool onStandardOutput;
        std::size_t problemLines;  // warnings and errors printed
        std::string summary;       // the line that counts the rest, or empty for none
        std::string lastLine;
    } cases[] = {
        {"100 warnings, all shown", UngradableQuiz(100), {"quiz.txt"}, false, 100, "", ""},
        {"101 warnings", UngradableQuiz(101), {"quiz.txt"}, false, 100,
         "quiz.txt: ... and 1 more problem", ""},
        {"--check of 1000 warnings", UngradableQuiz(1000), {"--check", "quiz.txt"}, true, 100,
         "quiz.txt: ... and 900 more problems", ""},
        {"99 Aiken problems and the failure, all shown", OneCharacterLines(99),
         {"--from", "aiken", "--to", "gift", "quiz.txt"}, false, 100, "",
         "quiz.txt: error: The Aiken file \"quiz.txt\" was not converted: it does not fit the "
         "Aiken format (99 problems)."},
        {"100 Aiken problems and the failure", OneCharacterLines(100),
         {"--from", "aiken", "--to", "gift", "quiz.txt"}, false, 100,
         "quiz.txt: ... and 1 more problem",
         "quiz.txt: error: The Aiken file \"quiz.txt\" was not converted: it does not fit the "
         "Aiken format (100 problems)."},
        // 4 MB of one-character lines: two million problems.
        {"the Aiken flood", OneCharacterLines(2000000),
         {"--from", "aiken", "--to", "gift", "quiz.txt"}, false, 100,
         "quiz.txt: ... and 1999901 more problems",
         "quiz.txt: error: The Aiken file \"quiz.txt\" was not converted: it does not fit the "
         "Aiken format (2000000 problems)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder folder;
        WriteBytes(folder / "quiz.txt", c.quiz);

        const ProcessResult run = RunConverter(c.arguments, folder.path());

        const std::vector<std::string> lines = SplitLfLines(c.onStandardOutput ? run.out : run.err);
        std::size_t problems = 0;
        std::vector<std::string> summaries;
        for (const std::string& line : lines) {
            if (line.find(": warning: ") != std::string::npos ||
                line.find(": error: ") != std::string::npos) {
                ++problems;
            } else if (line.find(" more problem") != std::string::npos) {
                summaries.push_back(line);
            }
        }
        EXPECT_EQ(problems, c.problemLines);
        EXPECT_EQ(summaries, c.summary.empty() ? std::vector<std::string>{}
                                               : std::vector<std::string>{c.summary});
        if (!c.lastLine.empty()) {
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back(), c.lastLine);
            EXPECT_EQ(run.exitStatus, 1);
        }
    }
}

TEST(ProblemLimit, CheckStillReportsEveryLine) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", UngradableQuiz(999) + "Q\r\n");

    const ProcessResult run = RunConverter({"--check", "quiz.txt"}, folder.path());

    const std::vector<std::string> lines = SplitLfLines(run.out);
    // 1999 line notes, 99 warnings, the summary and the error that the quiz is incomplete.
    ASSERT_EQ(lines.size(), 1999u + 99 + 1 + 1);
    EXPECT_EQ(lines[1998], "quiz.txt:1999: question 1000");
    EXPECT_EQ(lines[1999 + 99], "quiz.txt: ... and 900 more problems");
    EXPECT_THAT(lines.back(), StartsWith("quiz.txt:1999: error: Question 1000 is incomplete"));
    EXPECT_EQ(run.exitStatus, 1);
}

// A text of millions of characters is quoted by its ends in a message.
TEST(ProblemLimit, AHugeLineIsQuotedByItsEnds) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt",
               "Q?\nA. one\nB. two\nANSWER: " + std::string(1000000, 'B') + "\n");

    const ProcessResult run =
        RunConverter({"--from", "aiken", "--to", "gift", "quiz.txt"}, folder.path());

    const std::vector<std::string> lines = SplitLfLines(run.err);
    ASSERT_EQ(lines.size(), 2u) << run.err.substr(0, 1000);
    EXPECT_EQ(lines[0], "quiz.txt:4: error: \"ANSWER:\" of question 1 needs the letter of one "
                        "answer, not \"" + std::string(40, 'B') + "\"...\"" +
                            std::string(40, 'B') + "\" (999920 characters left out)");
}

}  // namespace
}  // namespace corvella::test
