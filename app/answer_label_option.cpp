#include "app/answer_label_option.h"

#include "quiz/model/answer_labels.h"

namespace corvella {

void ApplyAnswerLabelOption(ConverterState& state, int optionIndex) {
    if (optionIndex < 0 || optionIndex > 2) return;
    const AnswerLabelSet labels = AnswerLabelsFor(static_cast<AnswerLabelStyle>(optionIndex));
    for (int k = 0; k < 9; ++k) state.AnswerLabels[k] = labels[k];
}

}  // namespace corvella
