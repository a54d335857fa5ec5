#include "quiz/model/answer_labels.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/label_style_cases.h"

namespace corvella {
namespace {

using fixtures::LabelStyleCase;
using fixtures::LabelStyleCases;

class AnswerLabelsOfStyle : public ::testing::TestWithParam<LabelStyleCase> {};

TEST_P(AnswerLabelsOfStyle, SetsTheNineLabelsOfItsStyle) {
    EXPECT_EQ(AnswerLabelsFor(static_cast<AnswerLabelStyle>(GetParam().optionIndex)),
              GetParam().labels);
}

INSTANTIATE_TEST_SUITE_P(Styles, AnswerLabelsOfStyle, ::testing::ValuesIn(LabelStyleCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvella
