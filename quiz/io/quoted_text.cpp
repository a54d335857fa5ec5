#include "quiz/io/quoted_text.h"

#include "quiz/io/utf8_text.h"

namespace corvella {

namespace {

// The length of the well-formed UTF-8 character at the start of `text`, or 0 when there is
// none there (an ASCII byte, a stray or cut-short sequence).
std::size_t Utf8CharacterAt(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || text.size() < length || !IsUtf8(text.substr(0, length))) return 0;
    return length;
}

void AppendHex(std::string& out, unsigned char byte) {
    static constexpr char HexDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += HexDigits[byte >> 4];
    out += HexDigits[byte & 0xF];
}

// The length of the character at the start of `text`, as QuotedExcerpt counts them.
std::size_t CharacterLength(std::string_view text) {
    const std::size_t length = Utf8CharacterAt(text);
    return length == 0 ? 1 : length;
}

}  // namespace

std::string EscapedText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (const std::size_t length = byte >= 0x80 ? Utf8CharacterAt(text.substr(i)) : 0;
            length > 0) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            if (byte == 0xC2 && second <= 0x9F) {  // U+0080 to U+009F
                AppendHex(escaped, byte);
                AppendHex(escaped, second);
            } else {
                escaped.append(text.substr(i, length));
            }
            i += length - 1;
            continue;
        }
        switch (c) {
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\0':
                escaped += "\\0";
                break;
            case '\\':
                escaped += "\\\\";
                break;
            default:
                if (byte < 0x20 || (byte >= 0x7F && byte <= 0x9F)) {
                    AppendHex(escaped, byte);
                } else {
                    escaped += c;
                }
        }
    }
    return escaped;
}

std::string QuotedText(std::string_view text) { return "\"" + EscapedText(text) + "\""; }

std::string QuotedExcerpt(std::string_view text) {
    constexpr std::size_t Kept = 40;
    constexpr std::size_t LongestWhole = 100;
    // The ends of the first and the last Kept characters, counting every character once.
    std::size_t headEnd = 0;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); i += CharacterLength(text.substr(i))) {
        if (++characters == Kept) headEnd = i + CharacterLength(text.substr(i));
    }
    if (characters <= LongestWhole) return QuotedText(text);

    // The last Kept characters: walk the characters again from the head's end, remembering
    // where each of the last Kept starts.
    std::size_t tailStart = headEnd;
    std::size_t counted = Kept;
    for (std::size_t i = headEnd; i < text.size(); i += CharacterLength(text.substr(i))) {
        if (++counted == characters - Kept + 1) tailStart = i;
    }
    return QuotedText(text.substr(0, headEnd)) + "..." + QuotedText(text.substr(tailStart)) +
           " (" + std::to_string(characters - 2 * Kept) + " characters left out)";
}

}  // namespace corvella
