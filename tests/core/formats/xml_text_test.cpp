#include "quiz/formats/xml_text.h"

#include <gtest/gtest.h>

#include <string>

namespace corvella {
namespace {

struct XmlTextCase {
    const char* name;
    std::string text;
    std::string problem;
};

void PrintTo(const XmlTextCase& c, std::ostream* out) { *out << c.name; }

class XmlText : public ::testing::TestWithParam<XmlTextCase> {};

TEST_P(XmlText, NamesTheFirstCharacterXmlCannotHold) {
    EXPECT_EQ(XmlCharacterProblem(GetParam().text), GetParam().problem);
}

const std::string Ascii = "Sixteen bytes ok";  // two whole words of plain ASCII
const std::string Control = "holds the control character 0x01, which XML cannot hold";

INSTANTIATE_TEST_SUITE_P(
    Cases, XmlText,
    ::testing::Values(
        XmlTextCase{"empty", "", ""}, XmlTextCase{"plain_ascii_and_delete", Ascii + "\x7F~", ""},
        XmlTextCase{"tab_line_feed_and_return_inside_a_word", "a\tb\nc\rd" + Ascii, ""},
        XmlTextCase{"control_first", "\x01" + Ascii, Control},
        XmlTextCase{"control_inside_the_second_word", Ascii.substr(0, 11) + "\x01" + Ascii,
                    Control},
        XmlTextCase{"control_last", Ascii + Ascii + "\x01", Control},
        XmlTextCase{"space_just_above_the_controls", Ascii + " \x1F",
                    "holds the control character 0x1F, which XML cannot hold"},
        XmlTextCase{"utf8_after_ascii", Ascii + "caf\xC3\xA9 \xE2\x82\xAC", ""},
        XmlTextCase{"non_character_after_ascii", Ascii + "x\xEF\xBF\xBE",
                    "holds U+FFFE, which XML cannot hold"},
        XmlTextCase{"not_utf8", Ascii + "caf\xE9", "is not UTF-8, which XML must be"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvella
