#include "quiz/model/grading_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/quiz_fixtures.h"

namespace corvella {
namespace {

using fixtures::MakeDocument;
using fixtures::QuestionFixture;

struct GradingCase {
    const char* name;
    std::vector<QuestionFixture> questions;
    std::vector<int> questionsWithProblems;  // in order; 0 stands for the whole quiz
};

void PrintTo(const GradingCase& c, std::ostream* out) { *out << c.name; }

class GradingProblems : public ::testing::TestWithParam<GradingCase> {};

TEST_P(GradingProblems, NameEveryQuestionWhoseGradingBreaks) {
    auto doc = MakeDocument(GetParam().questions);

    const std::vector<Finding> problems = FindGradingProblems(*doc);

    // A question may have more than one reason; each is listed under its number.
    std::vector<int> numbers;
    for (const Finding& problem : problems) {
        EXPECT_FALSE(problem.reason.empty()) << "question " << problem.question;
        if (numbers.empty() || numbers.back() != problem.question) {
            numbers.push_back(problem.question);
        }
    }
    EXPECT_EQ(numbers, GetParam().questionsWithProblems);
}

const std::vector<std::string> NineAnswers(9, "a");

INSTANTIATE_TEST_SUITE_P(
    Cases, GradingProblems,
    ::testing::Values(
        GradingCase{"sample_quiz_grades", fixtures::SampleQuestions(), {}},
        GradingCase{"two_answers_second_correct_grades", {{"Q", 1, {"a", "b"}}}, {}},
        GradingCase{"ninth_of_nine_answers_correct_grades", {{"Q", 8, NineAnswers}}, {}},
        GradingCase{"no_answers", {{"Q", 0, {}}}, {1}},
        GradingCase{"no_answers_and_none_correct", {{"Q", -1, {}}}, {1}},
        GradingCase{"one_answer", {{"Q", 0, {"a"}}}, {1}},
        GradingCase{"correct_index_minus_one", {{"Q", -1, {"a", "b"}}}, {1}},
        GradingCase{"correct_index_equal_to_the_count", {{"Q", 2, {"a", "b"}}}, {1}},
        GradingCase{"correct_index_above_the_count", {{"Q", 8, {"a", "b", "c"}}}, {1}},
        GradingCase{"no_question_at_all", {}, {0}},
        GradingCase{"problems_listed_in_question_order",
                    {{"Q1", 0, {"a", "b"}},
                     {"Q2", 0, {}},
                     {"Q3", 1, {"a", "b"}},
                     {"Q4", -1, {"a", "b", "c"}},
                     {"Q5", 0, {"a"}},
                     {"Q6", 0, {"a", "b"}},
                     {"Q7", 0, {"a", "b"}},
                     {"Q8", 0, {"a", "b"}},
                     {"Q9", 0, {"a", "b"}},
                     {"Q10", 0, {"a", "b"}},
                     {"Q11", 5, {"a", "b"}}},
                    {2, 4, 5, 11}}),
    [](const auto& info) { return std::string(info.param.name); });

// The words of each reason; a question with one answer and a scoring code that names another
// answer is told both. Each is a warning of its question that names the answer the scoring code
// marks correct when the question holds it, so that a page can still grade it as usual.
TEST(GradingProblemReasons, SayEverythingThatIsWrong) {
    struct Case {
        QuestionFixture question;
        const char* reason;
        int rightAnswer;  // the finding's answer: 0 when the question lacks the one named
    };
    const Case cases[] = {
        {{"Q", 0, {}}, "it has no answers", 0},
        {{"Q", 0, {"a"}}, "it has only one answer", 1},
        {{"Q", 2, {"a"}},
         "it has only one answer, and its scoring code names answer 3 as correct, which it "
         "does not have",
         0},
        {{"Q", -1, {"a"}}, "it has only one answer, and its scoring code names no correct answer",
         0},
        {{"Q", -1, {"a", "b"}}, "its scoring code names no correct answer", 0},
        {{"Q", 3, {"a", "b", "c"}},
         "its scoring code names answer 4 as correct, but it has only 3 answers", 0},
    };
    for (const Case& c : cases) {
        const std::vector<Finding> problems =
            FindGradingProblems(*MakeDocument({{"Fine", 0, {"a", "b"}}, c.question}));
        ASSERT_EQ(problems.size(), 1u) << c.reason;
        EXPECT_EQ(problems[0].reason, c.reason);
        EXPECT_EQ(problems[0].severity, Severity::Warning) << c.reason;
        EXPECT_EQ(problems[0].question, 2) << c.reason;
        EXPECT_EQ(problems[0].answer, c.rightAnswer) << c.reason;
    }
}

// Questions past the limit are not judged, whatever the document holds there.
TEST(GradingProblemsUpToALimit, JudgeOnlyTheFirstQuestions) {
    auto doc = MakeDocument({{"Q1", 0, {"a"}}, {"Q2", 1, {"a", "b"}}, {"Q3", 0, {}}});

    auto numbers = [&](int limit) {
        std::vector<int> found;
        for (const Finding& problem : FindGradingProblems(*doc, limit)) {
            found.push_back(problem.question);
        }
        return found;
    };
    EXPECT_EQ(numbers(3), (std::vector<int>{1, 3}));
    EXPECT_EQ(numbers(2), (std::vector<int>{1}));
    EXPECT_EQ(numbers(0), (std::vector<int>{0}));
    EXPECT_EQ(doc->QuestionCount, 3);
}

}  // namespace
}  // namespace corvella
