#include "quiz/formats/utf8_quiz.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>

#include "quiz/formats/report_words.h"
#include "quiz/io/utf8_text.h"
#include "support/quiz_fixtures.h"

namespace corvella {
namespace {

using fixtures::MakeDocument;
using fixtures::QuestionFixture;
using fixtures::QuestionsOf;

struct Utf8Case {
    const char* name;
    std::string text;
    std::size_t wellFormedLength;  // where the text stops being UTF-8
};

void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.name; }

class Utf8Check : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Check, FindsWhereTheTextStopsBeingUtf8) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(Utf8WellFormedLength(c.text), c.wellFormedLength);
    EXPECT_EQ(IsUtf8(c.text), c.wellFormedLength == c.text.size());
}

// Past the first eight bytes, so that the stray byte stands inside a word that is read whole.
const std::string Ascii13 = "Thirteen byte";

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Check,
    ::testing::Values(
        Utf8Case{"empty", "", 0}, Utf8Case{"ascii", "Plain <b>HTML</b>", 17},
        Utf8Case{"two three and four bytes", "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", 11},
        Utf8Case{"highest code point", "\xF4\x8F\xBF\xBF", 4},
        Utf8Case{"last before and first after the surrogates", "\xED\x9F\xBF\xEE\x80\x80", 6},
        Utf8Case{"windows 1252 e acute", "caf\xE9", 3},
        Utf8Case{"stray byte after a long ascii run", Ascii13 + "\x92s and more", 13},
        Utf8Case{"stray byte in the last word", Ascii13 + "abc\x92", 16},
        Utf8Case{"overlong nul", "a\xC0\x80", 1}, Utf8Case{"overlong two bytes", "\xC1\xBF", 0},
        Utf8Case{"overlong three bytes", "\xE0\x9F\xBF", 0},
        Utf8Case{"overlong four bytes", "\xF0\x8F\xBF\xBF", 0},
        Utf8Case{"encoded surrogate", "ok\xED\xA0\x80", 2},
        Utf8Case{"past the highest code point", "\xF4\x90\x80\x80", 0},
        Utf8Case{"lead byte beyond F4", "\xF5\x80\x80\x80", 0},
        Utf8Case{"sequence cut short at the end", "ab\xE2\x82", 2},
        Utf8Case{"sequence cut short by ascii", "\xC3\xA9\xE2\x82x", 2},
        Utf8Case{"bad fourth byte", "\xF0\x9F\x98\xC0", 0},
        Utf8Case{"lone continuation byte", "\x80", 0}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// The C library's decoder to UTF-32 as the reference: it refuses every ill-formed sequence.
class ReferenceDecoder {
public:
    ReferenceDecoder() : descriptor_(iconv_open("UTF-32LE", "UTF-8")) {}
    ~ReferenceDecoder() { iconv_close(descriptor_); }
    bool decodes(const std::string& text) {
        iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        char buffer[32];
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        return iconv(descriptor_, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1) &&
               inLeft == 0;
    }

private:
    iconv_t descriptor_;
};

// Every sequence of two bytes, every one of three led by E0 to EF, and every one of four led
// by F0 to F4 whose last byte is at an edge of the continuation range.
TEST(Utf8Check, AgreesWithTheCLibrarysDecoderOnEverySequence) {
    ReferenceDecoder reference;
    int disagreements = 0;
    auto check = [&](const std::string& text) {
        if (IsUtf8(text) != reference.decodes(text) && ++disagreements <= 5) {
            ADD_FAILURE() << "disagree on " << ::testing::PrintToString(text);
        }
    };
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            check({char(first), char(second)});
            if (first < 0xE0 || first > 0xF4) continue;
            for (int third = 0; third < 256; ++third) {
                if (first <= 0xEF) {
                    check({char(first), char(second), char(third)});
                    continue;
                }
                for (int fourth : {0x7F, 0x80, 0xBF, 0xC0}) {
                    check({char(first), char(second), char(third), char(fourth)});
                }
            }
        }
    }
    EXPECT_EQ(disagreements, 0);
}

TEST(Windows1252Reading, GivesEveryDefinedByteItsCharacterInUtf8) {
    const Windows1252Reading reading = ReadWindows1252("\x80 \x9F \xE9 \xFF a");
    ASSERT_TRUE(reading.converted);
    EXPECT_EQ(reading.utf8, "\xE2\x82\xAC \xC5\xB8 \xC3\xA9 \xC3\xBF a");
}

TEST(Windows1252Reading, StopsAtAByteTheCodePageLeavesUndefined) {
    const Windows1252Reading reading = ReadWindows1252("ok \x81 more");
    EXPECT_FALSE(reading.converted);
    EXPECT_EQ(reading.failedAt, 3u);
    EXPECT_EQ(reading.utf8, "");
}

TEST(MakeQuizUtf8, LeavesAQuizThatIsUtf8AsItIs) {
    const std::vector<QuestionFixture> questions{
        {"Caf\xC3\xA9?", 0, {"\xE2\x82\xAC", "caf\xC3\xA9"}}};
    auto doc = MakeDocument(questions);

    EXPECT_THAT(MakeQuizUtf8(*doc), ::testing::IsEmpty());
    EXPECT_EQ(QuestionsOf(*doc), questions);
}

TEST(MakeQuizUtf8, DropsTheByteOrderMarkTheFileBeganWith) {
    auto doc = MakeDocument({{"\xEF\xBB\xBFWhy?",
                              0,
                              {"\xEF\xBB\xBF"
                               "a",
                               "b"}},
                             {"\xEF\xBB\xBFHow?", 0, {"c", "d"}}});

    EXPECT_THAT(MakeQuizUtf8(*doc), ::testing::IsEmpty());
    EXPECT_EQ(QuestionsOf(*doc),
              (std::vector<QuestionFixture>{{"Why?",
                                             0,
                                             {"\xEF\xBB\xBF"
                                              "a",
                                              "b"}},
                                            {"\xEF\xBB\xBFHow?", 0, {"c", "d"}}}));
}

TEST(MakeQuizUtf8, ReadsTheWholeQuizAsWindows1252WhenAnyTextIsNotUtf8) {
    // The first answer would pass as UTF-8 on its own; the quiz as a whole is not, so it too is
    // read as Windows-1252.
    auto doc = MakeDocument({{"Caf\xE9?", 1, {"\xC3\xA9", "na\xEFve"}}, {"Plain", 0, {"a", "b"}}});

    EXPECT_THAT(MakeQuizUtf8(*doc), ::testing::IsEmpty());
    EXPECT_EQ(QuestionsOf(*doc), (std::vector<QuestionFixture>{
                                     {"Caf\xC3\xA9?", 1, {"\xC3\x83\xC2\xA9", "na\xC3\xAFve"}},
                                     {"Plain", 0, {"a", "b"}}}));
}

TEST(MakeQuizUtf8, NamesEveryTextWithAnUndefinedByteAndChangesNothing) {
    const std::vector<QuestionFixture> questions{{"Caf\xE9\x81", 0, {"a", "b\x8D"}},
                                                 {"fine", 0, {"\x9D", "c"}}};
    auto doc = MakeDocument(questions);

    const std::vector<Finding> problems = MakeQuizUtf8(*doc);

    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].question, 1);
    EXPECT_EQ(problems[0].answer, 0);
    EXPECT_EQ(problems[0].reason,
              "question 1 holds the byte 0x81, which is a character neither in UTF-8 nor in "
              "Windows-1252");
    EXPECT_EQ(problems[1].reason.substr(0, 42), "answer 2 of question 1 holds the byte 0x8D");
    EXPECT_EQ(problems[2].reason.substr(0, 42), "answer 1 of question 2 holds the byte 0x9D");
    EXPECT_EQ(QuestionsOf(*doc), questions);
}

struct StrayByteCase {
    const char* name;
    std::vector<QuestionFixture> questions;
    int question;  // of the text named; 0 for no warning
    int answer;
};

void PrintTo(const StrayByteCase& c, std::ostream* out) { *out << c.name; }

class StrayByte : public ::testing::TestWithParam<StrayByteCase> {};

// A quiz written in UTF-8 with one stray byte would turn to mojibake without a word: the warning
// names its first text that is not UTF-8. A Windows-1252 quiz, read as it was written, has none.
TEST_P(StrayByte, IsWarnedOfAtTheFirstTextThatIsNotUtf8) {
    const StrayByteCase& c = GetParam();
    auto doc = MakeDocument(c.questions);

    const std::optional<Finding> warning = StrayByteWarning(*doc);

    if (c.question == 0) {
        EXPECT_FALSE(warning.has_value()) << warning->reason;
        return;
    }
    ASSERT_TRUE(warning.has_value());
    EXPECT_EQ(warning->question, c.question);
    EXPECT_EQ(warning->answer, c.answer);
    EXPECT_EQ(warning->reason,
              QuizTextName(c.question, c.answer) +
                  " is the first text that is not UTF-8, in a quiz that holds UTF-8: the whole "
                  "quiz was read as Windows-1252, so its UTF-8 characters show as other "
                  "characters");
    EXPECT_FALSE(WasReadAsWindows1252(*doc, *warning));
    EXPECT_THAT(MakeQuizUtf8(*doc), ::testing::IsEmpty());
    EXPECT_TRUE(WasReadAsWindows1252(*doc, *warning));
}

INSTANTIATE_TEST_SUITE_P(
    Quizzes, StrayByte,
    ::testing::Values(
        StrayByteCase{"all_utf8", {{"Caf\xC3\xA9?", 0, {"\xE2\x82\xAC", "b"}}}, 0, 0},
        StrayByteCase{"windows_1252_alone", {{"Caf\xE9?", 0, {"5 \x80", "b"}}}, 0, 0},
        StrayByteCase{"ascii_and_a_stray_byte", {{"Cafe?", 0, {"a", "b\xE9"}}}, 0, 0},
        StrayByteCase{"utf8_then_a_stray_byte",
                      {{"Caf\xC3\xA9?", 0, {"a", "b"}}, {"Why?", 0, {"n\xE9", "\xFF"}}},
                      2,
                      1},
        StrayByteCase{"the_stray_byte_before_the_utf8",
                      {{"Q\x96", 0, {"a", "b"}}, {"Why?", 0, {"\xE2\x82\xAC", "b"}}},
                      1,
                      0},
        StrayByteCase{
            "utf8_and_the_stray_byte_in_one_text", {{"Caf\xC3\xA9 \xE9", 0, {"a", "b"}}}, 1, 0},
        StrayByteCase{"a_byte_order_mark_is_utf8", {{"\xEF\xBB\xBFQ?", 0, {"a", "\xE9"}}}, 1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextAsUtf8, PassesUtf8ConvertsWindows1252AndRefusesUndefinedBytes) {
    EXPECT_EQ(TextAsUtf8("QUIZ \xC3\x89T\xC3\x89"), "QUIZ \xC3\x89T\xC3\x89");
    EXPECT_EQ(TextAsUtf8("QUIZ \xC9T\xC9"), "QUIZ \xC3\x89T\xC3\x89");
    EXPECT_EQ(TextAsUtf8("QUIZ \x90"), std::nullopt);
}

}  // namespace
}  // namespace corvella
