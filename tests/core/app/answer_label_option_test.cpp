#include "app/answer_label_option.h"

#include <gtest/gtest.h>

#include <string>

#include "app/startup.h"
#include "tests/support/label_style_cases.h"

namespace corvella {
namespace {

using fixtures::DashLabels;
using fixtures::LabelStyleCase;
using fixtures::LabelStyleCases;

class AnswerLabelOption : public ::testing::TestWithParam<LabelStyleCase> {};

TEST_P(AnswerLabelOption, OverwritesTheNineLabelsAndNeverTheTenthEntry) {
    ConverterState state;
    SetStartupDefaults(state);
    ApplyAnswerLabelOption(state, 1);  // move away from the defaults first
    state.AnswerLabels[9] = "left alone";

    ApplyAnswerLabelOption(state, GetParam().optionIndex);

    AnswerLabelSet expected = GetParam().labels;
    expected[9] = "left alone";
    EXPECT_EQ(state.AnswerLabels, expected);
}

INSTANTIATE_TEST_SUITE_P(Styles, AnswerLabelOption, ::testing::ValuesIn(LabelStyleCases),
                         [](const auto& info) { return std::string(info.param.name); });

class AnswerLabelOptionOutOfRange : public ::testing::TestWithParam<int> {};

TEST_P(AnswerLabelOptionOutOfRange, LeavesTheLabelsAsTheyAre) {
    ConverterState state;
    SetStartupDefaults(state);
    ApplyAnswerLabelOption(state, 2);

    ApplyAnswerLabelOption(state, GetParam());

    EXPECT_EQ(state.AnswerLabels, DashLabels);
}

INSTANTIATE_TEST_SUITE_P(Indexes, AnswerLabelOptionOutOfRange, ::testing::Values(-1, 3, 100),
                         [](const auto& info) {
                             return info.param < 0 ? std::string("minus_one")
                                                   : "index_" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace corvella
