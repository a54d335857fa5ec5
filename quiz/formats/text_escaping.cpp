#include "quiz/formats/text_escaping.h"

#include <array>
#include <cstring>

namespace corvella {

namespace {

// What a byte is written as: at most six bytes, none for a byte written as it is.
struct Replacement {
    char text[6] = {};
    std::size_t length = 0;
};

using Replacements = std::array<Replacement, 256>;

constexpr Replacement Of(std::string_view text) {
    Replacement r;
    for (std::size_t i = 0; i < text.size(); ++i) r.text[i] = text[i];
    r.length = text.size();
    return r;
}

constexpr Replacements GiftReplacements() {
    Replacements r{};
    for (const char c : std::string_view("~=#{}:\\")) {
        const char escaped[] = {'\\', c};
        r[static_cast<unsigned char>(c)] = Of({escaped, 2});
    }
    r['\n'] = Of("\\n");
    return r;
}

constexpr Replacements XmlReplacements() {
    Replacements r{};
    r['&'] = Of("&amp;");
    r['<'] = Of("&lt;");
    r['>'] = Of("&gt;");
    return r;
}

// In an attribute a reader also turns a tab or a line end into a space, and the double quote
// would end the value.
constexpr Replacements XmlAttributeReplacements() {
    Replacements r = XmlReplacements();
    r['"'] = Of("&quot;");
    r['\t'] = Of("&#9;");
    r['\n'] = Of("&#10;");
    r['\r'] = Of("&#13;");
    return r;
}

constexpr Replacements Gift = GiftReplacements();
constexpr Replacements Xml = XmlReplacements();
constexpr Replacements XmlAttribute = XmlAttributeReplacements();
constexpr Replacement BrokenArrowHead = Of("&gt;");

// Writes `text` with each byte that has a replacement replaced by it, through a small buffer
// of its own, so that a text of many replacements costs little more than one of none: a run of
// bytes written as they are is copied whole, and one longer than the buffer goes to `out`
// directly. With `arrows`, a ">" after a "-" is written as "&gt;" as well. `out` takes each
// piece as a string_view.
template <typename Sink>
void WriteReplaced(const Sink& out, std::string_view text, const Replacements& replacements,
                   bool arrows = false) {
    char buffer[8192];
    std::size_t used = 0;
    const auto flush = [&] {
        if (used > 0) out(std::string_view(buffer, used));
        used = 0;
    };
    const auto replacementAt = [&](std::size_t i) -> const Replacement& {
        if (arrows && text[i] == '>' && i > 0 && text[i - 1] == '-') return BrokenArrowHead;
        return replacements[static_cast<unsigned char>(text[i])];
    };
    const std::size_t size = text.size();
    std::size_t at = 0;
    while (at < size) {
        std::size_t runEnd = at;
        while (runEnd < size && replacementAt(runEnd).length == 0) ++runEnd;
        const std::string_view run = text.substr(at, runEnd - at);
        if (used + run.size() > sizeof buffer) flush();
        if (run.size() > sizeof buffer) {
            out(run);
        } else {
            std::memcpy(buffer + used, run.data(), run.size());
            used += run.size();
        }
        if (runEnd == size) break;
        const Replacement& replacement = replacementAt(runEnd);
        if (used + replacement.length > sizeof buffer) flush();
        std::memcpy(buffer + used, replacement.text, replacement.length);
        used += replacement.length;
        at = runEnd + 1;
    }
    flush();
}

// The writer as a sink of pieces.
auto Into(OutputWriter& out) {
    return [&out](std::string_view piece) { out << piece; };
}

}  // namespace

void WriteGiftEscaped(OutputWriter& out, std::string_view text, GiftArrows arrows) {
    WriteReplaced(Into(out), text, Gift, arrows == GiftArrows::Broken);
}

void WriteXmlEscaped(OutputWriter& out, std::string_view text) {
    WriteReplaced(Into(out), text, Xml);
}

void WriteEscapedXml(const XmlOutput& out, std::string_view text, XmlPlace place) {
    WriteReplaced(out, text, place == XmlPlace::Text ? Xml : XmlAttribute);
}

std::string XmlEscaped(std::string_view text) {
    std::string escaped;
    OutputWriter out(escaped);
    WriteXmlEscaped(out, text);
    out.flush();
    return escaped;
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
