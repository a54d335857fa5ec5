#include "quiz/formats/color_contrast.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace corvella {
namespace {

// [text, background, ratio]: the ends of the scale, pairs either side of 4.5:1 and the colours of
// the window's six steps per channel.
struct ContrastCase {
    const char* text;
    const char* background;
    double ratio;
};

void PrintTo(const ContrastCase& c, std::ostream* out) { *out << c.text << " on " << c.background; }

class Contrast : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(Contrast, IsTheRatioOfTheRelativeLuminancesEitherWayRound) {
    const ContrastCase& c = GetParam();
    ASSERT_TRUE(ContrastRatio(c.text, c.background).has_value());
    EXPECT_NEAR(*ContrastRatio(c.text, c.background), c.ratio, 0.005);
    EXPECT_EQ(ContrastRatio(c.text, c.background), ContrastRatio(c.background, c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Colours, Contrast,
    ::testing::Values(ContrastCase{"000000", "FFFFFF", 21.0}, ContrastCase{"FFFFFF", "ffffff", 1.0},
                      ContrastCase{"777777", "FFFFFF", 4.48}, ContrastCase{"767676", "FFFFFF", 4.54},
                      ContrastCase{"FF0000", "FFFFFF", 3.998}, ContrastCase{"0000FF", "FFFFFF", 8.59},
                      ContrastCase{"FFFFCC", "000033", 19.496}, ContrastCase{"999999", "FFFFFF", 2.85},
                      ContrastCase{"0A0A0A", "000000", 1.06}));

TEST(Contrast, IsNothingForCodesThatAreNoColours) {
    for (const char* code : {"", "FFFFF", "FFFFFFF", "GGGGGG", "#FFFFF", "FF FF "}) {
        EXPECT_EQ(ContrastRatio(code, "FFFFFF"), std::nullopt) << code;
        EXPECT_EQ(ContrastRatio("000000", code), std::nullopt) << code;
        EXPECT_EQ(LowContrastWarning(code, "FFFFFF"), std::nullopt) << code;
    }
}

TEST(Contrast, ShowsTheRatioCutToTwoDecimals) {
    EXPECT_EQ(ContrastRatioText(4.4999), "4.49");
    EXPECT_EQ(ContrastRatioText(21.0), "21.00");
    EXPECT_EQ(ContrastRatioText(2.848), "2.84");
}

TEST(LowContrastWarning, NamesBothColoursAndTheRatioBelowTheMinimumOnly) {
    EXPECT_EQ(LowContrastWarning("777777", "FFFFFF"),
              "the text color 777777 on the background FFFFFF contrasts only 4.47:1; text needs "
              "at least 4.5:1 to be read by everyone");
    EXPECT_EQ(LowContrastWarning("CCCCCC", "FFFFFF"),
              "the text color CCCCCC on the background FFFFFF contrasts only 1.60:1; text needs "
              "at least 4.5:1 to be read by everyone");
    EXPECT_EQ(LowContrastWarning("767676", "FFFFFF"), std::nullopt);
    EXPECT_EQ(LowContrastWarning("000000", "FFFFFF"), std::nullopt);
}

}  // namespace
}  // namespace corvella
