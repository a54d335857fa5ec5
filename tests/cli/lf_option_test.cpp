// corvella-convert --lf: quiz files whose lines end with LF alone, for converting and --check.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/files.h"
#include "support/process.h"
#include "tests/support/sample_quiz.h"

namespace corvella::test {
namespace {

using fixtures::WithLfLineEnds;

const std::string Hint = " To read lines that end with LF alone as lines, run again with --lf.";

TEST(LfOption, ConvertsAnLfOnlyQuizToTheSamplePageThatFailsWithoutIt) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz-eg.txt", WithLfLineEnds(SampleQuizText()));

    const ProcessResult without = RunConverter({"quiz-eg.txt"}, folder.path());

    EXPECT_EQ(without.exitStatus, 1);
    EXPECT_EQ(without.out, "");
    EXPECT_EQ(without.err,
              "quiz-eg.txt: error: The quiz file \"quiz-eg.txt\" was not converted. Question 1 is "
              "incomplete: the file ends where its scoring code line (line 2) is due. Its lines "
              "seem to end with LF alone, which does not end a line: a quiz file's lines end "
              "with CR LF or CR." +
                  Hint + "\n");
    EXPECT_EQ(FolderEntries(folder.path()), (std::set<std::string>{"quiz-eg.txt"}));

    const ProcessResult with = RunConverter({"--lf", "quiz-eg.txt"}, folder.path());

    EXPECT_EQ(with.exitStatus, 0) << with.err;
    EXPECT_EQ(with.out, "quiz-eg.txt -> quiz-eg.html: 2 questions\n");
    EXPECT_EQ(with.err, "");
    EXPECT_TRUE(ReadBytes(folder / "quiz-eg.html") == ReadBytes(CORVELLA_GOLDEN_PAGE));
}

TEST(LfOption, ReadsEveryFileOfTheRunAtLfAndLeavesCrLfFilesAsTheyRead) {
    TemporaryFolder folder;
    WriteBytes(folder / "a.txt", WithLfLineEnds(SampleQuizText()));
    WriteBytes(folder / "b.txt", SampleQuizText());
    WriteBytes(folder / "c.txt", WithLfLineEnds(SampleQuizText()));

    const ProcessResult run = RunConverter({"a.txt", "b.txt", "c.txt", "--lf"}, folder.path());

    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out,
              "a.txt -> a.html: 2 questions\nb.txt -> b.html: 2 questions\n"
              "c.txt -> c.html: 2 questions\n");
}

// Only the failure that LF line ends explain points at the option.
TEST(LfOption, OtherFailuresDoNotMentionIt) {
    TemporaryFolder folder;
    WriteBytes(folder / "cut.txt", "Q\r\n4 1\r\na\r\n");

    const ProcessResult run = RunConverter({"cut.txt"}, folder.path());

    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err.find("--lf"), std::string::npos) << run.err;
}

TEST(LfOption, CheckReportsTheLinesAtLfAndWithoutItSaysTheOptionExists) {
    TemporaryFolder folder;
    WriteBytes(folder / "q.txt", "Q\n2 1\na\nb\n");

    const ProcessResult without = RunConverter({"--check", "q.txt"}, folder.path());

    EXPECT_EQ(without.exitStatus, 1);
    EXPECT_EQ(without.out,
              "q.txt:1: question 1\n"
              "q.txt:1: error: Question 1 is incomplete: the file ends where its scoring code "
              "line (line 2) is due. Its lines seem to end with LF alone, which does not end a "
              "line: a quiz file's lines end with CR LF or CR." +
                  Hint + "\n");

    const ProcessResult with = RunConverter({"--lf", "--check", "q.txt"}, folder.path());

    EXPECT_EQ(with.exitStatus, 0);
    EXPECT_EQ(with.out,
              "q.txt:1: question 1\n"
              "q.txt:2: scoring code of question 1: 2 answers, answer 1 correct\n"
              "q.txt:3: answer 1 of question 1\n"
              "q.txt:4: answer 2 of question 1\n");
    EXPECT_EQ(FolderEntries(folder.path()), (std::set<std::string>{"q.txt"}));
}

}  // namespace
}  // namespace corvella::test
