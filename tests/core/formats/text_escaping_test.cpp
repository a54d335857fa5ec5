#include "quiz/formats/text_escaping.h"

#include <gtest/gtest.h>

#include <string>

namespace corvella {
namespace {

struct EscapeCase {
    const char* name;
    void (*escape)(OutputWriter&, std::string_view);
    std::string text;
    std::string escaped;
};

void GiftEscapedAnswer(OutputWriter& out, std::string_view text) {
    WriteGiftEscaped(out, text, GiftArrows::Broken);
}

void GiftEscapedQuestion(OutputWriter& out, std::string_view text) {
    WriteGiftEscaped(out, text);
}

void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }

class Escaping : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(Escaping, GivesTheTextItsFormatReadsBack) {
    std::string written;
    OutputWriter out(written);
    GetParam().escape(out, GetParam().text);
    EXPECT_EQ(written, GetParam().escaped);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Escaping,
    ::testing::Values(
        EscapeCase{"gift_specials", GiftEscapedQuestion, "a~b=c#d{e}f:g\\h",
                   "a\\~b\\=c\\#d\\{e\\}f\\:g\\\\h"},
        EscapeCase{"gift_line_feed", GiftEscapedQuestion, "one\ntwo", "one\\ntwo"},
        EscapeCase{"gift_plain", GiftEscapedQuestion, "<b>bold</b> & more", "<b>bold</b> & more"},
        EscapeCase{"gift_arrows_as_they_stand", GiftEscapedQuestion, "a->b", "a->b"},
        EscapeCase{"gift_arrows_broken", GiftEscapedAnswer, "->a-->b>-:>", "-&gt;a--&gt;b>-\\:>"},
        EscapeCase{"xml_markup", WriteXmlEscaped, "a<b>&c\"'", "a&lt;b&gt;&amp;c\"'"},
        EscapeCase{"cdata_plain", WriteXmlCData, "<b>x</b>", "<![CDATA[<b>x</b>]]>"},
        EscapeCase{"cdata_empty", WriteXmlCData, "", "<![CDATA[]]>"},
        EscapeCase{"cdata_end_split", WriteXmlCData, "a]]>b", "<![CDATA[a]]]]><![CDATA[>b]]>"},
        EscapeCase{"cdata_two_ends", WriteXmlCData, "]]>]]>",
                   "<![CDATA[]]]]><![CDATA[>]]]]><![CDATA[>]]>"}),
    [](const auto& info) { return std::string(info.param.name); });

// The escape copies runs of plain bytes whole through a buffer of 8 kB: a replacement or an
// arrow on either side of the buffer's end, and runs longer than the buffer, must come out as
// a byte-by-byte escape gives them.
std::string ByteByByteGiftAnswer(std::string_view text) {
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '>' && i > 0 && text[i - 1] == '-') {
            escaped += "&gt;";
        } else if (std::string_view("~=#{}:\\").find(c) != std::string_view::npos) {
            escaped += {'\\', c};
        } else if (c == '\n') {
            escaped += "\\n";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

TEST(Escaping, LongRunsAndReplacementsAtTheBuffersEdgesComeOutWhole) {
    for (const std::size_t plain : {8180u, 8185u, 8191u, 8192u, 8193u, 20000u}) {
        for (const char* special : {"=", "->", "\n", "x"}) {
            const std::string text = std::string(plain, 'w') + special + std::string(plain, 'v') +
                                     special + "-" + std::string(3, '>') + std::string(plain, 'u');
            std::string written;
            OutputWriter out(written);
            WriteGiftEscaped(out, text, GiftArrows::Broken);
            out.flush();
            EXPECT_EQ(written, ByteByByteGiftAnswer(text)) << plain << " plain bytes, " << special;
        }
    }
}

}  // namespace
}  // namespace corvella
