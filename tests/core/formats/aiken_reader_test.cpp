#include "quiz/formats/aiken_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "quiz/formats/aiken_writer.h"
#include "quiz/formats/page_writer.h"
#include "support/quiz_fixtures.h"

namespace corvella {
namespace {

using fixtures::MakeDocument;
using fixtures::QuestionFixture;
using fixtures::QuestionsOf;
using fixtures::SampleQuestions;

// What a read of a text found: the problems it kept, the count of all of them and where each
// text stands.
struct AikenRead {
    std::vector<Finding> problems;
    std::size_t problemCount = 0;
    SourceLines lines;
};

AikenRead ReadAikenText(const std::string& text, QuizDocument& doc) {
    std::istringstream in(text);
    ReaderFindings found = ReadAiken(in, doc);
    AikenRead read;
    read.problemCount = found.problems.count();
    read.problems = found.problems.take();
    read.lines = std::move(found.lines);
    return read;
}

// Every problem of a read as "LINE: reason", in the order reported.
std::vector<std::string> ProblemLines(const AikenRead& result) {
    std::vector<std::string> lines;
    for (const Finding& problem : result.problems) {
        lines.push_back(std::to_string(problem.line) + ": " + problem.reason);
    }
    return lines;
}

struct AikenCase {
    const char* name;
    std::string text;
    std::vector<QuestionFixture> questions;
};

void PrintTo(const AikenCase& c, std::ostream* out) { *out << c.name; }

class AikenReading : public ::testing::TestWithParam<AikenCase> {};

TEST_P(AikenReading, GivesTheQuestionsOfTheFile) {
    auto doc = MakeDocument({});
    const AikenRead result = ReadAikenText(GetParam().text, *doc);
    EXPECT_THAT(result.problems, ::testing::IsEmpty());
    EXPECT_EQ(QuestionsOf(*doc), GetParam().questions);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AikenReading,
    ::testing::Values(
        AikenCase{
            "lf_line_ends", "Why?\nA. one\nB. two\nANSWER: B\n", {{"Why?", 1, {"one", "two"}}}},
        AikenCase{"cr_lf_line_ends",
                  "Why?\r\nA. one\r\nB. two\r\nANSWER: A\r\n",
                  {{"Why?", 0, {"one", "two"}}}},
        AikenCase{
            "lone_cr_line_ends", "Why?\rA. one\rB. two\rANSWER: A", {{"Why?", 0, {"one", "two"}}}},
        AikenCase{"parenthesis_labels_and_a_tab",
                  "Why?\nA)\tone\nB) two\nANSWER:B",
                  {{"Why?", 1, {"one", "two"}}}},
        AikenCase{"white_space_trimmed",
                  "  \tWhy? \n  A.   one \t\nB. two\n ANSWER:   B  \n",
                  {{"Why?", 1, {"one", "two"}}}},
        AikenCase{"blank_lines_anywhere",
                  "\n\nQ1?\n\nA. a\nB. b\n\nANSWER: A\n\n \t\n"
                  "Q2?\nA. c\nB. d\nC. e\nANSWER: C\n\n",
                  {{"Q1?", 0, {"a", "b"}}, {"Q2?", 2, {"c", "d", "e"}}}},
        AikenCase{"nine_answers",
                  "Q?\nA. 1\nB. 2\nC. 3\nD. 4\nE. 5\nF. 6\nG. 7\nH. 8\nI. 9\nANSWER: I\n",
                  {{"Q?", 8, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}}}},
        AikenCase{"html_kept_as_written",
                  "<b>Q</b> &amp;?\nA. x < y\nB. \"z\"\nANSWER: B\n",
                  {{"<b>Q</b> &amp;?", 1, {"x < y", "\"z\""}}}},
        AikenCase{"nothing_but_blank_lines", "\n \n\t\n", {}},
        // Windows Notepad begins a UTF-8 file with a byte order mark, which is no text.
        AikenCase{"byte_order_mark_before_the_question",
                  "\xEF\xBB\xBFWhy?\r\nA. one\r\nB. two\r\nANSWER: B\r\n",
                  {{"Why?", 1, {"one", "two"}}}},
        AikenCase{"byte_order_mark_on_a_blank_first_line",
                  "\xEF\xBB\xBF\r\nWhy?\r\nA. one\r\nB. two\r\nANSWER: B\r\n",
                  {{"Why?", 1, {"one", "two"}}}},
        AikenCase{"byte_order_mark_further_on_is_text",
                  "Why?\nA. one\nB. two\nANSWER: B\n\xEF\xBB\xBFHow?\nA. x\nB. y\nANSWER: A\n",
                  {{"Why?", 1, {"one", "two"}}, {"\xEF\xBB\xBFHow?", 0, {"x", "y"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AikenReader, NotesTheLineOfEveryQuestionAndAnswer) {
    auto doc = MakeDocument({});
    const AikenRead result = ReadAikenText(
        "\r\nQ1?\r\nA. a\r\n\r\nB. b\r\nANSWER: A\r\n\r\nQ2?\r\nA. c\r\nB. d\r\nANSWER: B\r\n",
        *doc);
    EXPECT_EQ(result.lines.lineOf(1, 0), 2);
    EXPECT_EQ(result.lines.lineOf(1, 1), 3);
    EXPECT_EQ(result.lines.lineOf(1, 2), 5);
    EXPECT_EQ(result.lines.lineOf(2, 0), 8);
    EXPECT_EQ(result.lines.lineOf(2, 2), 10);
}

TEST(AikenReader, ReportsEveryProblemOfTheFileInOnePassInLineOrder) {
    const std::string text =
        "A. an answer before any question\n"  // 1
        "Q1?\n"                               // 2
        "A. a\n"                              // 3
        "C. skipped a letter\n"               // 4
        "C.\n"                                // 5
        "ANSWER: D\n"                         // 6
        "\n"                                  // 7
        "Q2 has no key\n"                     // 8
        "A. a\n"                              // 9
        "B. b\n"                              // 10
        "?\n"                                 // 11
        "Q3?\n"                               // 12
        "A. only one\n"                       // 13
        "ANSWER: A\n"                         // 14
        "ANSWER: A\n"                         // 15
        "Q4?\n"                               // 16
        "A. a\n"                              // 17
        "B. b\n"                              // 18
        "ANSWER: b\n"                         // 19
        "Q5 ends the file unanswered\n"       // 20
        "A. a\n";                             // 21
    auto doc = MakeDocument({});

    const AikenRead result = ReadAikenText(text, *doc);

    EXPECT_EQ(ProblemLines(result),
              (std::vector<std::string>{
                  "1: answer A has no question line before it",
                  "4: answer C of question 1 where answer B is due",
                  "5: answer C of question 1 has no text",
                  "6: \"ANSWER: D\" names no answer of question 1, whose answers are A to C",
                  "8: question 2 has no \"ANSWER:\" line naming its correct answer",
                  "11: a line of one character, which Aiken's readers skip",
                  "14: question 3 has 1 answer; an Aiken question has at least two",
                  "15: \"ANSWER:\" line with no question before it",
                  "19: \"ANSWER:\" of question 4 needs a capital letter, \"B\", not \"b\"",
                  "20: question 5 has no \"ANSWER:\" line naming its correct answer",
              }));
}

// Small letters and a missing space or colon where an answer or the "ANSWER:" line is due are
// named at their own line, not taken for a new question whose predecessor lacks its "ANSWER:".
// A file of countless problems keeps the first ProblemsShownPerFile by line and counts all;
// the question's own problem, found at the end, is the first of them.
TEST(AikenReader, KeepsTheFirstProblemsByLineAndCountsTheRest) {
    std::string text = "Which?\n";
    for (int i = 0; i < 150; ++i) text += "x\n";
    QuizDocument doc;

    const AikenRead result = ReadAikenText(text, doc);

    EXPECT_EQ(result.problemCount, 151u);
    const std::vector<std::string> lines = ProblemLines(result);
    ASSERT_EQ(lines.size(), ProblemsShownPerFile);
    EXPECT_EQ(lines.front(), "1: question 1 has no \"ANSWER:\" line naming its correct answer");
    EXPECT_EQ(lines[1], "2: a line of one character, which Aiken's readers skip");
    EXPECT_EQ(lines.back(), "100: a line of one character, which Aiken's readers skip");
}

TEST(AikenReader, NamesSlipsInLabelsAndTheAnswerKeyAtTheirLine) {
    const std::string text =
        "Q1?\n"        // 1
        "a) one\n"     // 2
        "B) two\n"     // 3
        "c. three\n"   // 4
        "D)four\n"     // 5
        "e)five\n"     // 6
        "Answer: C\n"  // 7
        "a. lower\n"   // 8: after "ANSWER:" a question may begin like this
        "A. x\n"       // 9
        "B. y\n"       // 10
        "ANSWER: a\n"  // 11
        "Q3?\n"        // 12
        "A. x\n"       // 13
        "B. y\n"       // 14
        "ANSWER B\n";  // 15
    auto doc = MakeDocument({});

    const AikenRead result = ReadAikenText(text, *doc);

    EXPECT_EQ(ProblemLines(result),
              (std::vector<std::string>{
                  "2: answer line \"a)\" begins with a small letter; Aiken's answer lines "
                  "begin with a capital, as \"A)\"",
                  "4: answer line \"c.\" begins with a small letter; Aiken's answer lines "
                  "begin with a capital, as \"C.\"",
                  "5: \"D)four\" needs a space after \"D)\" to be an answer line",
                  "6: answer line \"e)\" begins with a small letter; Aiken's answer lines "
                  "begin with a capital, as \"E)\"",
                  "6: \"e)five\" needs a space after \"e)\" to be an answer line",
                  "7: \"Answer:\" must be written \"ANSWER:\", in capitals, with its colon",
                  "11: \"ANSWER:\" of question 2 needs a capital letter, \"A\", not \"a\"",
                  "15: \"ANSWER\" must be written \"ANSWER:\", in capitals, with its colon",
              }));
    EXPECT_EQ(doc->QuestionCount, 3);
    EXPECT_EQ(doc->QuestionText[2], "a. lower");
    // Read as the capitals meant, so that what else is wrong with them is still found.
    EXPECT_EQ(doc->CorrectIndex[2], 0);
    EXPECT_EQ(doc->CorrectIndex[3], 1);
}

TEST(AikenReader, NamesAQuestionWrittenOnTwoLines) {
    auto doc = MakeDocument({});
    const AikenRead result = ReadAikenText(
        "Which city is\nthe capital of France?\nA. Paris\nB. Rome\nANSWER: A\n", *doc);

    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].line, 1);
    EXPECT_EQ(result.problems[0].reason,
              "question 1 is followed by line 2, which is no answer line; an Aiken question stands "
              "on one line, and its answers begin with \"A.\" or \"A)\"");
}

TEST(AikenReader, ReportsATenthAnswerOnce) {
    auto doc = MakeDocument({});
    const AikenRead result = ReadAikenText(
        "Q?\nA. 1\nB. 2\nC. 3\nD. 4\nE. 5\nF. 6\nG. 7\nH. 8\nI. 9\nJ. 10\nK. 11\nANSWER: A\n",
        *doc);
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].line, 11);
    EXPECT_EQ(result.problems[0].reason,
              "question 1 has more than 9 answers; a quiz question holds at most 9");
}

TEST(AikenReader, StopsAtTheQuestionPastTheCapacity) {
    std::string text;
    for (int q = 1; q <= QuizCapacity + 2; ++q) text += "Q?\nA. a\nB. b\nANSWER: A\n";
    auto doc = MakeDocument({});

    const AikenRead result = ReadAikenText(text, *doc);

    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].line, 4 * QuizCapacity + 1);
    EXPECT_EQ(result.problems[0].reason,
              "question 1001 starts here; a quiz holds at most 1000 questions");
}

// What Aiken holds comes back from its reader as the same document, so the page is the same.
TEST(AikenReader, ReadsBackWhatTheAikenWriterWrote) {
    const std::vector<QuestionFixture> questions{
        SampleQuestions()[0],
        SampleQuestions()[1],
        {"<i>HTML</i> &amp; a: b = c?", 8, {"1", "2", "3", "4", "5", "6", "7", "8", "A. nine"}},
        {"a. lower case start", 0, {"ANSWER: no", "B) b"}}};
    auto original = MakeDocument(questions);
    ASSERT_THAT(FindAikenProblems(*original), ::testing::IsEmpty());
    std::string aiken;
    {
        OutputWriter out(aiken);
        WriteAiken(out, *original);
    }

    auto readBack = MakeDocument({});
    const AikenRead result = ReadAikenText(aiken, *readBack);

    EXPECT_THAT(result.problems, ::testing::IsEmpty());
    EXPECT_EQ(QuestionsOf(*readBack), questions);
    std::string pageOfOriginal, pageOfReadBack;
    OutputWriter originalOut(pageOfOriginal), readBackOut(pageOfReadBack);
    WriteQuizPage(originalOut, *original, fixtures::SamplePageSettings());
    WriteQuizPage(readBackOut, *readBack, fixtures::SamplePageSettings());
    EXPECT_EQ(pageOfReadBack, pageOfOriginal);
}

// The reader drops the byte order mark a file begins with, so the writer puts one in front of a
// first question that begins with its own.
TEST(AikenReader, ReadsBackAFirstQuestionThatBeginsWithAByteOrderMark) {
    const std::vector<QuestionFixture> questions{{"\xEF\xBB\xBFWhy?", 1, {"one", "two"}}};
    std::string aiken;
    {
        OutputWriter out(aiken);
        WriteAiken(out, *MakeDocument(questions));
    }

    auto readBack = MakeDocument({});
    EXPECT_THAT(ReadAikenText(aiken, *readBack).problems, ::testing::IsEmpty());
    EXPECT_EQ(QuestionsOf(*readBack), questions);
}

}  // namespace
}  // namespace corvella
