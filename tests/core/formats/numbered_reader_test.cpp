#include "quiz/formats/numbered_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/source_reads.h"

namespace corvella {
namespace {

using fixtures::CrLfLines;
using fixtures::ReadAs;

using ReadCase = fixtures::SourceReadCase;

class NumberedReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(NumberedReads, AsTheQuizItsTeacherTyped) {
    fixtures::ExpectReadsAsItsQuiz("numbered", GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Numbered, NumberedReads,
    testing::Values(
        ReadCase{"periods_parentheses_and_an_asterisk",
                 "1. What is 2 + 2?\na) 3\n*b) 4\nc) 5\n2) Which is prime?\nA. 4\nB. 6\n*C. 7\n",
                 {"What is 2 + 2?", "3 2", "3", "4", "5", "Which is prime?", "3 3", "4", "6", "7"}},
        ReadCase{"answer_lines_in_any_case_name_answers_by_position",
                 // The typed letters are not checked: "Answer: B" is the second answer.
                 "1. First?\nx) one\ny) two\nAnswer: B\n\n2. Second?\na. one\nb. two\nans: a\n"
                 "3. Third?\na. one\n*b. two\nANSWER: b\n",
                 {"First?", "2 2", "one", "two", "Second?", "2 1", "one", "two", "Third?", "2 2",
                  "one", "two"}},
        ReadCase{"continued_question_and_answers",
                 "1. Which of these\nis a mammal?\na) a\ntrout\n*b) a whale\n",
                 {"Which of these is a mammal?", "2 2", "a trout", "a whale"}},
        ReadCase{"blank_lines_anywhere_and_numbers_out_of_order",
                 "\n\n7. One?\n\n\na) yes\n\n*b) no\n\n3. Two?\n*a) yes\nb) no\n\n",
                 {"One?", "2 2", "yes", "no", "Two?", "2 1", "yes", "no"}},
        ReadCase{"title_points_and_choice_types_read_and_ignored",
                 "Title: Week 3\nPoints: 2\nType: MC\n1. One?\n*a) yes\nb) no\nType: TF\n"
                 "Points: 1\n2. The sky is blue.\n*a) True\nb) False\n",
                 {"One?", "2 1", "yes", "no", "The sky is blue.", "2 1", "True", "False"}},
        ReadCase{"html_kept_as_typed",
                 "1. Is <b>x</b> &lt; y?\n*a) <i>yes</i> &amp; more\nb) no\n",
                 {"Is <b>x</b> &lt; y?", "2 1", "<i>yes</i> &amp; more", "no"}},
        ReadCase{
            "cr_lf_line_ends", "1. One?\r\n*a) yes\r\nb) no\r\n", {"One?", "2 1", "yes", "no"}},
        ReadCase{"cr_line_ends", "1. One?\r*a) yes\rb) no", {"One?", "2 1", "yes", "no"}},
        ReadCase{"tabs_no_break_spaces_and_a_byte_order_mark_trimmed",
                 "\xEF\xBB\xBF\t1.\tOne?\xC2\xA0\n\xC2\xA0*a)\xC2\xA0yes \t\nb)\tno\n",
                 {"One?", "2 1", "yes", "no"}},
        ReadCase{"windows_1252_read_as_such",
                 "1. Caf\xE9?\n*a) Oui\nb) Non\n",
                 {"Caf\xC3\xA9?", "2 1", "Oui", "Non"}},
        // The lines before the first that is not UTF-8 are read again, once, as Windows-1252.
        ReadCase{"windows_1252_found_late",
                 "1. One?\n*a) yes\nb) no\n2. Two?\n*a) \xE9t\xE9\nb) no\n",
                 {"One?", "2 1", "yes", "no", "Two?", "2 1", "\xC3\xA9t\xC3\xA9", "no"}},
        // UTF-8's form of a surrogate is no UTF-8.
        ReadCase{"surrogate_bytes_read_as_windows_1252",
                 "1. \xED\xA0\x80?\n*a) yes\nb) no\n",
                 {"\xC3\xAD\xC2\xA0\xE2\x82\xAC?", "2 1", "yes", "no"}},
        ReadCase{"utf8_kept",
                 "1. \xC3\xA9t\xC3\xA9 \xE2\x82\xAC?\n*a) yes\nb) no\n",
                 {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC?", "2 1", "yes", "no"}},
        ReadCase{"nine_answers_is_the_most",
                 "1. Nine?\na) 1\nb) 2\nc) 3\nd) 4\ne) 5\nf) 6\ng) 7\n"
                 "h) 8\n*i) 9\n",
                 {"Nine?", "9 9", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        // "1." without a space after it, or "a)" alone, starts nothing: it continues the text.
        ReadCase{"a_number_or_letter_without_space_continues_the_text",
                 "1. Version 2.0\n3.14 is pi?\n*a) yes\nb)no\n",
                 {"Version 2.0 3.14 is pi?", "1 1", "yes b)no"}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

using ErrorCase = fixtures::SourceFindingCase;

class NumberedErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(NumberedErrors, AreEachNamedAtTheirLineAndNothingIsRead) {
    const ErrorCase& c = GetParam();
    const auto outcome = ReadAs("numbered", c.text);
    EXPECT_FALSE(outcome.read);
    EXPECT_EQ(outcome.problems, c.findings);
    EXPECT_EQ(outcome.reason.rfind("The numbered quiz file ", 0), 0u) << outcome.reason;
    EXPECT_NE(outcome.reason.find("was not converted: it does not fit the numbered format ("),
              std::string::npos)
        << outcome.reason;
}

INSTANTIATE_TEST_SUITE_P(
    Numbered, NumberedErrors,
    testing::Values(
        ErrorCase{"no_right_answer",
                  "1. One?\na) yes\nb) no\n",
                  {"1: question 1 has no right answer: mark it with \"*\" before its letter, or "
                   "name it in an \"Answer:\" line"}},
        ErrorCase{"two_marked",
                  "1. One?\n*a) yes\n*b) no\n",
                  {"3: question 1 has more than one answer marked with \"*\"; a quiz question has "
                   "one right answer"}},
        ErrorCase{"no_answers_then_a_good_question",
                  "1. One?\n2. Two?\n*a) yes\n",
                  {"1: question 1 has no answers"}},
        ErrorCase{"ten_answers",
                  "1. Ten?\n*a) 1\nb) 2\nc) 3\nd) 4\ne) 5\nf) 6\ng) 7\nh) 8\ni) 9\nj) 10\n",
                  {"10: question 1 has 10 answers; a quiz question holds at most 9"}},
        ErrorCase{"answer_line_names_a_letter_the_question_lacks",
                  "1. One?\na) yes\nb) no\nAnswer: C\n",
                  {"4: \"Answer: C\" names no answer of question 1, whose answers are A to B"}},
        ErrorCase{"answer_line_and_asterisk_disagree",
                  "1. One?\n*a) yes\nb) no\nAnswer: b\n",
                  {"4: \"Answer: b\" names answer B of question 1, but \"*\" marks answer A"}},
        ErrorCase{"answer_line_without_a_letter",
                  "1. One?\na) yes\nb) no\nAnswer: yes\n",
                  {"4: the \"Answer:\" line of question 1 needs the letter of one answer, not "
                   "\"yes\""}},
        ErrorCase{"text_before_the_first_question",
                  "Chapter 3\n1. One?\n*a) yes\nb) no\n",
                  {"1: \"Chapter 3\" stands before the first question; a question begins with its "
                   "number, as \"1. \""}},
        ErrorCase{"answer_after_the_answer_line",
                  "1. One?\na) yes\nAnswer: A\nb) no\n",
                  {"4: an answer line after the \"Answer:\" line of question 1, which ends the "
                   "question's answers"}},
        ErrorCase{"every_problem_listed_in_line_order",
                  "a) stray\n1. One?\na) yes\n2. Two?\n*a) x\n*b) y\nAnswer: Z\n",
                  {"1: an answer line before the first question; a question begins with its "
                   "number, as \"1. \"",
                   "2: question 1 has no right answer: mark it with \"*\" before its letter, or "
                   "name it in an \"Answer:\" line",
                   "6: question 2 has more than one answer marked with \"*\"; a quiz question has "
                   "one right answer"}},
        ErrorCase{"a_byte_of_neither_code_page",
                  "1. One?\n*a) \x81\nb) no\n",
                  {"2: line 2 holds the byte 0x81, which is a character neither in UTF-8 nor in "
                   "Windows-1252"}}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

// A question of a type the quiz cannot hold is skipped with a warning at its line, whatever its
// lines hold, and the questions around it are read.
TEST(NumberedReader, SkipsQuestionsOfOtherTypesWithAWarning) {
    const auto outcome =
        ReadAs("numbered",
               "1. One?\n*a) yes\nb) no\nType: E\n2. Explain.\nAnswer: anything\nType: Matching\n"
               "3. Pair them.\na) x\nb) y\nType: MC\n4. Four?\na) yes\n*b) no\n");
    ASSERT_TRUE(outcome.read) << testing::PrintToString(outcome.problems);
    EXPECT_EQ(outcome.warnings,
              (std::vector<std::string>{
                  "5: the question here is of the type \"E\", which a Corvella quiz cannot hold; "
                  "it is skipped",
                  "8: the question here is of the type \"Matching\", which a Corvella quiz cannot "
                  "hold; it is skipped"}));
    EXPECT_EQ(outcome.quizText,
              CrLfLines({"One?", "2 1", "yes", "no", "Four?", "2 2", "yes", "no"}));
}

TEST(NumberedReader, StopsAtTheQuestionPastTheCapacity) {
    std::string text;
    for (int q = 1; q <= QuizCapacity + 1; ++q) text += std::to_string(q) + ". Q?\n*a) y\nb) n\n";
    const auto outcome = ReadAs("numbered", text);
    EXPECT_FALSE(outcome.read);
    EXPECT_EQ(outcome.problems, (std::vector<std::string>{
                                    "3001: question 1001 starts here; a quiz holds at most 1000 "
                                    "questions"}));
}

}  // namespace
}  // namespace corvella
