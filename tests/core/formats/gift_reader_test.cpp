#include "quiz/formats/gift_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "quiz/formats/format_table.h"
#include "quiz/formats/gift_writer.h"
#include "quiz/formats/quiz_reader.h"
#include "quiz/formats/quiz_text_writer.h"
#include "quiz/io/output_writer.h"
#include "quiz/io/utf8_text.h"
#include "support/source_reads.h"
#include "tests/support/files.h"

namespace corvella {
namespace {

using fixtures::CrLfLines;
using fixtures::ReadAs;

using ReadCase = fixtures::SourceReadCase;

class GiftReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(GiftReads, AsMoodleReadsTheQuestions) { fixtures::ExpectReadsAsItsQuiz("gift", GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Gift, GiftReads,
    testing::Values(
        ReadCase{"one_line_questions_apart_by_blank_lines",
                 "Two plus two?{~3 =4 ~5}\n\nThe sky? {=blue ~green}\n",
                 {"Two plus two?", "3 2", "3", "4", "5", "The sky?", "2 1", "blue", "green"}},
        ReadCase{"escapes_read",
                 "What is \\{x\\} \\= \\~ \\# \\: \\\\?{=a\\=b ~c\\}}\n",
                 {"What is {x} = ~ # : \\?", "2 1", "a=b", "c}"}},
        ReadCase{"escaped_line_feed",
                 "First\\nsecond?{=yes ~no}",
                 {"First\nsecond?", "2 1", "yes", "no"}},
        ReadCase{"feedback_dropped",
                 "Sure?{=yes#Good! ~no#Think again. ####General}\n",
                 {"Sure?", "2 1", "yes", "no"}},
        ReadCase{"format_markers_removed",
                 "::Q1::[html]<b>Bold</b>?{=[plain]yes ~[markdown]no}",
                 {"<b>Bold</b>?", "2 1", "yes", "no"}},
        ReadCase{"true_and_false",
                 "Up?{T}\n\nDown?{FALSE#It is.}\n\nLeft?{TRUE}\n\nRight?{F}",
                 {"Up?", "2 1", "True", "False", "Down?", "2 2", "True", "False", "Left?", "2 1",
                  "True", "False", "Right?", "2 2", "True", "False"}},
        ReadCase{"multi_line_question_and_answers",
                 "// a comment\n$CATEGORY: week1\n::Title::\nWhich of these\n  is red?\n{\n"
                 "  ~grass\n  =a tomato\n  ~the\n   sky\n}\n",
                 {"Which of these is red?", "3 2", "grass", "a tomato", "the sky"}},
        ReadCase{"text_before_the_first_sign_is_a_wrong_answer",
                 "Pick?{one ~two =three}",
                 {"Pick?", "3 3", "one", "two", "three"}},
        ReadCase{"cr_lf_and_cr_line_ends",
                 "One?\r\n{=a ~b}\r\n\r\nTwo?\r{~a =b}\r",
                 {"One?", "2 1", "a", "b", "Two?", "2 2", "a", "b"}},
        ReadCase{"windows_1252_and_a_byte_order_mark",
                 "\xEF\xBB\xBFOui?{=oui ~non}",
                 {"Oui?", "2 1", "oui", "non"}},
        ReadCase{"windows_1252_found_late",
                 "One?{=a ~b}\n\nCaf\xE9?{=oui ~non}",
                 {"One?", "2 1", "a", "b", "Caf\xC3\xA9?", "2 1", "oui", "non"}},
        // As the writer escapes them: "#" unescaped would start a feedback.
        ReadCase{"character_references_kept",
                 "Tab&\\#9;here?{=&\\#37;50 ~&\\#91;x]}",
                 {"Tab&#9;here?", "2 1", "&#37;50", "&#91;x]"}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

using FindingCase = fixtures::SourceFindingCase;

class GiftSkips : public ::testing::TestWithParam<FindingCase> {};

// Each is skipped with a warning at its first line, and the question after it is read.
TEST_P(GiftSkips, QuestionsOfOtherTypes) {
    const FindingCase& c = GetParam();
    const auto outcome = ReadAs("gift", "// first\n" + c.text + "\n\nLast?{=y ~n}\n");
    ASSERT_TRUE(outcome.read) << testing::PrintToString(outcome.problems);
    EXPECT_EQ(outcome.warnings, c.findings);
    EXPECT_EQ(outcome.quizText, CrLfLines({"Last?", "2 1", "y", "n"}));
}

std::string Skipped(const std::string& type) {
    return "2: the question here is " + type + ", which a Corvella quiz cannot hold; it is skipped";
}

INSTANTIATE_TEST_SUITE_P(
    Gift, GiftSkips,
    testing::Values(
        FindingCase{"essay", "Write.{}", {Skipped("an essay question")}},
        FindingCase{"numerical", "Pi?{#3.14:0.01}", {Skipped("a numerical question")}},
        FindingCase{"matching", "Pair.{=a -> 1 =b -> 2}", {Skipped("a matching question")}},
        FindingCase{"short_answer", "Name?{=Ada =ada}", {Skipped("a short-answer question")}},
        FindingCase{
            "description", "Read this first.", {Skipped("a description, text without answers")}},
        FindingCase{"missing_word",
                    "The {=cat ~dog} sat.",
                    {Skipped("a missing-word question, with text after its answers")}},
        FindingCase{"several_right_answers",
                    "Which?{=a =b ~c}",
                    {Skipped("a multiple-choice question with several right answers")}},
        FindingCase{"weighted_answers",
                    "Which?{~%50%a ~%50%b ~%-100%c}",
                    {Skipped("a multiple-choice question with weighted answers")}}),
    [](const testing::TestParamInfo<FindingCase>& info) { return info.param.name; });

class GiftErrors : public ::testing::TestWithParam<FindingCase> {};

TEST_P(GiftErrors, AreNamedAtTheirLineAndNothingIsRead) {
    const FindingCase& c = GetParam();
    const auto outcome = ReadAs("gift", c.text);
    EXPECT_FALSE(outcome.read);
    EXPECT_EQ(outcome.problems, c.findings);
    EXPECT_EQ(outcome.reason.rfind("The GIFT file ", 0), 0u) << outcome.reason;
}

INSTANTIATE_TEST_SUITE_P(
    Gift, GiftErrors,
    testing::Values(
        FindingCase{"no_right_answer",
                    "Fine?{=a ~b}\n\nWhich?\n{~a ~b}",
                    {"3: the question has no right answer: put \"=\" before it, and \"~\" before "
                     "each of the others"}},
        FindingCase{"ten_answers",
                    "Ten?{=1 ~2 ~3 ~4 ~5 ~6 ~7 ~8 ~9 ~10}",
                    {"1: the question has 10 answers; a quiz question holds at most 9"}},
        FindingCase{"unclosed_answers",
                    "Open?{=a ~b\n\nNext?{=a ~b}",
                    {"1: the answers, after \"{\", have no \"}\" that ends them"}},
        FindingCase{"unclosed_title",
                    "::Title Open?{=a ~b}",
                    {"1: the question's title, after \"::\", has no \"::\" that ends it"}},
        FindingCase{"a_byte_of_neither_code_page",
                    "One?{=a ~b}\n\nTwo\x81?{=a ~b}",
                    {"3: line 3 holds the byte 0x81, which is a character neither in UTF-8 nor in "
                     "Windows-1252"}}),
    [](const testing::TestParamInfo<FindingCase>& info) { return info.param.name; });

// Whether GIFT's writer keeps every text of `doc` as it stands: UTF-8 without tabs, line feeds,
// arrows, "%" or "[", which it writes as character references.
bool GiftKeepsTheTexts(const QuizDocument& doc) {
    auto keeps = [](const std::string& text) {
        return IsUtf8(text) && text.find_first_of("\t\n%[") == std::string::npos &&
               text.find("->") == std::string::npos;
    };
    for (int q = 1; q <= doc.QuestionCount; ++q) {
        if (!keeps(doc.QuestionText[q])) return false;
        for (int a = 1; a <= doc.AnswerCount[q]; ++a) {
            if (!keeps(doc.AnswerText[q][a])) return false;
        }
    }
    return true;
}

std::string QuizTextOf(const QuizDocument& doc) {
    std::string text;
    OutputWriter out(text);
    WriteQuizText(out, doc);
    out.flush();
    return text;
}

// What --to gift writes reads back as the same quiz, for every quiz of the fuzzer's corpus that
// GIFT holds unchanged, and for one with every character GIFT escapes.
TEST(GiftReader, ReadsBackWhatTheGiftWriterWrote) {
    std::vector<std::filesystem::path> quizzes;
    for (const auto& entry : std::filesystem::directory_iterator(CORVELLA_FUZZ_CORPUS_DIR)) {
        quizzes.push_back(entry.path());
    }
    const fixtures::TemporaryFolder folder;
    fixtures::WriteBytes(folder / "special.txt",
                         "Is ~ = # { } : \\ &amp; <b>kept</b>?\r\n3 2\r\n::a::\r\n=b= {c}\r\n"
                         "\\n\\\r\n");
    quizzes.push_back(folder / "special.txt");
    int roundTrips = 0;
    for (const auto& path : quizzes) {
        auto doc = std::make_unique<QuizDocument>();
        if (!ReadQuizTextSource(path.string(), *doc, LineEnds::CrLfOrCr).read ||
            !GiftKeepsTheTexts(*doc)) {
            continue;
        }
        OutputSettings settings;
        std::vector<Finding> warnings;
        if (!PrepareToWrite(*RowNamed("gift"), *doc, settings, warnings).empty()) continue;
        std::string gift;
        OutputWriter out(gift);
        WriteGift(out, *doc);
        out.flush();

        auto back = std::make_unique<QuizDocument>();
        ReaderFindings findings;
        ReadGiftText(gift, *back, findings);
        EXPECT_TRUE(findings.problems.empty()) << path;
        EXPECT_TRUE(findings.warnings.empty()) << path;
        EXPECT_EQ(QuizTextOf(*back), QuizTextOf(*doc)) << path << "\n" << gift;
        ++roundTrips;
    }
    EXPECT_GE(roundTrips, 3) << "the corpus lost the quizzes this test reads back";
}

}  // namespace
}  // namespace corvella
