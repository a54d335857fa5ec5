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
        QuoteCase{"backslash_doubled_so_escapes_stay_unambiguous", "C:\\q\\n",
                  "\"C:\\\\q\\\\n\""},
        // C1 controls, which some terminals obey: U+009B starts an escape sequence.
        QuoteCase{"c1_controls_in_utf8_as_their_two_bytes", "a\xc2\x9b" "1m\xc2\x80\xc2\x9f",
                  "\"a\\xC2\\x9B1m\\xC2\\x80\\xC2\\x9F\""},
        QuoteCase{"stray_bytes_0x80_to_0x9f", "\x9b" "1m \x80\x9f",
                  "\"\\x9B1m \\x80\\x9F\""},
        QuoteCase{"a_cut_short_character_is_stray_bytes", "\xe2\x80", "\"\xe2\\x80\""},
        // Other eight-bit bytes are text in another code page or part of a UTF-8 character.
        QuoteCase{"eight_bit_text_and_quotes_kept",
                  "Caf\xc3\xa9 \xe9 \"x\" \xc2\xa0\xe2\x80\xa8",
                  "\"Caf\xc3\xa9 \xe9 \"x\" \xc2\xa0\xe2\x80\xa8\""}),
    [](const auto& info) { return std::string(info.param.name); });

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// A long text of the quiz is quoted by its ends, counted in characters.
TEST(QuotedExcerpt, KeepsTheFirstAndLastFortyCharactersOfALongText) {
    const struct {
        const char* what;
        std::string text;
        std::string quoted;
    } cases[] = {
        {"100 characters stay whole", std::string(100, 'x'), QuotedText(std::string(100, 'x'))},
        {"101 are cut", std::string(50, 'a') + "b" + std::string(50, 'c'),
         "\"" + std::string(40, 'a') + "\"...\"" + std::string(40, 'c') +
             "\" (21 characters left out)"},
        {"a character is not split",
         std::string(39, 'a') + "\xc3\xa9" + std::string(30, 'm') + "\xe2\x82\xac" +
             std::string(39, 'z'),
         "\"" + std::string(39, 'a') + "\xc3\xa9\"...\"\xe2\x82\xac" + std::string(39, 'z') +
             "\" (30 characters left out)"},
        {"escapes come after the cut", std::string(60, '\n') + std::string(60, '\x9b'),
         "\"" + Repeated("\\n", 40) + "\"...\"" + Repeated("\\x9B", 40) +
             "\" (40 characters left out)"},
    };
    for (const auto& c : cases) EXPECT_EQ(QuotedExcerpt(c.text), c.quoted) << c.what;
}

}  // namespace
}  // namespace corvella
