#include "quiz/formats/text_escaping.h"

#include <array>

namespace corvella {

namespace {

// What each byte is written as: nothing for a byte written as it is.
using Replacements = std::array<std::string_view, 256>;

constexpr Replacements GiftReplacements() {
    Replacements r{};
    r['~'] = "\\~";
    r['='] = "\\=";
    r['#'] = "\\#";
    r['{'] = "\\{";
    r['}'] = "\\}";
    r[':'] = "\\:";
    r['\\'] = "\\\\";
    r['\n'] = "\\n";
    return r;
}

constexpr Replacements XmlReplacements() {
    Replacements r{};
    r['&'] = "&amp;";
    r['<'] = "&lt;";
    r['>'] = "&gt;";
    return r;
}

// Writes `text` with each byte that has a replacement replaced by it; the runs between go out
// as they stand.
// With `arrows`, a ">" after a "-" is written as "&gt;" as well.
void WriteReplaced(OutputWriter& out, std::string_view text, const Replacements& replacements,
                   bool arrows = false) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::string_view replaced = replacements[static_cast<unsigned char>(text[i])];
        if (arrows && text[i] == '>' && i > 0 && text[i - 1] == '-') replaced = "&gt;";
        if (replaced.empty()) continue;
        out << text.substr(run, i - run) << replaced;
        run = i + 1;
    }
    out << text.substr(run);
}

constexpr Replacements Gift = GiftReplacements();
constexpr Replacements Xml = XmlReplacements();

}  // namespace

void WriteGiftEscaped(OutputWriter& out, std::string_view text, GiftArrows arrows) {
    WriteReplaced(out, text, Gift, arrows == GiftArrows::Broken);
}

void WriteXmlEscaped(OutputWriter& out, std::string_view text) {
    WriteReplaced(out, text, Xml);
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
