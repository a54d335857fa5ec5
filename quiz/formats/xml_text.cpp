#include "quiz/formats/xml_text.h"

#include <libxml/chvalid.h>
#include <libxml/xmlstring.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "quiz/formats/report_words.h"

namespace corvella {

namespace {

// Whether the eight bytes at `at` are all printable ASCII (0x20 to 0x7F), which XML holds as
// they are: no high bit, and no byte that subtracting 0x20 makes borrow into its high bit.
bool EightPrintableAsciiBytes(const xmlChar* at) {
    constexpr std::uint64_t Spaces = 0x2020202020202020u;
    constexpr std::uint64_t HighBits = 0x8080808080808080u;
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return ((word | (word - Spaces)) & HighBits) == 0;
}

}  // namespace

std::string XmlCharacterProblem(std::string_view text) {
    const auto* bytes = reinterpret_cast<const xmlChar*>(text.data());
    std::size_t i = 0;
    while (i < text.size()) {
        // Most text is plain ASCII: take it a word at a time.
        while (i + 8 <= text.size() && EightPrintableAsciiBytes(bytes + i)) i += 8;
        if (i == text.size()) break;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (!xmlIsChar_ch(c)) {
                return "holds the control character " + ByteName(c) + ", which XML cannot hold";
            }
            ++i;
            continue;
        }
        int length = static_cast<int>(std::min<std::size_t>(text.size() - i, 4));
        const int code = xmlGetUTF8Char(bytes + i, &length);
        if (code < 0) return "is not UTF-8, which XML must be";
        if (!xmlIsCharQ(code)) {
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
            return std::string("holds ") + name + ", which XML cannot hold";
        }
        i += static_cast<std::size_t>(length);
    }
    return {};
}

}  // namespace corvella
