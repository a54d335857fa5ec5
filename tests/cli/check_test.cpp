// corvella-convert --check FILE...: the line-by-line report, and nothing written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/process.h"

namespace corvella::test {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// An author meant three answers with the third correct, and left a blank line before the
// last question.
const std::string MistypedQuiz =
    "What is 7 + 3?\r\n"
    "10 3\r\n"
    "7\r\n"
    "10\r\n"
    "13\r\n"
    "Which is larger?\r\n"
    "\r\n"
    "Which number is prime?\r\n"
    "3 2\r\n"
    "4\r\n"
    "5\r\n"
    "6\r\n";

TEST(Check, ReportsTheSampleAndAMistypedQuizLineByLine) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz-eg.txt", SampleQuizText());
    WriteBytes(folder / "mistyped.txt", MistypedQuiz);

    const ProcessResult run =
        RunConverter({"--check", "quiz-eg.txt", "mistyped.txt"}, folder.path());

    EXPECT_EQ(run.exitStatus, 0) << "warnings alone are no failure";
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Lines(run.out),
              (std::vector<std::string>{
                  "quiz-eg.txt:1: question 1",
                  "quiz-eg.txt:2: scoring code of question 1: 4 answers, answer 3 correct",
                  "quiz-eg.txt:3: answer 1 of question 1",
                  "quiz-eg.txt:4: answer 2 of question 1",
                  "quiz-eg.txt:5: answer 3 of question 1",
                  "quiz-eg.txt:6: answer 4 of question 1",
                  "quiz-eg.txt:7: question 2",
                  "quiz-eg.txt:8: scoring code of question 2: 2 answers, answer 1 correct",
                  "quiz-eg.txt:9: answer 1 of question 2",
                  "quiz-eg.txt:10: answer 2 of question 2",
                  "mistyped.txt:1: question 1",
                  "mistyped.txt:2: scoring code of question 1: 1 answer, answer 3 correct",
                  "mistyped.txt:3: answer 1 of question 1",
                  "mistyped.txt:4: question 2",
                  "mistyped.txt:5: scoring code of question 2: 1 answer, answer 3 correct",
                  "mistyped.txt:6: answer 1 of question 2",
                  "mistyped.txt:7: end of the quiz: an empty line where question 3 is due",
                  "mistyped.txt:8: lines 8 to 12 are not read: they follow the end of the quiz",
                  "mistyped.txt:2: warning: the page cannot grade question 1: it has only one "
                  "answer, and its scoring code names answer 3 as correct, which it does not have",
                  "mistyped.txt:5: warning: the page cannot grade question 2: it has only one "
                  "answer, and its scoring code names answer 3 as correct, which it does not have",
              }));
    EXPECT_EQ(FolderEntries(folder.path()), (std::set<std::string>{"quiz-eg.txt", "mistyped.txt"}));
}

TEST(Check, ReportsEveryFileThatCannotBeConvertedAndExitsWithOne) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder / "folder.txt");
    ASSERT_EQ(mkfifo((folder / "pipe.txt").c_str(), 0600), 0);  // would never end if read
    WriteBytes(folder / "empty.txt", "");
    WriteBytes(folder / "cut.txt", "Q\r\n4 1\r\na\r\n");
    WriteBytes(folder / "quiz-eg.txt", SampleQuizText());

    const ProcessResult run = RunConverter(
        {"empty.txt", "--check", "missing.txt", "folder.txt", "pipe.txt", "cut.txt", "quiz-eg.txt"},
        folder.path());

    EXPECT_EQ(run.exitStatus, 1);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 8u + 10u) << run.out;
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 9),
              (std::vector<std::string>{
                  "empty.txt:1: error: the file contains no data, so no page is written for it",
                  "missing.txt: error: the file could not be opened: No such file or directory",
                  "folder.txt: error: this is a folder, not a quiz text file",
                  "pipe.txt: error: this is not a regular file (a pipe or a device)",
                  "cut.txt:1: question 1",
                  "cut.txt:2: scoring code of question 1: 4 answers, answer 1 correct",
                  "cut.txt:3: answer 1 of question 1",
                  "cut.txt:1: error: Question 1 is incomplete: the file ends where answer 2 of 4 "
                  "(line 4) is due.",
                  "quiz-eg.txt:1: question 1",
              }));
    EXPECT_EQ(
        FolderEntries(folder.path()),
        (std::set<std::string>{"folder.txt", "pipe.txt", "empty.txt", "cut.txt", "quiz-eg.txt"}));
}

// A report lost on a full disk must not look like a clean check to a script.
TEST(Check, AReportThatCannotBeWrittenIsAFailure) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz-eg.txt", SampleQuizText());

    const ProcessResult run = RunConverter({"--check", "quiz-eg.txt"}, folder.path(), "/dev/full");

    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "corvella-convert: standard output could not be written\n");
}

}  // namespace
}  // namespace corvella::test
