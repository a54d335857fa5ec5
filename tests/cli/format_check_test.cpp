// The format report of the quiz core, rendered as the lines corvella-convert --check prints.
#include "quiz/format_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "quiz/formats/finding.h"

namespace corvella {
namespace {

std::vector<std::string> ReportLines(const std::string& text, QuizDocument& doc,
                                     LineEnds lineEnds = LineEnds::CrLfOrCr) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (const Finding& finding : CheckQuizText(in, doc, lineEnds).findings) {
        lines.push_back(FindingLine("q.txt", finding));
    }
    return lines;
}

std::vector<std::string> ReportLines(const std::string& text,
                                     LineEnds lineEnds = LineEnds::CrLfOrCr) {
    auto doc = std::make_unique<QuizDocument>();
    return ReportLines(text, *doc, lineEnds);
}

struct ReportCase {
    const char* name;
    std::string text;
    std::vector<std::string> report;
    LineEnds lineEnds = LineEnds::CrLfOrCr;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.name; }

class FormatReportOf : public testing::TestWithParam<ReportCase> {};

TEST_P(FormatReportOf, SaysWhatEveryLineReadsAsAndEveryProblem) {
    EXPECT_EQ(ReportLines(GetParam().text, GetParam().lineEnds), GetParam().report);
}

const std::string NoQuestion =
    "the page cannot grade anything: the quiz has no questions, so the page would show no score";

INSTANTIATE_TEST_SUITE_P(
    Cli, FormatReportOf,
    testing::Values(
        ReportCase{"cr_alone_ends_lines_like_cr_lf",
                   "Q\r2 2\ra\rb",
                   {"q.txt:1: question 1",
                    "q.txt:2: scoring code of question 1: 2 answers, answer 2 correct",
                    "q.txt:3: answer 1 of question 1", "q.txt:4: answer 2 of question 1"}},
        ReportCase{"lf_alone_makes_one_long_question_line",
                   "Q\n2 1\na\nb\n",
                   {"q.txt:1: question 1",
                    "q.txt:1: error: Question 1 is incomplete: the file ends where its scoring "
                    "code line (line 2) is due. Its lines seem to end with LF alone, which does "
                    "not end a line: a quiz file's lines end with CR LF or CR."}},
        ReportCase{"lf_alone_ends_lines_when_chosen",
                   "Q\n2 1\na\r\nb\r\n\nlast\n",
                   {"q.txt:1: question 1",
                    "q.txt:2: scoring code of question 1: 2 answers, answer 1 correct",
                    "q.txt:3: answer 1 of question 1", "q.txt:4: answer 2 of question 1",
                    "q.txt:5: end of the quiz: an empty line where question 2 is due",
                    "q.txt:6: line 6 is not read: it follows the end of the quiz"},
                   LineEnds::CrLfCrOrLf},
        ReportCase{"control_characters_of_a_quoted_code_are_escaped",
                   "Q\r\n10\t3\n\r\nA\r\nB\r\n",
                   {"q.txt:1: question 1",
                    "q.txt:2: scoring code of question 1: 1 answer, none of them marked correct",
                    "q.txt:3: answer 1 of question 1", "q.txt:4: question 2",
                    "q.txt:2: warning: the page cannot grade question 1: it has only one "
                    "answer, and its scoring code names no correct answer",
                    "q.txt:4: error: Question 2 is incomplete: the file ends where its scoring "
                    "code line (line 5) is due. The scoring code \"10\\t3\\n\" on line 2 reads as "
                    "1 answer: the number of answers is its first character only, so a question "
                    "has at most 9."}},
        ReportCase{"only_spaces_ends_the_quiz_at_once",
                   "   ",
                   {"q.txt:1: end of the quiz: an empty line where question 1 is due",
                    "q.txt:1: warning: " + NoQuestion}},
        ReportCase{"nothing_at_all",
                   "",
                   {"q.txt:1: error: the file contains no data, so no page is written for it"}},
        ReportCase{"blank_lines_after_the_last_question_as_one_range",
                   "Q\r\n2 1\r\na\r\nb\r\n\r\n  \r\n\r\n",
                   {"q.txt:1: question 1",
                    "q.txt:2: scoring code of question 1: 2 answers, answer 1 correct",
                    "q.txt:3: answer 1 of question 1", "q.txt:4: answer 2 of question 1",
                    "q.txt:5: end of the quiz: an empty line where question 2 is due",
                    "q.txt:6: lines 6 to 7 are not read: they follow the end of the quiz"}},
        ReportCase{"a_single_line_after_the_end",
                   "Q\r\n2 1\r\na\r\nb\r\n\r\nForgotten?",
                   {"q.txt:1: question 1",
                    "q.txt:2: scoring code of question 1: 2 answers, answer 1 correct",
                    "q.txt:3: answer 1 of question 1", "q.txt:4: answer 2 of question 1",
                    "q.txt:5: end of the quiz: an empty line where question 2 is due",
                    "q.txt:6: line 6 is not read: it follows the end of the quiz"}},
        ReportCase{"an_empty_answer_line_is_an_answer",
                   "Q\r\n2 2\r\n\r\nb\r\n",
                   {"q.txt:1: question 1",
                    "q.txt:2: scoring code of question 1: 2 answers, answer 2 correct",
                    "q.txt:3: answer 1 of question 1", "q.txt:4: answer 2 of question 1"}},
        ReportCase{"scoring_codes_the_page_cannot_grade",
                   "A\r\n2 0\r\na\r\nb\r\nB\r\nx 3\r\nC\r\n2 3\r\na\r\nb\r\n",
                   {"q.txt:1: question 1",
                    "q.txt:2: scoring code of question 1: 2 answers, none of them marked correct",
                    "q.txt:3: answer 1 of question 1", "q.txt:4: answer 2 of question 1",
                    "q.txt:5: question 2",
                    "q.txt:6: scoring code of question 2: 0 answers, answer 3 correct",
                    "q.txt:7: question 3",
                    "q.txt:8: scoring code of question 3: 2 answers, answer 3 correct",
                    "q.txt:9: answer 1 of question 3", "q.txt:10: answer 2 of question 3",
                    "q.txt:2: warning: the page cannot grade question 1: its scoring code names "
                    "no correct answer",
                    "q.txt:6: warning: the page cannot grade question 2: it has no answers",
                    "q.txt:8: warning: the page cannot grade question 3: its scoring code names "
                    "answer 3 as correct, but it has only 2 answers"}},
        ReportCase{"incomplete_last_question_after_good_ones",
                   "A\r\n1 1\r\na\r\nB\r\n3 1\r\na\r\n",
                   {"q.txt:1: question 1",
                    "q.txt:2: scoring code of question 1: 1 answer, answer 1 correct",
                    "q.txt:3: answer 1 of question 1", "q.txt:4: question 2",
                    "q.txt:5: scoring code of question 2: 3 answers, answer 1 correct",
                    "q.txt:6: answer 1 of question 2",
                    "q.txt:2: warning: the page cannot grade question 1: it has only one answer",
                    "q.txt:4: error: Question 2 is incomplete: the file ends where answer 2 of 3 "
                    "(line 7) is due."}},
        ReportCase{"incomplete_first_question_gives_no_empty_quiz_warning",
                   "Only a question?\r\n",
                   {"q.txt:1: question 1",
                    "q.txt:1: error: Question 1 is incomplete: the file ends where its scoring "
                    "code line (line 2) is due."}}),
    [](const testing::TestParamInfo<ReportCase>& info) { return info.param.name; });

TEST(FormatReport, AnIncompleteQuestionIsNotJudgedByWhatAnEarlierReadLeft) {
    auto doc = std::make_unique<QuizDocument>();
    ReportLines("A\r\n0\r\nB\r\n0\r\n", *doc);  // questions 1 and 2 without answers

    EXPECT_EQ(ReportLines("A\r\n2 1\r\na\r\nb\r\nB\r\n", *doc),
              (std::vector<std::string>{
                  "q.txt:1: question 1",
                  "q.txt:2: scoring code of question 1: 2 answers, answer 1 correct",
                  "q.txt:3: answer 1 of question 1", "q.txt:4: answer 2 of question 1",
                  "q.txt:5: question 2",
                  "q.txt:5: error: Question 2 is incomplete: the file ends where its scoring "
                  "code line (line 6) is due."}));
}

TEST(FormatReport, StopsAtTheCapacityAndCountsTheRestAsNotRead) {
    std::string text;
    for (int q = 1; q <= 1001; ++q) text += "Q\r\n2 1\r\na\r\nb\r\n";
    text += "tail\r\n";

    const std::vector<std::string> lines = ReportLines(text);

    ASSERT_EQ(lines.size(), 4000u + 2u);
    EXPECT_EQ(lines[3996], "q.txt:3997: question 1000");
    EXPECT_EQ(lines[3999], "q.txt:4000: answer 2 of question 1000");
    EXPECT_EQ(lines[4000],
              "q.txt:4001: lines 4001 to 4005 are not read: they follow question 1000");
    EXPECT_EQ(lines[4001],
              "q.txt:4001: error: The quiz has more than 1000 questions: question 1001 starts on "
              "line 4001.");
}

TEST(FormatReport, HasErrorsOnlyForAnError) {
    std::istringstream warnedOnly("Q\r\n1 1\r\na\r\n");
    std::istringstream incomplete("Q\r\n");
    auto doc = std::make_unique<QuizDocument>();
    EXPECT_FALSE(HasErrors(CheckQuizText(warnedOnly, *doc).findings));
    EXPECT_TRUE(HasErrors(CheckQuizText(incomplete, *doc).findings));
}

}  // namespace
}  // namespace corvella
