#pragma once

#include "quiz/model/answer_labels.h"
#include "quiz/model/color_steps.h"

namespace corvella {

// The page's look until the user chooses another: black text (000000) on white (FFFFFF),
// answers labelled A) to I). The main window starts from these, and so does the command line.
inline constexpr ColorStep DefaultBackgroundStep = MaxColorStep;
inline constexpr ColorStep DefaultTextStep = MinColorStep;
inline constexpr AnswerLabelStyle DefaultAnswerLabelStyle = AnswerLabelStyle::Letters;

}  // namespace corvella
