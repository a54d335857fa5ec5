#include "quiz/io/utf8_text.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>

namespace corvella {

namespace {

// One iconv conversion descriptor, closed when it goes out of scope.
class Converter {
public:
    // Both conversions come with the C library, so opening one fails only for want of memory
    // to load it (glibc then says EINVAL): that is no fault of the text, and is reported as
    // running out of memory.
    Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {
        if (descriptor_ == reinterpret_cast<iconv_t>(-1)) throw std::bad_alloc();
    }
    ~Converter() { iconv_close(descriptor_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of `in`, appending to `out`. Returns the offset of the first byte that does
    // not convert, or `in.size()` when everything did.
    std::size_t convert(std::string_view in, std::string& out) {
        char* next = const_cast<char*>(in.data());
        std::size_t left = in.size();
        std::array<char, 4096> buffer;
        while (left > 0) {
            char* written = buffer.data();
            std::size_t room = buffer.size();
            const std::size_t result = iconv(descriptor_, &next, &left, &written, &room);
            out.append(buffer.data(), written);
            // E2BIG only says the buffer is full; anything else stops at a byte that has no
            // character (EILSEQ) or at a sequence that the text cuts short (EINVAL).
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG) break;
        }
        return in.size() - left;
    }

private:
    iconv_t descriptor_;
};

// What a lead byte begins: the length of its sequence (0 for a byte that begins none) and the
// range its second byte must lie in. The ranges keep out overlong forms (E0, F0), surrogates
// (ED) and code points past U+10FFFF (F4); every later byte is 80 to BF.
struct LeadByte {
    std::uint8_t length = 0;
    std::uint8_t secondLow = 0x80;
    std::uint8_t secondHigh = 0xBF;
};

constexpr std::array<LeadByte, 256> LeadBytes() {
    std::array<LeadByte, 256> table{};
    for (std::size_t b = 0x00; b <= 0x7F; ++b) table[b].length = 1;
    for (std::size_t b = 0xC2; b <= 0xDF; ++b) table[b].length = 2;
    for (std::size_t b = 0xE0; b <= 0xEF; ++b) table[b].length = 3;
    for (std::size_t b = 0xF0; b <= 0xF4; ++b) table[b].length = 4;
    table[0xE0].secondLow = 0xA0;
    table[0xED].secondHigh = 0x9F;
    table[0xF0].secondLow = 0x90;
    table[0xF4].secondHigh = 0x8F;
    return table;
}

constexpr std::array<LeadByte, 256> LeadByteTable = LeadBytes();

// Whether none of the eight bytes at `at` has its high bit set.
bool EightAsciiBytes(const unsigned char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return (word & 0x8080808080808080u) == 0;
}

}  // namespace

std::size_t Utf8WellFormedLength(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t at = 0;
    while (at < size) {
        // Most text is ASCII: take it a word at a time.
        if (bytes[at] < 0x80) {
            while (at + 8 <= size && EightAsciiBytes(bytes + at)) at += 8;
            while (at < size && bytes[at] < 0x80) ++at;
            continue;
        }
        const LeadByte lead = LeadByteTable[bytes[at]];
        if (lead.length == 0 || size - at < lead.length) return at;
        const unsigned char second = bytes[at + 1];
        if (second < lead.secondLow || second > lead.secondHigh) return at;
        for (std::size_t i = 2; i < lead.length; ++i) {
            if ((bytes[at + i] & 0xC0) != 0x80) return at;
        }
        at += lead.length;
    }
    return size;
}

Windows1252Reading ReadWindows1252(std::string_view text) {
    Converter converter("UTF-8", "WINDOWS-1252");
    Windows1252Reading reading;
    const std::size_t convertedUpTo = converter.convert(text, reading.utf8);
    reading.converted = convertedUpTo == text.size();
    if (!reading.converted) {
        reading.utf8.clear();
        reading.failedAt = convertedUpTo;
    }
    return reading;
}

}  // namespace corvella
