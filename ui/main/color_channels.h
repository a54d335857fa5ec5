#pragma once

#include <array>
#include <cstdint>

#include "app/converter_state.h"

namespace corvella {

// One colour channel of the chooser: its box and buttons in the window, its step and value in
// the shared state, and whether it belongs to the page background or the page text.
struct ColorChannel {
    const char* box;
    const char* upButton;
    const char* downButton;
    ColorStep ConverterState::*step;
    std::int16_t ConverterState::*value;
    bool background;
};

inline constexpr std::array<ColorChannel, 6> ColorChannels = {{
    {"BGRed", "BGRedUp", "BGRedDown", &ConverterState::BGRedStep, &ConverterState::BGRedValue,
     true},
    {"BGGreen", "BGGreenUp", "BGGreenDown", &ConverterState::BGGreenStep,
     &ConverterState::BGGreenValue, true},
    {"BGBlue", "BGBlueUp", "BGBlueDown", &ConverterState::BGBlueStep, &ConverterState::BGBlueValue,
     true},
    {"TxtRed", "TxtRedUp", "TxtRedDown", &ConverterState::TxtRedStep, &ConverterState::TxtRedValue,
     false},
    {"TxtGreen", "TxtGreenUp", "TxtGreenDown", &ConverterState::TxtGreenStep,
     &ConverterState::TxtGreenValue, false},
    {"TxtBlue", "TxtBlueUp", "TxtBlueDown", &ConverterState::TxtBlueStep,
     &ConverterState::TxtBlueValue, false},
}};

}  // namespace corvella
