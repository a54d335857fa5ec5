#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvella {

// U+FEFF in UTF-8, which editors such as Windows Notepad put at the start of a UTF-8 file.
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

inline bool StartsWithByteOrderMark(std::string_view text) {
    return text.substr(0, Utf8ByteOrderMark.size()) == Utf8ByteOrderMark;
}

// How many bytes at the start of `text` are well-formed UTF-8: no overlong forms, no
// surrogates, nothing past U+10FFFF, no sequence cut short. That is the offset of the first
// byte of the first ill-formed sequence, or `text.size()` when there is none.
std::size_t Utf8WellFormedLength(std::string_view text);

// True when all of `text` is well-formed UTF-8.
inline bool IsUtf8(std::string_view text) { return Utf8WellFormedLength(text) == text.size(); }

// `text` read as Windows-1252 and written in UTF-8, through the C library's iconv.
struct Windows1252Reading {
    bool converted = false;    // false when a byte has no character in that code page
    std::string utf8;          // the whole text in UTF-8, when converted
    std::size_t failedAt = 0;  // the offset of the first such byte, when not converted
};
Windows1252Reading ReadWindows1252(std::string_view text);

}  // namespace corvella
