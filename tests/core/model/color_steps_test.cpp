#include "quiz/model/color_steps.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace corvella {
namespace {

struct StepCase {
    ColorStep step;
    const char* text;
    int value;
    ColorStep up;
    ColorStep down;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << "step " << c.step; }

class ColorStepMapping : public ::testing::TestWithParam<StepCase> {};

TEST_P(ColorStepMapping, GivesTextValueAndNeighbours) {
    const StepCase& c = GetParam();
    EXPECT_EQ(ColorStepText(c.step), c.text);
    EXPECT_EQ(ColorStepValue(c.step), c.value);
    EXPECT_EQ(ColorStepValue(c.step), 51 * (c.step - 1));
    EXPECT_EQ(ColorStepUp(c.step), c.up);
    EXPECT_EQ(ColorStepDown(c.step), c.down);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ColorStepMapping,
    ::testing::Values(StepCase{1, "00", 0, 2, 6},  // down wraps to the top
                      StepCase{2, "33", 51, 3, 1}, StepCase{3, "66", 102, 4, 2},
                      StepCase{4, "99", 153, 5, 3}, StepCase{5, "CC", 204, 6, 4},
                      StepCase{6, "FF", 255, 1, 5}),  // up wraps to the bottom
    [](const auto& info) { return "step_" + std::to_string(info.param.step); });

TEST(ColorStepCycle, SixPressesEitherWayComeBackToTheStartFromEveryStep) {
    for (ColorStep start = MinColorStep; start <= MaxColorStep; ++start) {
        ColorStep up = start;
        ColorStep down = start;
        for (int press = 1; press <= 6; ++press) {
            up = ColorStepUp(up);
            down = ColorStepDown(down);
            ASSERT_GE(up, MinColorStep);
            ASSERT_LE(up, MaxColorStep);
            ASSERT_GE(down, MinColorStep);
            ASSERT_LE(down, MaxColorStep);
            if (press < 6) {
                EXPECT_NE(up, start) << "up from " << start << " came back after " << press;
                EXPECT_NE(down, start) << "down from " << start << " came back after " << press;
            }
        }
        EXPECT_EQ(up, start);
        EXPECT_EQ(down, start);
    }
}

}  // namespace
}  // namespace corvella
