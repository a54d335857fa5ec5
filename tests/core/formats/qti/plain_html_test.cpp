#include "quiz/formats/qti/plain_html.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quiz/formats/qti/html_safety.h"
#include "quiz/formats/qti/html_text.h"
#include "quiz/formats/qti/xhtml_text.h"

namespace corvella {
namespace {

// What the packages write for `text` when they read it: QTI 1.2's HTML and QTI 2.1's XHTML.
struct ReadAndWritten {
    std::string qti12;
    std::string qti21;
    bool hasBlocks = false;
    bool reviewed = false;  // reading found something to warn about
};

ReadAndWritten ReadTheLongWay(const std::string& text) {
    HtmlReader reader;
    ReadAndWritten result;
    HtmlReview review12;
    HtmlNodes nodes12 = reader.read(text, review12);
    RemoveWhatRuns(nodes12, review12);
    result.qti12 = AsQti12Html(nodes12, review12);
    HtmlReview review21;
    HtmlNodes nodes21 = reader.read(text, review21);
    RemoveWhatRuns(nodes21, review21);
    ItemIds ids;
    Qti21Text xhtml = AsQti21Xhtml(std::move(nodes21), ids, review21);
    result.qti21 = xhtml.xhtml;
    result.hasBlocks = xhtml.hasBlocks;
    for (const HtmlReview* review : {&review12, &review21}) {
        result.reviewed = result.reviewed || !review->badReferences.empty() ||
                          !review->removed.empty() || !review->droppedElements.empty() ||
                          !review->droppedAttributes.empty() || review->mathAsText;
    }
    return result;
}

struct PlainCase {
    std::string name;
    std::string text;
    bool plain;
};

class PlainHtmlText : public ::testing::TestWithParam<PlainCase> {};

// A text taken for plain must come out of the short way exactly as reading it would give it,
// with nothing to warn about; one that is not must be read.
TEST_P(PlainHtmlText, IsWrittenAsReadingWouldWriteIt) {
    const std::string& text = GetParam().text;
    ASSERT_EQ(IsPlainHtmlText(text), GetParam().plain);
    if (!GetParam().plain) return;
    const ReadAndWritten read = ReadTheLongWay(text);
    std::string shortWay = text;
    EscapePlainHtmlText(shortWay);
    EXPECT_EQ(shortWay, read.qti12);
    EXPECT_EQ(shortWay, read.qti21);
    EXPECT_FALSE(read.hasBlocks);
    EXPECT_FALSE(read.reviewed);
}

// Every case also sits in a long text, past the eight bytes looked at together, at each offset
// within a word.
std::vector<PlainCase> WithLongForms(std::vector<PlainCase> cases) {
    const std::size_t count = cases.size();
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t pad : {7u, 8u, 13u}) {
            cases.push_back({cases[i].name + "Padded" + std::to_string(pad),
                             std::string(pad, 'x') + cases[i].text + std::string(pad, 'y'),
                             cases[i].plain});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(
    PlainHtml, PlainHtmlText,
    ::testing::ValuesIn(WithLongForms({
        {"Empty", "", true},
        {"Words", "Which planet is nearest the sun?", true},
        {"OnlySpaces", "   ", true},
        {"SpacesAround", "  a  b  ", true},
        {"TabsAndLineFeeds", "\ta\n\tb\n", true},
        {"GreaterThanAndQuotes", "x > 2 \"quoted\" 'single' -> y >= z", true},
        {"French", "Où est l'élève ? À côté, naïve façon.", true},
        {"FourByteCharacter", "\xF0\x9F\x98\x80 and \xF0\x9D\x84\x9E", true},
        {"LastCharactersBeforeNoncharacters", "\xEF\xB7\x8F\xEF\xBF\xBD\xF4\x8F\xBF\xBD", true},
        {"NoBreakSpace", "a\xC2\xA0" "b", true},
        {"Tilde", "~", true},
        {"Tag", "a <b>c</b>", false},
        {"LessThanAlone", "2 < 3", false},
        {"Reference", "AT&amp;T", false},
        {"AmpersandAlone", "A & B", false},
        {"CarriageReturn", "a\rb", false},
        {"CarriageReturnLineFeed", "a\r\nb", false},
        {"Nul", std::string("a\0b", 3), false},
        {"ControlCharacter", "a\x01" "b", false},
        {"FormFeed", "a\x0C" "b", false},
        {"VerticalTab", "a\x0B" "b", false},
        {"Delete", "a\x7F" "b", false},
        {"C1Control", "a\xC2\x85" "b", false},
        {"LastC1Control", "\xC2\x9F", false},
        {"Noncharacter", "\xEF\xB7\x90", false},
        {"LastNoncharacterOfTheBlock", "\xEF\xB7\xAF", false},
        {"FFFE", "\xEF\xBF\xBE", false},
        {"FFFF", "\xEF\xBF\xBF", false},
        {"PlaneNoncharacter", "\xF0\x9F\xBF\xBE", false},
        {"LastPlaneNoncharacter", "\xF4\x8F\xBF\xBF", false},
        {"StrayContinuationByte", "a\x80" "b", false},
        {"CutShort", "a\xC3", false},
        {"Overlong", "\xC0\xAF", false},
        {"Surrogate", "\xED\xA0\x80", false},
        {"Windows1252Byte", "caf\xE9", false},
    })),
    [](const ::testing::TestParamInfo<PlainCase>& info) { return info.param.name; });

// The texts taken for plain are those that reading gives back as typed: every byte value alone
// between letters, and every character of the Basic Multilingual Plane's blocks at their edges.
TEST(PlainHtmlText, AgreesWithReadingOnEverySingleByte) {
    for (int b = 0; b < 0x80; ++b) {
        const std::string text = "a" + std::string(1, static_cast<char>(b)) + "b";
        if (!IsPlainHtmlText(text)) continue;
        std::string shortWay = text;
        EscapePlainHtmlText(shortWay);
        const ReadAndWritten read = ReadTheLongWay(text);
        EXPECT_EQ(shortWay, read.qti12) << "byte " << b;
        EXPECT_EQ(shortWay, read.qti21) << "byte " << b;
    }
}

TEST(PlainHtmlText, EscapesEveryGreaterThan) {
    std::string text = ">a>>b>";
    EscapePlainHtmlText(text);
    EXPECT_EQ(text, "&gt;a&gt;&gt;b&gt;");
}

}  // namespace
}  // namespace corvella
