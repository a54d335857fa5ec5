// corvella-convert --from gift, --from numbered and --check --from: the quizzes teachers
// already have, read and checked as the command line reports them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/process.h"
#include "tests/support/word_documents.h"

namespace corvella::test {
namespace {

struct CheckCase {
    const char* name;
    std::string format;
    std::string file;  // written as the file named `name` with ".txt"
    std::string report;
    int exitStatus;
};

void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class CheckFrom : public testing::TestWithParam<CheckCase> {};

// Every finding as FILE:LINE: ..., then for a file that reads how many questions it holds;
// nothing is written.
TEST_P(CheckFrom, ListsEveryFindingAtItsLine) {
    const CheckCase& c = GetParam();
    TemporaryFolder folder;
    const std::string name = std::string(c.name) + ".txt";
    WriteBytes(folder / name, c.file);

    const ProcessResult run = RunConverter({"--check", "--from", c.format, name}, folder.path());

    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.err;
    EXPECT_EQ(run.out, c.report);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(FolderEntries(folder.path()), std::set<std::string>{name});
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CheckFrom,
    testing::Values(
        CheckCase{"aiken", "aiken", "Which?\nA. x\nB. y\nANSWER: C\n",
                  "aiken.txt:4: error: \"ANSWER: C\" names no answer of question 1, whose "
                  "answers are A to B\n",
                  1},
        CheckCase{"gift", "gift", "Explain.{}\n\nPick?{=a ~b}\n",
                  "gift.txt:1: warning: the question here is an essay question, which a Corvella "
                  "quiz cannot hold; it is skipped\ngift.txt: 1 question\n",
                  0},
        CheckCase{"numbered", "numbered", "1. One?\na) x\nb) y\n2. Two?\n*a) x\n*b) y\n",
                  "numbered.txt:1: error: question 1 has no right answer: mark it with \"*\" "
                  "before its letter, or name it in an \"Answer:\" line\n"
                  "numbered.txt:6: error: question 2 has more than one answer marked with \"*\"; "
                  "a quiz question has one right answer\n",
                  1},
        CheckCase{"numbered_fine", "numbered", "1. One?\n*a) x\nb) y\n",
                  "numbered_fine.txt: 1 question\n", 0}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST(CheckFrom, NamesAFileThatCannotBeRead) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder / "folder.txt");
    const ProcessResult run =
        RunConverter({"--check", "--from", "gift", "missing.txt", "folder.txt"}, folder.path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out,
              "missing.txt: error: The GIFT file \"missing.txt\" could not be opened: No such file "
              "or directory.\n"
              "folder.txt: error: it is a folder, not a file\n");
}

// A Word document's line is its paragraph, counted from 1.
TEST(CheckFrom, NamesTheParagraphsOfAWordDocument) {
    TemporaryFolder folder;
    WriteBytes(folder / "week.docx",
               fixtures::WordDocumentBytes(
                   fixtures::Paragraph("Type: Essay") + fixtures::Paragraph("1. Explain.") +
                   fixtures::Paragraph("2. Pick?") + fixtures::Paragraph("a) x") +
                   fixtures::Paragraph("b) y")));
    const ProcessResult run =
        RunConverter({"--check", "--from", "numbered", "week.docx"}, folder.path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out,
              "week.docx:2: warning: the question here is of the type \"Essay\", which a "
              "Corvella quiz cannot hold; it is skipped\n"
              "week.docx:3: error: question 1 has no right answer: mark it with \"*\" before its "
              "letter, or name it in an \"Answer:\" line\n");
}

// A Word document converts to every output as its quiz text does; a skipped question is
// reported as a warning and the rest converted.
TEST(FromNumbered, ConvertsAWordDocumentAndWarnsOfWhatItSkips) {
    TemporaryFolder folder;
    WriteBytes(folder / "Week.docx",
               fixtures::WordDocumentBytes(fixtures::ListParagraph(0, fixtures::TextRun("One?")) +
                                           fixtures::ListParagraph(1, fixtures::TextRun("*yes")) +
                                           fixtures::ListParagraph(1, fixtures::TextRun("no")) +
                                           fixtures::Paragraph("Type: FIB") +
                                           fixtures::Paragraph("2. Fill ___ in.")));

    const ProcessResult run =
        RunConverter({"--from", "numbered", "--to", "quiz", "Week.docx"}, folder.path());

    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err,
              "Week.docx:5: warning: the question here is of the type \"FIB\", which a "
              "Corvella quiz cannot hold; it is skipped\n");
    EXPECT_EQ(run.out, "Week.docx -> week.quiz.txt: 1 question\n");
    EXPECT_EQ(ReadBytes(folder / "week.quiz.txt"), "One?\r\n2 1\r\nyes\r\nno\r\n");
}

// What --to gift writes, --from gift reads back as the same quiz text.
TEST(FromGift, ReadsBackTheGiftExport) {
    const std::string quiz =
        "Which <i>one</i> is {right} ~ = # : \\?\r\n3 3\r\n1\r\n2\r\nx &amp; y\r\n"
        "Second?\r\n2 1\r\nYes\r\nNo\r\n";
    TemporaryFolder folder;
    WriteBytes(folder / "week.txt", quiz);
    ASSERT_EQ(RunConverter({"--to", "gift", "week.txt"}, folder.path()).exitStatus, 0);
    const ProcessResult run = RunConverter(
        {"--from", "gift", "--to", "quiz", "--output", "back.txt", "week.gift.txt"}, folder.path());
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(ReadBytes(folder / "back.txt"), quiz);
}

}  // namespace
}  // namespace corvella::test
