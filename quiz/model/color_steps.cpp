#include "quiz/model/color_steps.h"

#include <array>

namespace corvella {

namespace {

constexpr std::array<const char*, 6> StepTexts = {"00", "33", "66", "99", "CC", "FF"};
constexpr std::int16_t ValuePerStep = 51;

// Steps outside 1 to 6 never arise; they are clamped so a bad value cannot index out of range.
int StepIndex(ColorStep step) {
    if (step < MinColorStep) return 0;
    if (step > MaxColorStep) return MaxColorStep - MinColorStep;
    return step - MinColorStep;
}

}  // namespace

std::string ColorStepText(ColorStep step) {
    return StepTexts[static_cast<std::size_t>(StepIndex(step))];
}

std::int16_t ColorStepValue(ColorStep step) {
    return static_cast<std::int16_t>(ValuePerStep * StepIndex(step));
}

ColorStep ColorStepUp(ColorStep step) {
    return step >= MaxColorStep ? MinColorStep : static_cast<ColorStep>(step + 1);
}

ColorStep ColorStepDown(ColorStep step) {
    return step <= MinColorStep ? MaxColorStep : static_cast<ColorStep>(step - 1);
}

std::string ColorCode(ColorStep red, ColorStep green, ColorStep blue) {
    return ColorStepText(red) + ColorStepText(green) + ColorStepText(blue);
}

}  // namespace corvella
