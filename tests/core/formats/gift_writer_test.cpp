#include "quiz/formats/gift_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "support/quiz_fixtures.h"
#include "support/round_trip_quizzes.h"

namespace corvella {
namespace {

// The quiz the round-trip test writes in this format and reads back, holding what the writer
// must escape or spell out so that the reader takes it back as typed.
const fixtures::RoundTripQuiz GiftRoundTrip(
    "gift",
    "Is 1 = 1 {really}?\r\n3 2\r\nno ~ never\r\nyes: it is\r\n#maybe\r\n"
    "Which <b>one</b> -> here?\r\n2 1\r\na\\b\r\nc\r\n");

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
        EscapeCase{"percent_after_a_tab", "\t%5%", "&\\#9;%5%", "&\\#9;&\\#37;5%"},
        EscapeCase{"percent_inside", "5% or 10%", "5% or 10%", "5% or 10%"},
        // A first answer holding "->" would read as a matching pair.
        EscapeCase{"arrow", "H2O -> ice --> snow", "H2O -> ice --> snow",
                   "H2O -&gt; ice --&gt; snow"},
        EscapeCase{"arrows_in_a_row", "->->-->", "->->-->", "-&gt;-&gt;--&gt;"},
        // GIFT's readers trim a text's ends: the white space there goes as character
        // references, which the HTML shows alike; the same characters inside stay as they are.
        EscapeCase{"white_space_at_both_ends", "\t\xC2\xA0x\ty\xE2\x80\xA8",
                   "&\\#9;&\\#160;x\ty&\\#8232;", "&\\#9;&\\#160;x\ty&\\#8232;"},
        EscapeCase{"every_trimmed_character",
                   "\v\f\r\xE1\x9A\x80\xE2\x80\x80\xE2\x80\x8A\xE2\x80\xA9\xE2\x80\xAF"
                   "\xE2\x81\x9F\xE3\x80\x80\xEF\xBB\xBF",
                   "&\\#11;&\\#12;&\\#13;&\\#5760;&\\#8192;&\\#8202;&\\#8233;&\\#8239;"
                   "&\\#8287;&\\#12288;&\\#65279;",
                   "&\\#11;&\\#12;&\\#13;&\\#5760;&\\#8192;&\\#8202;&\\#8233;&\\#8239;"
                   "&\\#8287;&\\#12288;&\\#65279;"},
        // U+200B and U+2060 are no white space to trim(); a line feed at the end is GIFT's "\n".
        EscapeCase{"untrimmed_neighbours", "\xE2\x80\x8Bx\xE2\x81\xA0",
                   "\xE2\x80\x8Bx\xE2\x81\xA0", "\xE2\x80\x8Bx\xE2\x81\xA0"},
        EscapeCase{"percent_after_white_space", "\xE3\x80\x80%1", "&\\#12288;%1",
                   "&\\#12288;&\\#37;1"},
        EscapeCase{"arrow_before_white_space", "a->\t", "a->&\\#9;", "a-&gt;&\\#9;"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GiftWriter, FindsEveryBlankAnswer) {
    const std::vector<Finding> problems =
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
