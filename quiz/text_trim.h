#pragma once

#include <string>
#include <string_view>

namespace corvella {

// Removes leading and trailing space characters only; tabs and all other characters stay.
inline std::string TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace corvella
