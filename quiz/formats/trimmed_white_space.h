#pragma once

#include <cstddef>
#include <string_view>

namespace corvella {

// The white space that the learning platforms' readers remove from both ends of a text:
// JavaScript's trim() (gift-pegjs) and Moodle's importers take every ASCII white space (tab,
// line feed, vertical tab, form feed, carriage return, space), U+00A0, U+1680, U+2000 to
// U+200A, U+2028, U+2029, U+202F, U+205F, U+3000 and U+FEFF. Texts are UTF-8.

// Whether U+FEFF counts: Aiken's readers keep it, but at the start of a file.
enum class ByteOrderMark { Trimmed, Kept };

// The number of bytes of such white space at the start of `text`.
std::size_t LeadingTrimmedBytes(std::string_view text,
                                ByteOrderMark byteOrderMark = ByteOrderMark::Trimmed);

// The number of bytes of such white space at the end of `text`.
std::size_t TrailingTrimmedBytes(std::string_view text,
                                 ByteOrderMark byteOrderMark = ByteOrderMark::Trimmed);

// The code point of the well-formed UTF-8 character of `length` bytes at the start of `text`,
// which the caller has found to be such white space.
char32_t TrimmedCodePoint(std::string_view text, std::size_t length);

// The length in bytes of the trimmed character at the start of `text`, 0 for any other.
std::size_t TrimmedCharacterLength(std::string_view text,
                                   ByteOrderMark byteOrderMark = ByteOrderMark::Trimmed);

}  // namespace corvella
