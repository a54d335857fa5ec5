#include "quiz/formats/xml_text.h"

#include <libxml/chvalid.h>
#include <libxml/xmlstring.h>

#include <algorithm>
#include <cstdio>

#include "quiz/formats/export_problem.h"

namespace corvella {

std::string XmlCharacterProblem(std::string_view text) {
    const auto* bytes = reinterpret_cast<const xmlChar*>(text.data());
    std::size_t i = 0;
    while (i < text.size()) {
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
