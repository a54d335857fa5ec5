#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quiz/formats/quiz_reader.h"
#include "support/quiz_fixtures.h"

namespace corvella {
namespace {

using fixtures::MakeDocument;
using fixtures::QuestionFixture;
using fixtures::QuestionsOf;
using fixtures::ReadText;

struct ScoringCodeCase {
    const char* name;
    std::string line;
    int answerCount;
    int correctIndex;
};

void PrintTo(const ScoringCodeCase& c, std::ostream* out) { *out << c.name; }

class ScoringCode : public ::testing::TestWithParam<ScoringCodeCase> {};

// The block gets exactly as many answer lines as the code should ask for, and a second block
// follows: a reader that takes more or fewer answer lines moves that block's lines into other
// roles and the comparison shows it.
TEST_P(ScoringCode, GivesTheAnswerCountAndCorrectIndex) {
    const ScoringCodeCase& c = GetParam();
    std::string text = "Question\r\n" + c.line + "\r\n";
    QuestionFixture first{"Question", c.correctIndex, {}};
    for (int a = 1; a <= c.answerCount; ++a) {
        first.answers.push_back("Answer " + std::to_string(a));
        text += "Answer " + std::to_string(a) + "\r\n";
    }
    text += "Next question\r\n0\r\n";
    auto doc = MakeDocument({});

    const QuizReadResult result = ReadText(text, *doc);

    EXPECT_EQ(result.status, ReadStatus::Complete) << result.problem.reason;
    const std::vector<QuestionFixture> expected = {first, {"Next question", -1, {}}};
    EXPECT_EQ(QuestionsOf(*doc), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScoringCode,
    ::testing::Values(ScoringCodeCase{"four_answers_third_correct", "4 3", 4, 2},
                      ScoringCodeCase{"two_answers_first_correct", "2 1", 2, 0},
                      ScoringCodeCase{"no_separator_needed", "43", 4, 2},
                      ScoringCodeCase{"one_character_is_count_and_correct_answer", "4", 4, 3},
                      ScoringCodeCase{"ten_reads_only_its_first_digit", "10 3", 1, 2},
                      ScoringCodeCase{"only_the_last_character_names_the_answer", "4 12", 4, 1},
                      ScoringCodeCase{"correct_answer_zero_is_none", "4 0", 4, -1},
                      ScoringCodeCase{"last_character_no_digit_counts_zero", "4 3.", 4, -1},
                      ScoringCodeCase{"first_character_no_digit_gives_no_answers", "x 3", 0, 2},
                      ScoringCodeCase{"empty_line_gives_no_answers_none_correct", "", 0, -1},
                      ScoringCodeCase{"spaces_only_reads_as_empty", "     ", 0, -1},
                      ScoringCodeCase{"spaces_around_the_code_are_trimmed", "   4 3   ", 4, 2},
                      ScoringCodeCase{"middle_is_ignored", "3 and then 2", 3, 1},
                      ScoringCodeCase{"count_zero_gives_no_answers", "0 5", 0, 4},
                      ScoringCodeCase{"nine_answers_ninth_correct", "9 9", 9, 8},
                      ScoringCodeCase{"leading_tab_is_not_trimmed", "\t4 3", 0, 2},
                      ScoringCodeCase{"trailing_tab_is_not_trimmed", "4 3\t", 4, -1},
                      ScoringCodeCase{"eight_bit_character_is_no_digit", "\xb2 \xb3", 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvella
