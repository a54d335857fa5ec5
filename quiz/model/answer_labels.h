#pragma once

#include "quiz/model/answer_label_set.h"

namespace corvella {

// The three label styles offered by the main window, in the order of its option buttons.
enum class AnswerLabelStyle { Letters = 0, Numbers = 1, Dashes = 2 };

// The nine labels of a style in entries 0 to 8; entry 9 is empty.
AnswerLabelSet AnswerLabelsFor(AnswerLabelStyle style);

}  // namespace corvella
