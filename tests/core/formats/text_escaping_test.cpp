#include "quiz/formats/text_escaping.h"

#include <gtest/gtest.h>

#include <string>

namespace corvella {
namespace {

struct EscapeCase {
    const char* name;
    std::string (*escape)(std::string_view);
    std::string text;
    std::string escaped;
};

void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }

class Escaping : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(Escaping, GivesTheTextItsFormatReadsBack) {
    EXPECT_EQ(GetParam().escape(GetParam().text), GetParam().escaped);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Escaping,
    ::testing::Values(
        EscapeCase{"gift_specials", GiftEscaped, "a~b=c#d{e}f:g\\h",
                   "a\\~b\\=c\\#d\\{e\\}f\\:g\\\\h"},
        EscapeCase{"gift_line_feed", GiftEscaped, "one\ntwo", "one\\ntwo"},
        EscapeCase{"gift_plain", GiftEscaped, "<b>bold</b> & more", "<b>bold</b> & more"},
        EscapeCase{"xml_markup", XmlEscaped, "a<b>&c\"'", "a&lt;b&gt;&amp;c\"'"},
        EscapeCase{"cdata_plain", XmlCData, "<b>x</b>", "<![CDATA[<b>x</b>]]>"},
        EscapeCase{"cdata_empty", XmlCData, "", "<![CDATA[]]>"},
        EscapeCase{"cdata_end_split", XmlCData, "a]]>b", "<![CDATA[a]]]]><![CDATA[>b]]>"},
        EscapeCase{"cdata_two_ends", XmlCData, "]]>]]>",
                   "<![CDATA[]]]]><![CDATA[>]]]]><![CDATA[>]]>"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvella
