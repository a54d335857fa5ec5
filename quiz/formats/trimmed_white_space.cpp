#include "quiz/formats/trimmed_white_space.h"

namespace corvella {

namespace {

bool IsTrimmed(char32_t c) {
    switch (c) {
        case 0x09:
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x20:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
        case 0xFEFF:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

// The length of the UTF-8 sequence that `lead` starts, 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

char32_t TrimmedCodePoint(std::string_view text, std::size_t length) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (length == 1) return lead;
    char32_t c = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    return c;
}

std::size_t TrimmedCharacterLength(std::string_view text, ByteOrderMark byteOrderMark) {
    if (text.empty()) return 0;
    const std::size_t length = SequenceLength(static_cast<unsigned char>(text[0]));
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(text[i])) return 0;
    }
    const char32_t c = TrimmedCodePoint(text, length);
    if (c == 0xFEFF && byteOrderMark == ByteOrderMark::Kept) return 0;
    return IsTrimmed(c) ? length : 0;
}

std::size_t LeadingTrimmedBytes(std::string_view text, ByteOrderMark byteOrderMark) {
    std::size_t trimmed = 0;
    while (const std::size_t length =
               TrimmedCharacterLength(text.substr(trimmed), byteOrderMark)) {
        trimmed += length;
    }
    return trimmed;
}

std::size_t TrailingTrimmedBytes(std::string_view text, ByteOrderMark byteOrderMark) {
    std::size_t end = text.size();
    while (end > 0) {
        // Every trimmed character is at most three bytes long.
        std::size_t start = end - 1;
        while (start > 0 && end - start < 3 && IsContinuation(text[start])) --start;
        const std::string_view last = text.substr(start, end - start);
        if (TrimmedCharacterLength(last, byteOrderMark) != last.size()) break;
        end = start;
    }
    return text.size() - end;
}

}  // namespace corvella
