#pragma once

#include <cstdint>
#include <limits>

namespace corvella {

// The logo and the face swap pictures on every click: after an odd number of clicks they show
// their second picture (tongue logo, disguised face), after an even number their first.
template <typename Count>
constexpr bool ShowsSecondPicture(Count clickCount) {
    return clickCount % 2 != 0;
}

// The logo's counter is a 16-bit field. Past its largest value, 32767 (odd: tongue logo), it
// goes on at 0 (even: plain logo), so the clicks keep alternating and nothing overflows.
constexpr std::int16_t NextLogoClickCount(std::int16_t count) {
    return count == std::numeric_limits<std::int16_t>::max() ? std::int16_t{0}
                                                             : static_cast<std::int16_t>(count + 1);
}

}  // namespace corvella
