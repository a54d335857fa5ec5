#include "quiz/formats/text_escaping.h"

namespace corvella {

namespace {

// Writes `text`, each byte that `replacement` gives a text for replaced by it.
template <typename Replacement>
void WriteReplaced(OutputWriter& out, std::string_view text, Replacement replacement) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view replaced = replacement(text[i]);
        if (replaced.empty()) continue;
        out << text.substr(run, i - run) << replaced;
        run = i + 1;
    }
    out << text.substr(run);
}

std::string_view GiftReplacement(char c) {
    switch (c) {
        case '~':
            return "\\~";
        case '=':
            return "\\=";
        case '#':
            return "\\#";
        case '{':
            return "\\{";
        case '}':
            return "\\}";
        case ':':
            return "\\:";
        case '\\':
            return "\\\\";
        case '\n':
            return "\\n";
        default:
            return {};
    }
}

std::string_view XmlReplacement(char c) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        default:
            return {};
    }
}

}  // namespace

void WriteGiftEscaped(OutputWriter& out, std::string_view text) {
    WriteReplaced(out, text, GiftReplacement);
}

void WriteXmlEscaped(OutputWriter& out, std::string_view text) {
    WriteReplaced(out, text, XmlReplacement);
}

void WriteXmlCData(OutputWriter& out, std::string_view text) {
    out << "<![CDATA[";
    std::size_t start = 0;
    for (auto end = text.find("]]>"); end != std::string_view::npos;
         end = text.find("]]>", start)) {
        out << text.substr(start, end + 2 - start) << "]]><![CDATA[";
        start = end + 2;
    }
    out << text.substr(start) << "]]>";
}

}  // namespace corvella
