#pragma once

#include <cstdint>
#include <string>

namespace corvella {

// A channel level from 1 to 6.
using ColorStep = std::int16_t;

inline constexpr ColorStep MinColorStep = 1;
inline constexpr ColorStep MaxColorStep = 6;

// "00", "33", "66", "99", "CC", "FF" for steps 1 to 6.
std::string ColorStepText(ColorStep step);

// 0, 51, 102, 153, 204, 255 for steps 1 to 6.
std::int16_t ColorStepValue(ColorStep step);

// One step up or down, wrapping from 6 to 1 and from 1 to 6.
ColorStep ColorStepUp(ColorStep step);
ColorStep ColorStepDown(ColorStep step);

// The six hexadecimal digits of a colour, "FF0033" for steps 6, 1 and 2.
std::string ColorCode(ColorStep red, ColorStep green, ColorStep blue);

}  // namespace corvella
