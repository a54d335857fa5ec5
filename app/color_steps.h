#pragma once

#include <cstdint>
#include <string>

#include "app/converter_state.h"

namespace corvella {

inline constexpr ColorStep MinColorStep = 1;
inline constexpr ColorStep MaxColorStep = 6;

// "00", "33", "66", "99", "CC", "FF" for steps 1 to 6.
std::string ColorStepText(ColorStep step);

// 0, 51, 102, 153, 204, 255 for steps 1 to 6.
std::int16_t ColorStepValue(ColorStep step);

// One step up or down, wrapping from 6 to 1 and from 1 to 6.
ColorStep ColorStepUp(ColorStep step);
ColorStep ColorStepDown(ColorStep step);

}  // namespace corvella
