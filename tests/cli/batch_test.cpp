// corvella-convert FILE...: pages beside the quizzes, one line per page, every file attempted.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/files.h"
#include "support/process.h"
#include "support/reference_page.h"
#include "tests/support/page_name_cases.h"

namespace corvella::test {
namespace {

const std::string IncompleteQuiz = "First?\r\n2 1\r\nYes\r\nNo\r\nSecond?\r\n4 2\r\nOne\r\n";
const std::string OneAnswerQuiz = "Only?\r\n1 1\r\nYes\r\n";

TEST(Batch, ConvertsTheGoodFileAndReportsTheEmptyAndTheIncompleteOnes) {
    TemporaryFolder folder;
    WriteBytes(folder / "empty.txt", "");
    WriteBytes(folder / "empty.html", "an older page");
    WriteBytes(folder / "broken.txt", IncompleteQuiz);
    WriteBytes(folder / "broken.html", "an older page");
    WriteBytes(folder / "Unit.2.txt", SampleQuizText());

    // The failing files come first: the good one after them must still be converted.
    const ProcessResult run =
        RunConverter({"empty.txt", "broken.txt", "Unit.2.txt"}, folder.path());

    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, "Unit.2.txt -> unit.html: 2 questions\n");
    EXPECT_EQ(run.err,
              "empty.txt: error: the file contains no data; no page was written\n"
              "broken.txt: error: The quiz file \"broken.txt\" was not converted. Question 2 is "
              "incomplete: the file ends where answer 2 of 4 (line 8) is due.\n");
    EXPECT_EQ(ReadBytes(folder / "unit.html"), ReferencePage(SampleQuizText(), "UNIT"));
    EXPECT_EQ(ReadBytes(folder / "empty.html"), "an older page");
    EXPECT_EQ(ReadBytes(folder / "broken.html"), "an older page");
    EXPECT_EQ(FolderEntries(folder.path()),
              (std::set<std::string>{"empty.txt", "empty.html", "broken.txt", "broken.html",
                                     "Unit.2.txt", "unit.html"}));
}

TEST(Batch, ExitsWithZeroWhenEveryFileIsConverted) {
    TemporaryFolder folder;
    WriteBytes(folder / "a.txt", SampleQuizText());
    WriteBytes(folder / "b.txt", OneAnswerQuiz);

    const ProcessResult run = RunConverter({"a.txt", "b.txt"}, folder.path());

    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, "a.txt -> a.html: 2 questions\nb.txt -> b.html: 1 question\n");
    // A page that cannot grade is still written, as the window does after its warning.
    EXPECT_EQ(run.err,
              "b.txt: warning: the page cannot grade question 1: it has only one answer\n");
    EXPECT_EQ(ReadBytes(folder / "b.html"), ReferencePage(OneAnswerQuiz, "B"));
}

TEST(Batch, ReplacesAnExistingPageWithTheNewOne) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", SampleQuizText());
    WriteBytes(folder / "quiz.html", "an older page");

    const ProcessResult run = RunConverter({"quiz.txt"}, folder.path());

    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(ReadBytes(folder / "quiz.html"), ReferencePage(SampleQuizText(), "QUIZ"));
    EXPECT_EQ(FolderEntries(folder.path()), (std::set<std::string>{"quiz.txt", "quiz.html"}));
}

TEST(Batch, ReportsAFileThatCannotBeOpenedAndGoesOn) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", SampleQuizText());

    const ProcessResult run = RunConverter({"missing.txt", "quiz.txt"}, folder.path());

    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, "quiz.txt -> quiz.html: 2 questions\n");
    EXPECT_EQ(run.err,
              "missing.txt: error: The quiz file \"missing.txt\" could not be opened: No such file "
              "or directory.\n");
}

TEST(Batch, APageThatCannotBeWrittenLeavesNothingBehind) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", SampleQuizText());
    WriteBytes(folder / "file", "a file, not a folder");

    // A folder path through a regular file fails even for root.
    const ProcessResult run =
        RunConverter({"--output", "file/quiz.html", "quiz.txt"}, folder.path());

    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "quiz.txt: error: The page \"file/quiz.html\" could not be written: Not a directory. "
              "Nothing was changed.\n");
    EXPECT_EQ(FolderEntries(folder.path()), (std::set<std::string>{"quiz.txt", "file"}));
}

// Past the file-size limit of the user's session a write fails; the converter must say so and
// leave nothing half-written, rather than be ended by the signal the kernel sends.
TEST(Batch, APageBeyondTheFileSizeLimitIsReportedAndLeavesNothingBehind) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", SampleQuizText());
    WriteBytes(folder / "quiz.html", "an older page");

    ProcessResult run;
    {
        const FileSizeLimit limit(1024);  // the sample's page has 3242 bytes
        run = RunConverter({"quiz.txt"}, folder.path());
    }

    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err,
              "quiz.txt: error: The page \"quiz.html\" could not be written: File too large. "
              "Nothing was changed.\n");
    EXPECT_EQ(ReadBytes(folder / "quiz.html"), "an older page");
    EXPECT_EQ(FolderEntries(folder.path()), (std::set<std::string>{"quiz.txt", "quiz.html"}));
}

// A page named like its own quiz would destroy the quiz; a batch over a folder's every file
// meets that as soon as it runs a second time over its own pages.
TEST(Batch, NeverReplacesTheQuizFileItself) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.html", SampleQuizText());
    WriteBytes(folder / "other.txt", SampleQuizText());

    const ProcessResult run = RunConverter({"quiz.html", "other.txt"}, folder.path());

    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, "other.txt -> other.html: 2 questions\n");
    EXPECT_EQ(run.err,
              "quiz.html: error: its page \"quiz.html\" would replace the quiz file itself; "
              "nothing was written\n");
    EXPECT_EQ(ReadBytes(folder / "quiz.html"), SampleQuizText());
}

TEST(Batch, TwoQuizzesOfOneBaseNameDoNotOverwriteEachOthersPage) {
    TemporaryFolder folder;
    WriteBytes(folder / "week1.txt", SampleQuizText());
    WriteBytes(folder / "Week1.old.txt", OneAnswerQuiz);

    const ProcessResult run = RunConverter({"week1.txt", "Week1.old.txt"}, folder.path());

    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, "week1.txt -> week1.html: 2 questions\n");
    EXPECT_EQ(run.err,
              "Week1.old.txt: error: its page \"week1.html\" was already written from "
              "\"week1.txt\" in this run; nothing was written\n");
    EXPECT_EQ(ReadBytes(folder / "week1.html"), ReferencePage(SampleQuizText(), "WEEK1"));
}

struct NamingCase {
    const char* name;
    std::string quizPath;  // relative to the test folder
    std::string pagePath;
    std::string title;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const NamingCase& c, std::ostream* out) { *out << c.name; }

class Naming : public testing::TestWithParam<NamingCase> {};

TEST_P(Naming, DerivesPageAndTitleAsTheWindowDoes) {
    const NamingCase& c = GetParam();
    TemporaryFolder folder;
    std::filesystem::create_directory(folder / "sub");
    WriteBytes(folder / c.quizPath, SampleQuizText());

    const ProcessResult run = RunConverter({c.quizPath}, folder.path());

    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, c.quizPath + " -> " + c.pagePath + ": 2 questions\n");
    EXPECT_EQ(ReadBytes(folder / c.pagePath), ReferencePage(SampleQuizText(), c.title));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, Naming,
    testing::Values(
        NamingCase{"mixed_case", "Quiz-Eg.txt", "quiz-eg.html", "QUIZ-EG"},
        NamingCase{"several_dots", "unit.2.txt", "unit.html", "UNIT"},
        NamingCase{"no_dot_uses_the_whole_name", "Chapter7", "chapter7.html", "CHAPTER7"},
        NamingCase{"leading_dot_gives_an_empty_name", ".txt", ".html", ""},
        NamingCase{"spaces_around_the_name_are_trimmed", "  Spaced.txt ", "spaced.html", "SPACED"},
        NamingCase{"page_beside_a_quiz_in_a_subfolder", "sub/Quiz.txt", "sub/quiz.html", "QUIZ"},
        NamingCase{"letters_beyond_ascii_in_the_title", "Prüfung.txt", "prüfung.html", "PRÜFUNG"},
        NamingCase{"letters_beyond_ascii_in_the_page_name", "Übung.txt", "übung.html", "ÜBUNG"},
        NamingCase{"bytes_that_are_no_utf8_stay", "q\xE9z.txt", "q\xE9z.html", "Q\xE9Z"},
        // Upper case does not stop a character reference, so only escaping keeps the name's
        // markup from running as script.
        NamingCase{"markup_in_the_name_is_text_in_the_title", "<svg onload=alert(1)>&#x61;.txt",
                   "<svg onload=alert(1)>&#x61;.html", "&lt;SVG ONLOAD=ALERT(1)&gt;&amp;#X61;"}),
    [](const testing::TestParamInfo<NamingCase>& info) { return info.param.name; });

class SharedNaming : public testing::TestWithParam<cases::PageNameCase> {};

// The same table the window's file list is checked against.
TEST_P(SharedNaming, GivesThePageAndTitleTheWindowGives) {
    const cases::PageNameCase& c = GetParam();
    TemporaryFolder folder;
    WriteBytes(folder / c.listedName, SampleQuizText());

    const ProcessResult run = RunConverter({c.listedName}, folder.path());

    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(ReadBytes(folder / c.pageName), ReferencePage(SampleQuizText(), c.title));
}

INSTANTIATE_TEST_SUITE_P(Cli, SharedNaming, testing::ValuesIn(cases::PageNameCases()),
                         [](const testing::TestParamInfo<cases::PageNameCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace corvella::test
