#pragma once

#include "app/converter_state.h"

namespace corvella {

// The three label styles offered by the main window, in the order of its option buttons.
enum class AnswerLabelStyle { Letters = 0, Numbers = 1, Dashes = 2 };

// The nine labels of a style in entries 0 to 8; entry 9 is empty.
AnswerLabelSet AnswerLabelsFor(AnswerLabelStyle style);

// Overwrites entries 0 to 8 of state.AnswerLabels with the style of option index 0, 1 or 2.
// Any other index leaves the labels as they are.
void ApplyAnswerLabelOption(ConverterState& state, int optionIndex);

}  // namespace corvella
