#include "quiz/model/answer_labels.h"

#include <gtest/gtest.h>

#include <string>

namespace corvella {
namespace {

struct LabelStyleCase {
    const char* name;
    int optionIndex;
    AnswerLabelSet labels;
};

void PrintTo(const LabelStyleCase& c, std::ostream* out) { *out << c.name; }

const AnswerLabelSet LetterLabels = {"A)", "B)", "C)", "D)", "E)", "F)", "G)", "H)", "I)", ""};
const AnswerLabelSet NumberLabels = {"1)", "2)", "3)", "4)", "5)", "6)", "7)", "8)", "9)", ""};
const AnswerLabelSet DashLabels = {"--", "--", "--", "--", "--", "--", "--", "--", "--", ""};

class AnswerLabelsOfStyle : public ::testing::TestWithParam<LabelStyleCase> {};

TEST_P(AnswerLabelsOfStyle, SetsTheNineLabelsOfItsStyle) {
    EXPECT_EQ(AnswerLabelsFor(static_cast<AnswerLabelStyle>(GetParam().optionIndex)),
              GetParam().labels);
}

INSTANTIATE_TEST_SUITE_P(Styles, AnswerLabelsOfStyle,
                         ::testing::Values(LabelStyleCase{"letters", 0, LetterLabels},
                                           LabelStyleCase{"numbers", 1, NumberLabels},
                                           LabelStyleCase{"dashes", 2, DashLabels}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvella
