#include "quiz/io/quoted_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/quiz_fixtures.h"

namespace corvella {
namespace {

struct QuoteCase {
    const char* name;
    std::string text;
    std::string quoted;
};

void PrintTo(const QuoteCase& c, std::ostream* out) { *out << c.name; }

class QuotedTextOf : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedTextOf, StaysOnOneLineAndKeepsEveryOtherByte) {
    EXPECT_EQ(QuotedText(GetParam().text), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuotedTextOf,
    ::testing::Values(
        QuoteCase{"plain_text_in_quotes", "4 3", "\"4 3\""}, QuoteCase{"empty_text", "", "\"\""},
        QuoteCase{"line_ends_and_tab", "a\nb\rc\td", "\"a\\nb\\rc\\td\""},
        QuoteCase{"nul_byte", fixtures::Bytes("1\0003"), "\"1\\03\""},
        QuoteCase{"other_control_characters_in_hex", "\x1b[0m\x7f", "\"\\x1B[0m\\x7F\""},
        // Eight-bit bytes are text in another code page or part of a UTF-8 character.
        QuoteCase{"eight_bit_bytes_quotes_and_backslashes_kept", "Caf\xc3\xa9 \xe9 \"x\" C:\\q",
                  "\"Caf\xc3\xa9 \xe9 \"x\" C:\\q\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvella
