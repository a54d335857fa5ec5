#include "quiz/formats/aiken_writer.h"
#include "quiz/formats/format_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/quiz_fixtures.h"
#include "support/round_trip_quizzes.h"

namespace corvella {
namespace {

// The quiz the round-trip test writes in this format and reads back, holding what the writer
// must escape or spell out so that the reader takes it back as typed.
const fixtures::RoundTripQuiz AikenRoundTrip(
    "aiken",
    "Capital of France?\r\n3 3\r\nBerlin\r\nMadrid\r\nParis\r\n"
    "Two and two?\r\n2 1\r\nfour\r\nfive\r\n");

using fixtures::MakeDocument;
using fixtures::QuestionFixture;
using fixtures::SampleQuestions;

std::string Aiken(const QuizDocument& doc) {
    return fixtures::Written([&](OutputWriter& out) { WriteAiken(out, doc); });
}

TEST(AikenWriter, WritesTheSampleQuestionByQuestion) {
    EXPECT_EQ(Aiken(*MakeDocument(SampleQuestions())),
              "How many psychologists does it take to decide where to go to lunch?\r\n"
              "A. Three or more (as if they could ever agree on anything).\r\n"
              "B. Two (one makes a suggestion, the other complains about it).\r\n"
              "C. One (they basically starve in groups of two or more).\r\n"
              "D. Zero (they don't eat lunches).\r\n"
              "ANSWER: C\r\n"
              "\r\n"
              "Bread lasts longer in the freezer than in the fridge.\r\n"
              "A. True (but it gets stale in there).\r\n"
              "B. False (it gets moldy the same rate no matter where it is).\r\n"
              "ANSWER: A\r\n");
}

TEST(AikenWriter, WritesHtmlAndNineAnswersAsTheyStand) {
    const std::string aiken = Aiken(*MakeDocument(
        {{"<b>Which</b> &amp;?", 8, {"1", "2", "3", "4", "5", "6", "7", "8", "x: y"}}}));
    EXPECT_THAT(aiken, ::testing::StartsWith("<b>Which</b> &amp;?\r\nA. 1\r\n"));
    EXPECT_THAT(aiken, ::testing::EndsWith("H. 8\r\nI. x: y\r\nANSWER: I\r\n"));
}

struct RefusalCase {
    const char* name;
    QuestionFixture question;
    int answer;  // the text the problem is about: 0 for the question's own
    std::string reason;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class AikenRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(AikenRefusals, NameTheQuestionTheTextAndWhy) {
    const RefusalCase& c = GetParam();
    // A question Aiken holds comes first, so the problem must name question 2.
    const std::vector<Finding> problems =
        FindAikenProblems(*MakeDocument({{"Fine?", 0, {"a", "b"}}, c.question}));

    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].question, 2);
    EXPECT_EQ(problems[0].answer, c.answer);
    EXPECT_EQ(problems[0].reason, c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Quizzes, AikenRefusals,
    ::testing::Values(
        RefusalCase{"empty_answer",
                    {"Q?", 0, {"a", ""}},
                    2,
                    "answer 2 of question 2 is empty, which Aiken's readers skip"},
        RefusalCase{"answer_of_tabs",
                    {"Q?", 0, {"\t\t", "b"}},
                    1,
                    "answer 1 of question 2 is empty, which Aiken's readers skip"},
        RefusalCase{"line_feed_in_question",
                    {"one\ntwo", 0, {"a", "b"}},
                    0,
                    "question 2 holds a line feed, and Aiken keeps every text on one line"},
        RefusalCase{"line_feed_in_answer",
                    {"Q?", 0, {"a", "b\n"}},
                    2,
                    "answer 2 of question 2 holds a line feed, and Aiken keeps every text on one "
                    "line"},
        RefusalCase{"tab_at_the_end",
                    {"Q?\t", 0, {"a", "b"}},
                    0,
                    "question 2 begins or ends with a tab or other white space, which Aiken's "
                    "readers remove"},
        RefusalCase{"one_character_question",
                    {"?", 0, {"a", "b"}},
                    0,
                    "question 2 is one character long, which Aiken's readers skip"},
        RefusalCase{"question_like_an_answer",
                    {"B) or not?", 0, {"a", "b"}},
                    0,
                    "question 2 begins like an answer line (\"B)\"), which Aiken's readers take "
                    "it for"},
        RefusalCase{"question_of_a_label_alone",
                    {"A.", 0, {"a", "b"}},
                    0,
                    "question 2 begins like an answer line (\"A.\"), which Aiken's readers take "
                    "it for"},
        RefusalCase{"question_like_the_answer_key",
                    {"ANSWER: what?", 0, {"a", "b"}},
                    0,
                    "question 2 begins with \"ANSWER:\", which Aiken's readers take for the line "
                    "naming the correct answer"},
        // U+2028 and U+00A0 are trimmed by other platforms' readers; a byte order mark is
        // kept by Aiken's.
        RefusalCase{"line_separator_at_the_end",
                    {"Q?\xE2\x80\xA8", 0, {"a", "b"}},
                    0,
                    "question 2 begins or ends with a tab or other white space, which Aiken's "
                    "readers remove"},
        RefusalCase{"no_break_space_at_the_start",
                    {"Q?", 0, {"a", "\xC2\xA0" "b"}},
                    2,
                    "answer 2 of question 2 begins or ends with a tab or other white space, which "
                    "Aiken's readers remove"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AikenWriter, ReportsEveryProblemOfTheQuizAtOnce) {
    // The table's check of the quiz's shape and Aiken's own, question by question.
    OutputSettings settings;
    std::vector<Finding> warnings;
    const std::vector<Finding> problems = PrepareToWrite(
        *RowNamed("aiken"),
        *MakeDocument({{"?", 0, {"", "b\nc"}}, {"Fine", 0, {"a", "b"}}, {"Q", 0, {"x"}}}), settings,
        warnings);
    std::vector<std::pair<int, int>> where;
    for (const Finding& problem : problems) where.emplace_back(problem.question, problem.answer);
    EXPECT_EQ(where, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {1, 2}, {3, 0}, {3, 0}}));
}

TEST(AikenWriter, TakesALettersStartThatIsNoLabel) {
    // "Ab. x" and "a. x" are no answer lines to Aiken's readers, nor is "ANSWER" alone.
    EXPECT_TRUE(FindAikenProblems(*MakeDocument({{"Ab. x", 0, {"a", "b"}},
                                                 {"a. x", 0, {"a", "b"}},
                                                 {"ANSWER", 1, {"a", "b"}}}))
                    .empty());
}

}  // namespace
}  // namespace corvella
