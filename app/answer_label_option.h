#pragma once

#include "app/converter_state.h"

namespace corvella {

// Overwrites entries 0 to 8 of state.AnswerLabels with the style of option index 0, 1 or 2
// (quiz/model/answer_labels.h). Any other index leaves the labels as they are.
void ApplyAnswerLabelOption(ConverterState& state, int optionIndex);

}  // namespace corvella
