#include "quiz/formats/gift_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "support/quiz_fixtures.h"

namespace corvella {
namespace {

using fixtures::MakeDocument;
using fixtures::SampleQuestions;

std::string Gift(const QuizDocument& doc) {
    return fixtures::Written([&](OutputWriter& out) { WriteGift(out, doc); });
}

TEST(GiftWriter, WritesTheSampleAsTwoMultipleChoiceQuestions) {
    EXPECT_EQ(Gift(*MakeDocument(SampleQuestions())),
              "::Question 1::[html]How many psychologists does it take to decide where to go to "
              "lunch?{\r\n"
              "~Three or more (as if they could ever agree on anything).\r\n"
              "~Two (one makes a suggestion, the other complains about it).\r\n"
              "=One (they basically starve in groups of two or more).\r\n"
              "~Zero (they don't eat lunches).\r\n"
              "}\r\n"
              "\r\n"
              "::Question 2::[html]Bread lasts longer in the freezer than in the fridge.{\r\n"
              "=True (but it gets stale in there).\r\n"
              "~False (it gets moldy the same rate no matter where it is).\r\n"
              "}\r\n");
}

struct EscapeCase {
    const char* name;
    std::string text;
    std::string question;  // the text as the question line writes it
    std::string answer;    // the text as a wrong answer's line writes it
};

void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }

class GiftEscapes : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(GiftEscapes, KeepTheTextWhatItIs) {
    const EscapeCase& c = GetParam();
    const std::string gift = Gift(*MakeDocument({{c.text, 1, {c.text, "right"}}}));
    EXPECT_EQ(gift,
              "::Question 1::[html]" + c.question + "{\r\n~" + c.answer + "\r\n=right\r\n}\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GiftEscapes,
    ::testing::Values(
        EscapeCase{"special_characters", "a~b=c#d{e}f:g\\h", "a\\~b\\=c\\#d\\{e\\}f\\:g\\\\h",
                   "a\\~b\\=c\\#d\\{e\\}f\\:g\\\\h"},
        EscapeCase{"html_stays_html", "<i>x</i> &amp; \"y\"", "<i>x</i> &amp; \"y\"",
                   "<i>x</i> &amp; \"y\""},
        EscapeCase{"line_feed", "one\ntwo", "one\\ntwo", "one\\ntwo"},
        // An answer's leading "%50%" would be its weight, a leading "[plain]" its format; the
        // question's text comes after its own format marker.
        EscapeCase{"leading_percent", "%50% of them", "%50% of them", "&\\#37;50% of them"},
        EscapeCase{"leading_bracket", "[plain] x", "[plain] x", "&\\#91;plain] x"},
        EscapeCase{"percent_after_a_tab", "\t%5%", "\t%5%", "\t&\\#37;5%"},
        EscapeCase{"percent_inside", "5% or 10%", "5% or 10%", "5% or 10%"},
        // A first answer holding "->" would read as a matching pair.
        EscapeCase{"arrow", "H2O -> ice --> snow", "H2O -> ice --> snow",
                   "H2O -&gt; ice --&gt; snow"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GiftWriter, WritesAQuestionWithoutAnswersOrCorrectAnswerAsItStands) {
    // The grading check warns about both; GIFT then holds what the quiz says.
    EXPECT_EQ(Gift(*MakeDocument({{"None", -1, {}}, {"Out", 5, {"a", "b"}}})),
              "::Question 1::[html]None{\r\n}\r\n\r\n"
              "::Question 2::[html]Out{\r\n~a\r\n~b\r\n}\r\n");
}

TEST(GiftWriter, FindsEveryBlankAnswer) {
    const ExportProblems problems =
        FindGiftProblems(*MakeDocument({{"Q", 0, {"", "b"}}, {"R", 0, {"a", " \t"}}}));

    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].question, 1);
    EXPECT_EQ(problems[0].answer, 1);
    EXPECT_EQ(problems[0].reason,
              "answer 1 of question 1 is empty, which GIFT's readers refuse or drop");
    EXPECT_EQ(problems[1].question, 2);
    EXPECT_EQ(problems[1].answer, 2);
}

TEST(GiftWriter, FindsNothingInTheSample) {
    EXPECT_TRUE(FindGiftProblems(*MakeDocument(SampleQuestions())).empty());
}

}  // namespace
}  // namespace corvella
