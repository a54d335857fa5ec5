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

// The bytes at which a run of bytes written as they are ends: each that has a replacement, and
// with `arrows` every ">", which is replaced where a "-" comes before it.
using Stops = std::array<bool, 256>;

constexpr Stops StopsOf(const Replacements& replacements, bool arrows) {
    Stops stops{};
    for (std::size_t b = 0; b < stops.size(); ++b) stops[b] = replacements[b].length > 0;
    if (arrows) stops['>'] = true;
    return stops;
}

constexpr Stops GiftStops = StopsOf(Gift, false);
constexpr Stops GiftArrowStops = StopsOf(Gift, true);
constexpr Stops XmlStops = StopsOf(Xml, false);
constexpr Stops XmlAttributeStops = StopsOf(XmlAttribute, false);

// Where the run of bytes written as they are that starts at `at` ends: the first stop byte, or
// the end. Eight bytes are looked up at a time, with one branch for all of them.
std::size_t RunEnd(std::string_view text, std::size_t at, const Stops& stops) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    while (at + 8 <= size &&
           !(stops[bytes[at]] | stops[bytes[at + 1]] | stops[bytes[at + 2]] |
             stops[bytes[at + 3]] | stops[bytes[at + 4]] | stops[bytes[at + 5]] |
             stops[bytes[at + 6]] | stops[bytes[at + 7]])) {
        at += 8;
    }
    while (at < size && !stops[bytes[at]]) ++at;
    return at;
}

// Writes `text` with each byte that has a replacement replaced by it, through a small buffer
// of its own, so that a text of many replacements costs little more than one of none: a run of
// bytes written as they are is copied whole, and one longer than the buffer goes to `out`
// directly. With `arrows`, a ">" after a "-" is written as "&gt;" as well. `out` takes each
// piece as a string_view.
template <typename Sink>
void WriteReplaced(const Sink& out, std::string_view text, const Replacements& replacements,
                   const Stops& stops, bool arrows = false) {
    char buffer[8192];
    std::size_t used = 0;
    const auto flush = [&] {
        if (used > 0) out(std::string_view(buffer, used));
        used = 0;
    };
    const auto append = [&](const char* bytes, std::size_t length) {
        if (used + length > sizeof buffer) flush();
        if (length > sizeof buffer) {
            out(std::string_view(bytes, length));
            return;
        }
        std::memcpy(buffer + used, bytes, length);
        used += length;
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t stop = RunEnd(text, at, stops);
        append(text.data() + at, stop - at);
        if (stop == text.size()) break;
        const char c = text[stop];
        const bool brokenArrow = arrows && c == '>' && stop > 0 && text[stop - 1] == '-';
        const Replacement& replacement =
            brokenArrow ? BrokenArrowHead : replacements[static_cast<unsigned char>(c)];
        // A ">" that follows no "-" stops the run but stays as it is.
        if (replacement.length == 0) {
            append(&text[stop], 1);
        } else {
            append(replacement.text, replacement.length);
        }
        at = stop + 1;
    }
    flush();
}

// The writer as a sink of pieces.
auto Into(OutputWriter& out) {
    return [&out](std::string_view piece) { out << piece; };
}

}  // namespace

void WriteGiftEscaped(OutputWriter& out, std::string_view text, GiftArrows arrows) {
    const bool broken = arrows == GiftArrows::Broken;
    WriteReplaced(Into(out), text, Gift, broken ? GiftArrowStops : GiftStops, broken);
}

void WriteXmlEscaped(OutputWriter& out, std::string_view text) {
    WriteReplaced(Into(out), text, Xml, XmlStops);
}

void WriteEscapedXml(const XmlOutput& out, std::string_view text, XmlPlace place) {
    if (place == XmlPlace::Text) {
        WriteReplaced(out, text, Xml, XmlStops);
    } else {
        WriteReplaced(out, text, XmlAttribute, XmlAttributeStops);
    }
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
