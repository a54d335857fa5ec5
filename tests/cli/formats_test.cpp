// corvella-convert --to FORMAT and --from aiken: the outputs for the learning platforms and the
// quiz text, their names, their round trips and their refusals.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/files.h"
#include "support/process.h"
#include "support/reference_page.h"

namespace corvella::test {
namespace {

// A quiz in canonical form (CR LF, scoring codes "N C", no spaces around texts) with what the
// formats must carry: HTML, GIFT's special characters, nine answers, the last one correct.
const std::string CanonicalQuiz =
    "Which <i>one</i> is {right} ~ = # : \\?\r\n"
    "9 9\r\n"
    "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n"
    "x &amp; y\r\n"
    "Second?\r\n"
    "2 1\r\n"
    "Yes\r\n"
    "No\r\n";

struct NameCase {
    const char* name;
    std::string format;
    std::string output;  // the file written beside Week.1.txt
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class OutputName : public testing::TestWithParam<NameCase> {};

TEST_P(OutputName, IsThePagesBaseNameWithAnExtensionThatSaysTheFormat) {
    TemporaryFolder folder;
    WriteBytes(folder / "Week.1.txt", SampleQuizText());

    const ProcessResult run =
        RunConverter({"--to", GetParam().format, "Week.1.txt"}, folder.path());

    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "Week.1.txt -> " + GetParam().output + ": 2 questions\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(FolderEntries(folder.path()),
              (std::set<std::string>{"Week.1.txt", GetParam().output}));
}

INSTANTIATE_TEST_SUITE_P(Cli, OutputName,
                         testing::Values(NameCase{"page", "page", "week.html"},
                                         NameCase{"gift", "gift", "week.gift.txt"},
                                         NameCase{"aiken", "aiken", "week.aiken.txt"},
                                         NameCase{"moodle_xml", "moodle-xml", "week.xml"},
                                         NameCase{"quiz_text", "quiz", "week.quiz.txt"},
                                         NameCase{"qti12", "qti", "week.qti.zip"},
                                         NameCase{"qti21", "qti21", "week.qti21.zip"}),
                         [](const auto& info) { return std::string(info.param.name); });

class RoundTrip : public testing::TestWithParam<std::string> {};

TEST_P(RoundTrip, AikenReadBackGivesTheSamePageAndTheQuizTextGivesTheQuizBack) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", GetParam());

    ASSERT_EQ(RunConverter({"--to", "aiken", "quiz.txt"}, folder.path()).exitStatus, 0);
    const ProcessResult page = RunConverter({"--from", "aiken", "quiz.aiken.txt"}, folder.path());
    const ProcessResult quiz =
        RunConverter({"--from=aiken", "--to=quiz", "quiz.aiken.txt"}, folder.path());

    ASSERT_EQ(page.exitStatus, 0) << page.err;
    EXPECT_EQ(page.out, "quiz.aiken.txt -> quiz.html: 2 questions\n");
    EXPECT_EQ(ReadBytes(folder / "quiz.html"), ReferencePage(GetParam(), "QUIZ"));
    ASSERT_EQ(quiz.exitStatus, 0) << quiz.err;
    EXPECT_EQ(ReadBytes(folder / "quiz.quiz.txt"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cli, RoundTrip, testing::Values(SampleQuizText(), CanonicalQuiz),
                         [](const auto& info) { return info.index == 0 ? "sample" : "canonical"; });

TEST(QuizTextOutput, WritesAQuizInCanonicalForm) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", "  Loose?  \r\n2  1\rYes \r\n No\r\n\r\nnot read\r\n");

    const ProcessResult run = RunConverter({"--to", "quiz", "quiz.txt"}, folder.path());

    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(ReadBytes(folder / "quiz.quiz.txt"), "Loose?\r\n2 1\r\nYes\r\nNo\r\n");
}

TEST(QuizTextOutput, NeverReplacesTheQuizItIsMadeFrom) {
    TemporaryFolder folder;
    WriteBytes(folder / "week.quiz.txt", CanonicalQuiz);

    const ProcessResult run = RunConverter({"--to", "quiz", "week.quiz.txt"}, folder.path());

    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err,
              "week.quiz.txt: error: its quiz text file \"week.quiz.txt\" would replace the quiz "
              "file itself; nothing was written\n");
    EXPECT_EQ(ReadBytes(folder / "week.quiz.txt"), CanonicalQuiz);
}

TEST(FormatOutput, GoesWhereOutputSaysOrToStandardOutput) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", SampleQuizText());

    const ProcessResult toFile =
        RunConverter({"--to", "gift", "--output", "moodle.txt", "quiz.txt"}, folder.path());
    const ProcessResult toStandardOutput =
        RunConverter({"--to", "gift", "--output", "-", "quiz.txt"}, folder.path());

    ASSERT_EQ(toFile.exitStatus, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "quiz.txt -> moodle.txt: 2 questions\n");
    ASSERT_EQ(toStandardOutput.exitStatus, 0) << toStandardOutput.err;
    EXPECT_EQ(toStandardOutput.out, ReadBytes(folder / "moodle.txt"));
    EXPECT_EQ(toStandardOutput.out.rfind("::Question 1::[html]How many psychologists", 0), 0u);
    EXPECT_EQ(FolderEntries(folder.path()), (std::set<std::string>{"quiz.txt", "moodle.txt"}));
}

TEST(FormatOutput, MoodleXmlTakesTheTitleAsCategoryAndTheLabelsAsAnswerNumbering) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", SampleQuizText());
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{}, "ABCD"}, {{"--labels", "numbers"}, "123"}, {{"--labels", "none"}, "none"}};

    for (const auto& [labels, numbering] : cases) {
        std::vector<std::string> arguments{"--to", "moodle-xml", "--title", "Week 3", "quiz.txt"};
        arguments.insert(arguments.end(), labels.begin(), labels.end());
        ASSERT_EQ(RunConverter(arguments, folder.path()).exitStatus, 0);
        const std::string xml = ReadBytes(folder / "quiz.xml");
        EXPECT_NE(xml.find("<text>$course$/top/Week 3</text>"), std::string::npos);
        EXPECT_NE(xml.find("<answernumbering>" + numbering + "</answernumbering>"),
                  std::string::npos)
            << numbering;
    }
}

// The quiz text holds a question of one answer as it stands; its warning speaks of what it
// writes, not of a page that is not written.
TEST(FormatOutput, WarnsInItsOwnWordsOfWhatAPageOfItCannotGrade) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", "Only?\r\n1 1\r\nYes\r\n");

    const ProcessResult run = RunConverter({"--to", "quiz", "quiz.txt"}, folder.path());

    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err,
              "quiz.txt: warning: a page made from the quiz text file cannot grade question 1: "
              "it has only one answer\n");
    EXPECT_EQ(run.out, "quiz.txt -> quiz.quiz.txt: 1 question\n");
    EXPECT_EQ(ReadBytes(folder / "quiz.quiz.txt"), "Only?\r\n1 1\r\nYes\r\n");
}

// The page's own warning, for a question whose single answer is not the one its code names.
TEST(FormatOutput, WarnsAboutBothFaultsOfAOneAnswerQuestionWhoseCodeNamesAnother) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", "Only?\r\n1 3\r\nYes\r\n");

    const ProcessResult run = RunConverter({"quiz.txt"}, folder.path());

    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err,
              "quiz.txt: warning: the page cannot grade question 1: it has only one answer, and "
              "its scoring code names answer 3 as correct, which it does not have\n");
}

TEST(FormatOutput, QtiTwoOneWarnsOfEachTagItDropsAtItsLineAndWritesThePackage) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt",
               "Mind <u>this</u>?\r\n2 1\r\nyes\r\n<font size=2>no</font>\r\n");

    const ProcessResult run = RunConverter({"--to", "qti21", "quiz.txt"}, folder.path());

    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err,
              "quiz.txt:1: warning: question 1 holds <u>, which QTI 2.1 does not allow: its text "
              "is kept without the tag\n"
              "quiz.txt:4: warning: answer 2 of question 1 holds <font>, which QTI 2.1 does not "
              "allow: its text is kept without the tag\n");
    EXPECT_EQ(run.out, "quiz.txt -> quiz.qti21.zip: 1 question\n");
    EXPECT_EQ(FolderEntries(folder.path()), (std::set<std::string>{"quiz.txt", "quiz.qti21.zip"}));
}

TEST(FormatOutput, FailsForAQuizThatDoesNotReadAsForThePage) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", "First?\r\n2 1\r\nYes\r\n");
    WriteBytes(folder / "empty.txt", "");

    const ProcessResult run =
        RunConverter({"--to", "gift", "quiz.txt", "empty.txt"}, folder.path());

    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err,
              "quiz.txt: error: The quiz file \"quiz.txt\" was not converted. Question 1 is "
              "incomplete: the file ends where answer 2 of 2 (line 4) is due.\n"
              "empty.txt: error: the file contains no data; no GIFT file was written\n");
    EXPECT_EQ(FolderEntries(folder.path()), (std::set<std::string>{"quiz.txt", "empty.txt"}));
}

TEST(Windows1252Quiz, IsWrittenInUtf8ForTheLearningPlatforms) {
    TemporaryFolder folder;
    // "Café?", "Crème brûlée", "5 €" in Windows-1252.
    WriteBytes(folder / "menu.txt",
               "Caf\xE9?\r\n2 2\r\nCr\xE8me br\xFBl\xE9"
               "e\r\n5 \x80\r\n");

    ASSERT_EQ(RunConverter({"--to", "aiken", "menu.txt"}, folder.path()).exitStatus, 0);
    ASSERT_EQ(RunConverter({"--to", "gift", "menu.txt"}, folder.path()).exitStatus, 0);
    ASSERT_EQ(RunConverter({"--to", "moodle-xml", "--title", "Men\xFA", "menu.txt"}, folder.path())
                  .exitStatus,
              0);
    ASSERT_EQ(RunConverter({"--to", "quiz", "menu.txt"}, folder.path()).exitStatus, 0);

    EXPECT_EQ(ReadBytes(folder / "menu.aiken.txt"),
              "Caf\xC3\xA9?\r\nA. Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
              "e\r\nB. 5 \xE2\x82\xAC\r\n"
              "ANSWER: B\r\n");
    EXPECT_NE(ReadBytes(folder / "menu.gift.txt").find("=5 \xE2\x82\xAC\r\n"), std::string::npos);
    const std::string xml = ReadBytes(folder / "menu.xml");
    EXPECT_NE(xml.find("<text>$course$/top/Men\xC3\xBA</text>"), std::string::npos);
    EXPECT_NE(xml.find("<![CDATA[Caf\xC3\xA9?]]>"), std::string::npos);
    // The page and the quiz text keep the quiz's own bytes.
    EXPECT_EQ(ReadBytes(folder / "menu.quiz.txt"), ReadBytes(folder / "menu.txt"));
}

// A UTF-8 quiz with one stray byte is read as Windows-1252 for the outputs in UTF-8: said on
// standard error at the first line that is not UTF-8, and the output is written all the same.
// The classic page and the quiz text keep the bytes as they are, and say nothing.
TEST(Utf8QuizWithAStrayByte, IsWarnedOfAtItsFirstLineThatIsNotUtf8) {
    TemporaryFolder folder;
    WriteBytes(folder / "cafe.txt",
               "Caf\xC3\xA9?\r\n2 1\r\nyes\r\nno \xE9\r\nOui?\r\n2 1\r\na\xE9\r\nb\r\n");
    const std::string warning =
        "cafe.txt:4: warning: answer 2 of question 1 is the first text that is not UTF-8, in a "
        "quiz "
        "that holds UTF-8: the whole quiz was read as Windows-1252, so its UTF-8 characters show "
        "as other characters\n";
    const struct {
        std::vector<std::string> options;
        bool warns;
    } cases[] = {
        {{"--to", "gift"}, true},        {{"--to", "aiken"}, true},
        {{"--to", "moodle-xml"}, true},  {{"--to", "qti"}, true},
        {{"--to", "qti21"}, true},       {{"--style", "accessible"}, true},
        {{"--style", "classic"}, false}, {{"--to", "quiz"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.back());
        std::vector<std::string> arguments = c.options;
        arguments.push_back("cafe.txt");

        const ProcessResult run = RunConverter(arguments, folder.path());

        EXPECT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(run.err, c.warns ? warning : "");
    }
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> options;  // before the one file, quiz.txt
    std::string quiz;
    std::string err;  // all of standard error
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, NamesEveryProblemWithItsLineAndWritesNothing) {
    const RefusalCase& c = GetParam();
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", c.quiz);

    std::vector<std::string> arguments = c.options;
    arguments.push_back("quiz.txt");

    const ProcessResult run = RunConverter(arguments, folder.path());

    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(FolderEntries(folder.path()), (std::set<std::string>{"quiz.txt"}));
}

const std::string NotAiken =
    "The aiken quiz cannot end at line 1.\r\n2 1\r\nright\r\n\r\n"  // an empty answer
    "One\nline\r\n2 2\r\na\r\nb\r\n";                               // a line feed in a question

INSTANTIATE_TEST_SUITE_P(
    Cli, Refusal,
    testing::Values(
        RefusalCase{
            "aiken_empty_answer_and_line_feed",
            {"--to", "aiken"},
            NotAiken,
            "quiz.txt:4: error: answer 2 of question 1 is empty, which Aiken's readers "
            "skip\n"
            "quiz.txt:5: error: question 2 holds a line feed, and Aiken keeps every text on "
            "one line\n"
            "quiz.txt: error: The quiz file \"quiz.txt\" was not written as Aiken, which "
            "cannot hold it as it stands (2 problems). Nothing was changed.\n"},
        RefusalCase{"aiken_one_answer",
                    {"--to", "aiken"},
                    "Fine?\r\n2 1\r\na\r\nb\r\nOnly?\r\n1 1\r\nYes\r\n",
                    "quiz.txt:5: error: question 2 has 1 answer; a multiple-choice question in "
                    "Aiken has at least two\n"
                    "quiz.txt: error: The quiz file \"quiz.txt\" was not written as Aiken, which "
                    "cannot hold it as it stands (1 problem). Nothing was changed.\n"},
        // A question that is no multiple choice stays none of another type: GIFT would write an
        // essay or a short answer, Moodle XML a question Moodle's importer cannot take.
        RefusalCase{"gift_no_and_one_answer",
                    {"--to", "gift"},
                    "Q0?\r\n0 0\r\nQ1?\r\n1 1\r\nonly\r\n",
                    "quiz.txt:1: error: question 1 has no answers; a multiple-choice question in "
                    "GIFT has at least two\n"
                    "quiz.txt:3: error: question 2 has 1 answer; a multiple-choice question in "
                    "GIFT has at least two\n"
                    "quiz.txt: error: The quiz file \"quiz.txt\" was not written as GIFT, which "
                    "cannot hold it as it stands (2 problems). Nothing was changed.\n"},
        RefusalCase{"moodle_xml_no_and_one_answer",
                    {"--to", "moodle-xml"},
                    "Q0?\r\n0 0\r\nQ1?\r\n1 1\r\nonly\r\n",
                    "quiz.txt:1: error: question 1 has no answers; a multiple-choice question in "
                    "Moodle XML has at least two\n"
                    "quiz.txt:3: error: question 2 has 1 answer; a multiple-choice question in "
                    "Moodle XML has at least two\n"
                    "quiz.txt: error: The quiz file \"quiz.txt\" was not written as Moodle XML, "
                    "which cannot hold it as it stands (2 problems). Nothing was changed.\n"},
        RefusalCase{"qti21_no_and_one_answer",
                    {"--to", "qti21"},
                    "Q0?\r\n0 0\r\nQ1?\r\n1 1\r\nonly\r\n",
                    "quiz.txt:1: error: question 1 has no answers; a multiple-choice question in "
                    "QTI 2.1 has at least two\n"
                    "quiz.txt:3: error: question 2 has 1 answer; a multiple-choice question in "
                    "QTI 2.1 has at least two\n"
                    "quiz.txt: error: The quiz file \"quiz.txt\" was not written as QTI 2.1, "
                    "which cannot hold it as it stands (2 problems). Nothing was changed.\n"},
        RefusalCase{"qti12_no_correct_answer",
                    {"--to", "qti"},
                    "Q?\r\n2 0\r\na\r\nb\r\n",
                    "quiz.txt:1: error: question 1 names no answer as correct; a multiple-choice "
                    "question in QTI 1.2 has one correct answer\n"
                    "quiz.txt: error: The quiz file \"quiz.txt\" was not written as QTI 1.2, "
                    "which cannot hold it as it stands (1 problem). Nothing was changed.\n"},
        RefusalCase{"gift_no_correct_answer",
                    {"--to", "gift"},
                    "Q?\r\n2 0\r\na\r\nb\r\n",
                    "quiz.txt:1: error: question 1 names no answer as correct; a multiple-choice "
                    "question in GIFT has one correct answer\n"
                    "quiz.txt: error: The quiz file \"quiz.txt\" was not written as GIFT, which "
                    "cannot hold it as it stands (1 problem). Nothing was changed.\n"},
        RefusalCase{"moodle_xml_correct_answer_past_the_last",
                    {"--to", "moodle-xml"},
                    "Q?\r\n2 5\r\na\r\nb\r\n",
                    "quiz.txt:1: error: question 1 names answer 5 as correct but has 2 answers; a "
                    "multiple-choice question in Moodle XML has one correct answer\n"
                    "quiz.txt: error: The quiz file \"quiz.txt\" was not written as Moodle XML, "
                    "which cannot hold it as it stands (1 problem). Nothing was changed.\n"},
        // A file of a line end alone holds data but no question.
        RefusalCase{"gift_no_questions",
                    {"--to", "gift"},
                    "\r\n",
                    "quiz.txt: error: the quiz has no questions; GIFT holds at least one\n"
                    "quiz.txt: error: The quiz file \"quiz.txt\" was not written as GIFT, which "
                    "cannot hold it as it stands (1 problem). Nothing was changed.\n"},
        RefusalCase{"aiken_no_questions",
                    {"--to", "aiken"},
                    "\r\n",
                    "quiz.txt: error: the quiz has no questions; Aiken holds at least one\n"
                    "quiz.txt: error: The quiz file \"quiz.txt\" was not written as Aiken, which "
                    "cannot hold it as it stands (1 problem). Nothing was changed.\n"},
        RefusalCase{"moodle_xml_no_questions",
                    {"--to", "moodle-xml"},
                    "\r\n",
                    "quiz.txt: error: the quiz has no questions; Moodle XML holds at least one\n"
                    "quiz.txt: error: The quiz file \"quiz.txt\" was not written as Moodle XML, "
                    "which cannot hold it as it stands (1 problem). Nothing was changed.\n"},
        RefusalCase{"quiz_text_no_questions",
                    {"--to", "quiz"},
                    "\r\n",
                    "quiz.txt: error: the quiz has no questions; Corvella's quiz text holds at "
                    "least one\n"
                    "quiz.txt: error: The quiz file \"quiz.txt\" was not written as Corvella's "
                    "quiz text, which cannot hold it as it stands (1 problem). Nothing was "
                    "changed.\n"},
        // GIFT keeps white space at a text's ends as character references; Aiken has none.
        RefusalCase{"aiken_tab_and_line_separator_at_the_ends",
                    {"--to", "aiken"},
                    "\tQ?\r\n2 1\r\na\r\nb\xE2\x80\xA8\r\n",
                    "quiz.txt:1: error: question 1 begins or ends with a tab or other white space, "
                    "which Aiken's readers remove\n"
                    "quiz.txt:4: error: answer 2 of question 1 begins or ends with a tab or other "
                    "white space, which Aiken's readers remove\n"
                    "quiz.txt: error: The quiz file \"quiz.txt\" was not written as Aiken, which "
                    "cannot hold it as it stands (2 problems). Nothing was changed.\n"},
        RefusalCase{"gift_empty_answer",
                    {"--to", "gift"},
                    "Q?\r\n3 1\r\na\r\n   \r\nc\r\n",
                    "quiz.txt:4: error: answer 2 of question 1 is empty, which GIFT's readers "
                    "refuse or drop\n"
                    "quiz.txt: error: The quiz file \"quiz.txt\" was not written as GIFT, which "
                    "cannot hold it as it stands (1 problem). Nothing was changed.\n"},
        RefusalCase{"xml_control_character",
                    {"--to", "moodle-xml"},
                    "Q?\r\n2 1\r\na\x1B[1m\r\nb\r\n",
                    "quiz.txt:3: error: answer 1 of question 1 holds the control character 0x1B, "
                    "which XML cannot hold\n"
                    "quiz.txt: error: The quiz file \"quiz.txt\" was not written as Moodle XML, "
                    "which cannot hold it as it stands (1 problem). Nothing was changed.\n"},
        RefusalCase{"qti12_control_character",
                    {"--to", "qti"},
                    "Q?\r\n2 1\r\na\x1B[1m\r\nb\r\n",
                    "quiz.txt:3: error: answer 1 of question 1 holds the control character 0x1B, "
                    "which XML cannot hold\n"
                    "quiz.txt: error: The quiz file \"quiz.txt\" was not written as QTI 1.2, "
                    "which cannot hold it as it stands (1 problem). Nothing was changed.\n"},
        RefusalCase{"qti21_text_longer_than_platforms_read",
                    {"--to", "qti21"},
                    "Q?\r\n2 1\r\na\r\n" + std::string(1048577, 'b') + "\r\n",
                    "quiz.txt:4: error: answer 2 of question 1 is longer than 1 MiB (1,048,576 "
                    "bytes), more than the learning platforms read\n"
                    "quiz.txt: error: The quiz file \"quiz.txt\" was not written as QTI 2.1, "
                    "which cannot hold it as it stands (1 problem). Nothing was changed.\n"},
        RefusalCase{"byte_neither_utf8_nor_windows_1252",
                    {"--to", "gift"},
                    "Q?\r\n2 1\r\na\r\nb\x81\r\n",
                    "quiz.txt:4: error: answer 2 of question 1 holds the byte 0x81, which is a "
                    "character neither in UTF-8 nor in Windows-1252\n"
                    "quiz.txt: error: The quiz file \"quiz.txt\" was not written as GIFT, which "
                    "cannot hold it as it stands (1 problem). Nothing was changed.\n"},
        RefusalCase{"aiken_file_with_every_problem",
                    {"--from", "aiken"},
                    "A. before\r\nQ1?\r\nA. a\r\nC. c\r\nANSWER: D\r\n\r\nQ2?\r\nA. a\r\nB. "
                    "b\r\n",
                    "quiz.txt:1: error: answer A has no question line before it\n"
                    "quiz.txt:4: error: answer C of question 1 where answer B is due\n"
                    "quiz.txt:5: error: \"ANSWER: D\" names no answer of question 1, whose "
                    "answers are A to B\n"
                    "quiz.txt:7: error: question 2 has no \"ANSWER:\" line naming its correct "
                    "answer\n"
                    "quiz.txt: error: The Aiken file \"quiz.txt\" was not converted: it does not "
                    "fit the Aiken format (4 problems).\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvella::test
