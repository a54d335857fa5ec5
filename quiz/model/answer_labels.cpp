#include "quiz/model/answer_labels.h"

#include <string>

namespace corvella {

AnswerLabelSet AnswerLabelsFor(AnswerLabelStyle style) {
    AnswerLabelSet labels;
    for (std::size_t k = 0; k < 9; ++k) {
        switch (style) {
            case AnswerLabelStyle::Letters:
                labels[k] = std::string(1, static_cast<char>('A' + k)) + ")";
                break;
            case AnswerLabelStyle::Numbers:
                labels[k] = std::string(1, static_cast<char>('1' + k)) + ")";
                break;
            case AnswerLabelStyle::Dashes:
                labels[k] = "--";
                break;
        }
    }
    return labels;
}

}  // namespace corvella
