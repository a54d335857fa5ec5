#include "quiz/model/quiz_view.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/quiz_fixtures.h"

namespace corvella {
namespace {

using fixtures::MakeDocument;
using fixtures::QuestionFixture;

std::vector<std::string> AnswersOf(const QuestionView& question) {
    return {question.answers().begin(), question.answers().end()};
}

TEST(QuizView, CountsQuestionsFromZeroAndReadsWhatTheReaderStored) {
    auto doc = MakeDocument(fixtures::SampleQuestions());
    const QuizView quiz(*doc);

    ASSERT_EQ(quiz.size(), 2u);
    EXPECT_EQ(quiz[0].index(), 0u);
    EXPECT_EQ(quiz[0].number(), 1);
    EXPECT_EQ(quiz[0].text(), doc->QuestionText[1]);
    EXPECT_EQ(AnswersOf(quiz[0]), (std::vector<std::string>(doc->AnswerText[1].begin() + 1,
                                                            doc->AnswerText[1].begin() + 5)));
    EXPECT_EQ(quiz[0].correctIndex(), 2);
    EXPECT_EQ(quiz[1].number(), 2);
    EXPECT_EQ(quiz[1].text(), doc->QuestionText[2]);
    EXPECT_EQ(quiz[1].answers().size(), 2u);

    std::vector<int> numbers;
    for (const QuestionView question : quiz) numbers.push_back(question.number());
    EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
}

// A read leaves what an earlier one wrote beyond the counts; the view never shows it.
TEST(QuizView, ShowsNothingBeyondTheCounts) {
    auto doc = MakeDocument({{"Q1", 0, {"a", "b"}}, {"Q2", 0, {"c", "d"}}});
    doc->AnswerText[1][3] = "left from an earlier read";
    doc->QuestionText[3] = "left from an earlier read";
    doc->AnswerCount[3] = 4;
    doc->QuestionCount = 2;

    const QuizView quiz(*doc);
    ASSERT_EQ(quiz.size(), 2u);
    EXPECT_EQ(AnswersOf(quiz[0]), (std::vector<std::string>{"a", "b"}));

    const QuizView firstOnly(*doc, 1);
    EXPECT_EQ(firstOnly.size(), 1u);
    EXPECT_EQ(QuizView(*doc, 7).size(), 2u);
    EXPECT_TRUE(QuizView(*doc, 0).empty());
}

TEST(QuizView, AnEmptyQuizHasNoQuestions) {
    auto doc = MakeDocument({});
    const QuizView quiz(*doc);
    EXPECT_TRUE(quiz.empty());
    EXPECT_TRUE(quiz.begin() == quiz.end());
}

// The scoring code as stored, and the right answer only where the question has it.
TEST(QuestionView, RightAnswerOnlyWhenTheQuestionHasIt) {
    struct Case {
        const char* name;
        QuestionFixture question;
        std::optional<std::size_t> rightAnswer;
        bool pageCannotGrade;
    };
    const std::vector<std::string> nine(9, "a");
    const Case cases[] = {
        {"first of two", {"Q", 0, {"a", "b"}}, 0, false},
        {"second of two", {"Q", 1, {"a", "b"}}, 1, false},
        {"ninth of nine", {"Q", 8, nine}, 8, false},
        {"none named", {"Q", -1, {"a", "b"}}, std::nullopt, true},
        {"the count itself", {"Q", 2, {"a", "b"}}, std::nullopt, true},
        {"past the count", {"Q", 8, {"a", "b", "c"}}, std::nullopt, true},
        {"no answers", {"Q", 0, {}}, std::nullopt, true},
        {"one answer, named", {"Q", 0, {"a"}}, 0, true},
    };
    for (const Case& c : cases) {
        auto doc = MakeDocument({c.question});
        const QuestionView question = QuizView(*doc)[0];
        EXPECT_EQ(question.correctIndex(), c.question.correctIndex) << c.name;
        EXPECT_EQ(question.rightAnswer(), c.rightAnswer) << c.name;
        EXPECT_EQ(PageCannotGrade(question), c.pageCannotGrade) << c.name;
    }
}

TEST(IsEmptyAnswer, OnlyWhiteSpaceIsEmpty) {
    struct Case {
        std::string text;
        bool empty;
    };
    const Case cases[] = {
        {"", true},
        {" ", true},
        {"\t", true},
        {" \t\r\n", true},
        {"\v\f", true},
        {fixtures::Bytes("\0"), true},
        {"a", false},
        {" a ", false},
        {"0", false},
        {"&nbsp;", false},
        {"<br>", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsEmptyAnswer(c.text), c.empty) << '"' << c.text << '"';
}

TEST(QuizTexts, RewritesTheTextsTheViewShows) {
    auto doc = MakeDocument({{"Q1", 0, {"a", "b"}}, {"Q2", 1, {"c", "d", "e"}}});
    doc->AnswerText[2][4] = "left from an earlier read";

    const QuizTexts texts(*doc);
    ASSERT_EQ(texts.size(), 2u);
    texts.question(1) += "!";
    for (std::string& answer : texts.answers(1)) answer = "<" + answer + ">";

    const QuestionView second = QuizView(*doc)[1];
    EXPECT_EQ(second.text(), "Q2!");
    EXPECT_EQ(AnswersOf(second), (std::vector<std::string>{"<c>", "<d>", "<e>"}));
    EXPECT_EQ(doc->AnswerText[2][4], "left from an earlier read");
    EXPECT_EQ(QuizView(*doc)[0].text(), "Q1");
}

}  // namespace
}  // namespace corvella
