#include "quiz/formats/qti/plain_html.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "quiz/io/utf8_text.h"

namespace corvella {

namespace {

constexpr std::uint64_t EveryByte(unsigned char b) { return 0x0101010101010101u * b; }

// Whether the eight bytes of `word` are printable ASCII other than "<" and "&", the run that
// makes up nearly all of a plain text. It may answer false for a word that is, which only
// has its characters looked at one by one.
bool PrintableWord(std::uint64_t word) {
    constexpr std::uint64_t High = EveryByte(0x80);
    auto hasZero = [](std::uint64_t v) { return (v - EveryByte(0x01)) & ~v & High; };
    const std::uint64_t belowSpace = (word - EveryByte(0x20)) & ~word & High;
    const std::uint64_t fromDelete = ((word + EveryByte(0x01)) | word) & High;
    return (belowSpace | fromDelete | hasZero(word ^ EveryByte('<')) |
            hasZero(word ^ EveryByte('&'))) == 0;
}

// The characters HTML's parser reads as U+FFFD although they are well-formed: C1 controls
// and noncharacters.
bool ParserReplaces(std::uint32_t code) {
    return (code >= 0x80 && code <= 0x9F) || (code >= 0xFDD0 && code <= 0xFDEF) ||
           (code & 0xFFFE) == 0xFFFE;
}

// The length of the sequence a lead byte of well-formed UTF-8 begins.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

std::uint32_t CodePoint(const unsigned char* at, std::size_t length) {
    static constexpr unsigned char LeadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
    std::uint32_t code = at[0] & LeadBits[length];
    for (std::size_t i = 1; i < length; ++i) code = code << 6 | (at[i] & 0x3F);
    return code;
}

}  // namespace

bool IsPlainHtmlText(std::string_view text) {
    if (!IsUtf8(text)) return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t at = 0;
    // Whether the character at `at` is one reading keeps as it stands; moves past it.
    auto plainCharacter = [&] {
        const unsigned char b = bytes[at];
        if (b < 0x80) {
            ++at;
            return (b >= 0x20 && b < 0x7F && b != '<' && b != '&') || b == '\t' || b == '\n';
        }
        const std::size_t length = SequenceLength(b);  // well-formed, as checked above
        const bool replaced = ParserReplaces(CodePoint(bytes + at, length));
        at += length;
        return !replaced;
    };
    while (at + 8 <= size) {
        std::uint64_t word;
        std::memcpy(&word, bytes + at, sizeof word);
        if (PrintableWord(word)) {
            at += 8;
            continue;
        }
        // The word's characters one by one; the last may run past it.
        for (const std::size_t wordEnd = at + 8; at < wordEnd;) {
            if (!plainCharacter()) return false;
        }
    }
    while (at < size) {
        if (!plainCharacter()) return false;
    }
    return true;
}

void EscapePlainHtmlText(std::string& text) {
    std::size_t at = text.find('>');
    if (at == std::string::npos) return;
    std::string escaped;
    escaped.reserve(text.size() + 16);
    std::size_t from = 0;
    for (; at != std::string::npos; at = text.find('>', from)) {
        escaped.append(text, from, at - from).append("&gt;");
        from = at + 1;
    }
    escaped.append(text, from, std::string::npos);
    text = std::move(escaped);
}

}  // namespace corvella
