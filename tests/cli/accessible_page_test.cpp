// corvella-convert --style accessible and --lang: the accessible page written where the classic
// page would be, with the command line's choices, and its warnings.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "quiz/formats/accessible_page_writer.h"
#include "quiz/formats/quiz_reader.h"
#include "quiz/io/output_writer.h"
#include "quiz/model/answer_labels.h"
#include "support/files.h"
#include "support/process.h"

namespace corvella::test {
namespace {

// The accessible page that the core writes for `quizText` with `settings`.
std::string AccessibleReference(const std::string& quizText, AccessiblePageSettings settings) {
    auto doc = std::make_unique<QuizDocument>();
    std::istringstream in(quizText);
    ReadQuiz(in, *doc, nullptr);
    EXPECT_TRUE(PrepareAccessiblePage(*doc, settings).empty());
    std::string page;
    OutputWriter out(page);
    WriteAccessiblePage(out, *doc, settings);
    return page;
}

struct ChoiceCase {
    const char* name;
    std::vector<std::string> options;  // before the quiz file's name, Week.1.txt
    AccessiblePageSettings expected;   // the choices the page must be written with
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class AccessiblePageChoices : public testing::TestWithParam<ChoiceCase> {};

TEST_P(AccessiblePageChoices, AreThoseOfTheCommandLineInTheClassicPagesName) {
    const ChoiceCase& c = GetParam();
    TemporaryFolder folder;
    WriteBytes(folder / "Week.1.txt", SampleQuizText());
    std::vector<std::string> arguments = c.options;
    arguments.push_back("Week.1.txt");

    const ProcessResult run = RunConverter(arguments, folder.path());

    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "Week.1.txt -> week.html: 2 questions\n");
    EXPECT_EQ(FolderEntries(folder.path()), (std::set<std::string>{"Week.1.txt", "week.html"}));
    EXPECT_EQ(ReadBytes(folder / "week.html"), AccessibleReference(SampleQuizText(), c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, AccessiblePageChoices,
    testing::Values(
        ChoiceCase{
            "defaults",
            {"--style", "accessible"},
            {{"WEEK", "FFFFFF", "000000", AnswerLabelsFor(AnswerLabelStyle::Letters)}, "en", {}}},
        ChoiceCase{"every_choice",
                   {"--style=accessible", "--lang", "pt-BR", "--title", "Semana <1>",
                    "--background", "ffffcc", "--text", "000033", "--labels", "numbers"},
                   {{"Semana <1>", "FFFFCC", "000033", AnswerLabelsFor(AnswerLabelStyle::Numbers)},
                    "pt-BR",
                    {}}},
        ChoiceCase{
            "style_before_to_page",
            {"--to", "page", "--lab", "none", "--style", "accessible"},
            {{"WEEK", "FFFFFF", "000000", AnswerLabelsFor(AnswerLabelStyle::Dashes)}, "en", {}}}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// The converter links ICU with only part of its data; each tag here needs a part (the likely
// script of a language, for its words and direction, or the keywords' types of an extension), and
// the converter must read it as the core does with all of ICU's data.
TEST(AccessiblePageOutput, ReadsLanguageTagsAsTheCoreReadsThem) {
    for (const char* tag : {"sd", "ur", "ug", "zh-TW", "zh-HK", "zh-SG", "uz-AF", "az-IR", "pa-PK",
                            "sr-ME", "und-IR", "en-u-ca-buddhist", "de-u-co-phonebk",
                            "ja-u-tz-jptyo", "en-t-ja", "i-klingon", "zh-min-nan"}) {
        SCOPED_TRACE(tag);
        TemporaryFolder folder;
        WriteBytes(folder / "quiz.txt", SampleQuizText());
        const ProcessResult run =
            RunConverter({"--style", "accessible", "--lang", tag, "quiz.txt"}, folder.path());
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(ReadBytes(folder / "quiz.html"),
                  AccessibleReference(
                      SampleQuizText(),
                      {{"QUIZ", "FFFFFF", "000000", AnswerLabelsFor(AnswerLabelStyle::Letters)},
                       tag,
                       {}}));
    }
}

TEST(AccessiblePageOutput, ClassicStyleIsTheDefaultPageByteForByte) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", SampleQuizText());
    ASSERT_EQ(RunConverter({"quiz.txt"}, folder.path()).exitStatus, 0);
    const std::string classic = ReadBytes(folder / "quiz.html");

    const ProcessResult run = RunConverter({"--style", "classic", "quiz.txt"}, folder.path());

    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(ReadBytes(folder / "quiz.html"), classic);
    EXPECT_EQ(classic.rfind("<HTML>\r\n", 0), 0u);
}

TEST(AccessiblePageOutput, GoesToOutputOrStandardOutputAsThePageDoes) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", SampleQuizText());
    const std::string expected = AccessibleReference(
        SampleQuizText(),
        {{"QUIZ", "FFFFFF", "000000", AnswerLabelsFor(AnswerLabelStyle::Letters)}, "en", {}});

    const ProcessResult toFile =
        RunConverter({"--style", "accessible", "--output", "out.htm", "quiz.txt"}, folder.path());
    const ProcessResult toStandardOutput =
        RunConverter({"--style", "accessible", "--output", "-", "quiz.txt"}, folder.path());

    ASSERT_EQ(toFile.exitStatus, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "quiz.txt -> out.htm: 2 questions\n");
    EXPECT_EQ(ReadBytes(folder / "out.htm"), expected);
    ASSERT_EQ(toStandardOutput.exitStatus, 0) << toStandardOutput.err;
    EXPECT_EQ(toStandardOutput.err, "quiz.txt -> standard output: 2 questions\n");
    EXPECT_TRUE(toStandardOutput.out == expected);
    EXPECT_EQ(FolderEntries(folder.path()), (std::set<std::string>{"quiz.txt", "out.htm"}));
}

struct WarningCase {
    const char* name;
    std::string quiz;
    std::vector<std::string> options;  // besides --style accessible
    std::string err;                   // all of standard error
};

void PrintTo(const WarningCase& c, std::ostream* out) { *out << c.name; }

class AccessiblePageWarning : public testing::TestWithParam<WarningCase> {};

TEST_P(AccessiblePageWarning, SaysWhatThePageDoesAndWritesIt) {
    const WarningCase& c = GetParam();
    TemporaryFolder folder;
    WriteBytes(folder / "q.txt", c.quiz);
    std::vector<std::string> arguments{"--style", "accessible"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.push_back("q.txt");

    const ProcessResult run = RunConverter(arguments, folder.path());

    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(ReadBytes(folder / "q.html").rfind("<!DOCTYPE html>\r\n", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, AccessiblePageWarning,
    testing::Values(
        WarningCase{"one_answer_that_is_correct",
                    "Only?\r\n1 1\r\nYes\r\n",
                    {},
                    "q.txt: warning: the accessible page grades question 1 as usual, though it "
                    "has only one answer\n"},
        WarningCase{"one_answer_and_the_second_correct",
                    "Sound\r\n2 1\r\na\r\nb\r\nOnly?\r\n1 2\r\nYes\r\n",
                    {},
                    "q.txt: warning: question 2 counts as wrong for everyone on the accessible "
                    "page: it has only one answer, and its scoring code names answer 2 as "
                    "correct, which it does not have\n"},
        WarningCase{"no_answers",
                    "None?\r\n0 1\r\n",
                    {},
                    "q.txt: warning: question 1 counts as wrong for everyone on the accessible "
                    "page: it has no answers\n"},
        WarningCase{"correct_answer_beyond_the_answers",
                    "Third of two?\r\n2 3\r\na\r\nb\r\n",
                    {},
                    "q.txt: warning: question 1 counts as wrong for everyone on the accessible "
                    "page: its scoring code names answer 3 as correct, but it has only 2 "
                    "answers\n"},
        WarningCase{"no_question",
                    "   \r\n",
                    {},
                    "q.txt: warning: the quiz has no questions, so the accessible page scores 0 "
                    "for everyone\n"},
        WarningCase{"text_just_below_the_contrast_needed",
                    SampleQuizText(),
                    {"--text", "777777"},
                    "q.txt: warning: the text color 777777 on the background FFFFFF contrasts "
                    "only 4.47:1; text needs at least 4.5:1 to be read by everyone\n"},
        WarningCase{"background_too_close_to_the_text",
                    "Only?\r\n1 1\r\nYes\r\n",
                    {"--background", "000080", "--text", "333333"},
                    "q.txt: warning: the accessible page grades question 1 as usual, though it "
                    "has only one answer\n"
                    "q.txt: warning: the text color 333333 on the background 000080 contrasts "
                    "only 1.26:1; text needs at least 4.5:1 to be read by everyone\n"},
        WarningCase{"text_just_contrasting_enough", SampleQuizText(), {"--text", "767676"}, ""}),
    [](const testing::TestParamInfo<WarningCase>& info) { return std::string(info.param.name); });

// The classic page keeps its colours unquestioned and its own words for what it cannot grade.
TEST(AccessiblePageOutput, LeavesTheClassicPagesWarningsAsTheyWere) {
    TemporaryFolder folder;
    WriteBytes(folder / "q.txt", "Only?\r\n1 1\r\nYes\r\n");

    const ProcessResult run = RunConverter({"--text", "FFFFFE", "q.txt"}, folder.path());

    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err,
              "q.txt: warning: the page cannot grade question 1: it has only one answer\n");
}

TEST(AccessiblePageOutput, RefusesAQuizThatIsNeitherUtf8NorWindows1252AndKeepsTheOldPage) {
    TemporaryFolder folder;
    // 0x81 is one of the bytes Windows-1252 leaves undefined.
    WriteBytes(folder / "q.txt", "Caf\xE9\x81?\r\n2 1\r\nOui\r\nNon\r\n");
    WriteBytes(folder / "q.html", "the old page");

    const ProcessResult run = RunConverter({"--style", "accessible", "q.txt"}, folder.path());

    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.err.find("q.txt:1: error: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("was not written as the accessible page"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadBytes(folder / "q.html"), "the old page");
}

TEST(AccessiblePageOutput, ReadsAWindows1252QuizAsUtf8) {
    TemporaryFolder folder;
    WriteBytes(folder / "q.txt", "Caf\xE9?\r\n2 1\r\nOui\r\nNon\r\n");

    const ProcessResult run = RunConverter({"--style", "accessible", "q.txt"}, folder.path());

    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(ReadBytes(folder / "q.html").find("<span>1.</span> <div>Caf\xC3\xA9?</div>"),
              std::string::npos);
}

}  // namespace
}  // namespace corvella::test
