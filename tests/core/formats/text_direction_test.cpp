#include "quiz/formats/text_direction.h"

#include <gtest/gtest.h>

#include <string>

namespace corvella {
namespace {

struct DirectionCase {
    const char* tag;
    bool rightToLeft;
};

void PrintTo(const DirectionCase& c, std::ostream* out) { *out << c.tag; }

class TextDirection : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(TextDirection, FollowsTheScriptSubtagThenTheLanguage) {
    EXPECT_EQ(IsRightToLeft(GetParam().tag), GetParam().rightToLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, TextDirection,
    ::testing::Values(
        // Each language written right to left, with and without a region, in any case.
        DirectionCase{"ar", true}, DirectionCase{"he", true}, DirectionCase{"fa", true},
        DirectionCase{"ur", true}, DirectionCase{"yi", true}, DirectionCase{"ps", true},
        DirectionCase{"sd", true}, DirectionCase{"ug", true}, DirectionCase{"dv", true},
        DirectionCase{"ckb", true}, DirectionCase{"ar-EG", true}, DirectionCase{"HE-il", true},
        DirectionCase{"fa-AF", true}, DirectionCase{"ar-001", true},
        // A script subtag decides over the language, either way.
        DirectionCase{"az-Arab", true}, DirectionCase{"pa-Arab-PK", true},
        DirectionCase{"jrb-Hebr", true}, DirectionCase{"syr-Syrc", true},
        DirectionCase{"dv-Thaa", true}, DirectionCase{"man-Nkoo", true},
        DirectionCase{"ff-Adlm", true}, DirectionCase{"rhg-Rohg", true},
        DirectionCase{"ms-arab", true}, DirectionCase{"ar-Latn", false},
        DirectionCase{"sd-Deva", false}, DirectionCase{"ug-Cyrl", false},
        // An extended language subtag comes before the script.
        DirectionCase{"zh-yue-Arab", true}, DirectionCase{"ar-arb", true},
        // Left to right: other languages, and tags that only begin like a right-to-left one.
        DirectionCase{"en", false}, DirectionCase{"fr-CA", false},
        DirectionCase{"zh-Hant-TW", false}, DirectionCase{"ja", false}, DirectionCase{"arn", false},
        DirectionCase{"hee", false}, DirectionCase{"de-1996", false}),
    [](const auto& info) {
        std::string name = info.param.tag;
        for (char& c : name) {
            if (c == '-') c = '_';
        }
        return name;
    });

}  // namespace
}  // namespace corvella
