#pragma once

#include <string>
#include <string_view>

namespace corvella {

// Trimming removes leading and trailing space characters only; tabs and all other characters
// stay.

// A view of `text` without its outer spaces.
inline std::string_view TrimmedSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

inline std::string TrimSpaces(std::string_view text) { return std::string(TrimmedSpaces(text)); }

// Trims `text` where it stands, so a long line is never copied.
inline void TrimSpacesInPlace(std::string& text) {
    const std::string_view trimmed = TrimmedSpaces(text);
    if (trimmed.size() == text.size()) return;
    const std::size_t first = static_cast<std::size_t>(trimmed.data() - text.data());
    text.erase(0, first);
    text.resize(trimmed.size());
}

}  // namespace corvella
