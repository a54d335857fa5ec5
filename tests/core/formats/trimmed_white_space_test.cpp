#include "quiz/formats/trimmed_white_space.h"

#include <gtest/gtest.h>

#include <string>

namespace corvella {
namespace {

struct TrimCase {
    const char* name;
    std::string text;
    std::size_t leading;
    std::size_t trailing;
};

void PrintTo(const TrimCase& c, std::ostream* out) { *out << c.name; }

class TrimmedWhiteSpace : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimmedWhiteSpace, CountsTheBytesAtEachEnd) {
    EXPECT_EQ(LeadingTrimmedBytes(GetParam().text), GetParam().leading);
    EXPECT_EQ(TrailingTrimmedBytes(GetParam().text), GetParam().trailing);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TrimmedWhiteSpace,
    ::testing::Values(
        TrimCase{"none", "a b", 0, 0},
        TrimCase{"empty", "", 0, 0},
        TrimCase{"ascii", "\t \v\fa\r\n", 4, 2},
        TrimCase{"two_and_three_bytes", "\xC2\xA0\xE3\x80\x80x\xE2\x80\xA8\xEF\xBB\xBF", 5, 6},
        TrimCase{"en_quad_to_hair_space", "\xE2\x80\x80x\xE2\x80\x8A", 3, 3},
        // Neighbours of the trimmed characters, and a four-byte character at an end, stay.
        TrimCase{"zero_width_space_and_word_joiner", "\xE2\x80\x8Bx\xE2\x81\xA0", 0, 0},
        TrimCase{"four_bytes_at_the_end", "\t\xF0\x9F\x98\x80", 1, 0},
        TrimCase{"next_line_is_kept", "\xC2\x85x\xC2\x85", 0, 0},
        // A text of white space alone is all leading, and all trailing.
        TrimCase{"only_white_space", "\t\xE2\x80\xA9", 4, 4},
        // A sequence cut short is no white space.
        TrimCase{"cut_short", "\xE2\x80x\xE3\x80", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrimmedWhiteSpace, KeepsAByteOrderMarkWhereAikensReadersDo) {
    const std::string text = "\xEF\xBB\xBFx\xEF\xBB\xBF";
    EXPECT_EQ(LeadingTrimmedBytes(text, ByteOrderMark::Kept), 0u);
    EXPECT_EQ(TrailingTrimmedBytes(text, ByteOrderMark::Kept), 0u);
    EXPECT_EQ(LeadingTrimmedBytes("\t\xEF\xBB\xBF", ByteOrderMark::Kept), 1u);
}

}  // namespace
}  // namespace corvella
