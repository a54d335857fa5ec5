#pragma once

#include <ostream>
#include <vector>

#include "quiz/model/answer_label_set.h"

namespace corvella::fixtures {

// The nine labels of each answer-label style, as the window's option of that index sets them.
struct LabelStyleCase {
    const char* name;
    int optionIndex;
    AnswerLabelSet labels;
};

inline void PrintTo(const LabelStyleCase& c, std::ostream* out) { *out << c.name; }

inline const AnswerLabelSet LetterLabels = {"A)", "B)", "C)", "D)", "E)",
                                            "F)", "G)", "H)", "I)", ""};
inline const AnswerLabelSet NumberLabels = {"1)", "2)", "3)", "4)", "5)",
                                            "6)", "7)", "8)", "9)", ""};
inline const AnswerLabelSet DashLabels = {"--", "--", "--", "--", "--", "--", "--", "--", "--", ""};

inline const std::vector<LabelStyleCase> LabelStyleCases = {
    {"letters", 0, LetterLabels}, {"numbers", 1, NumberLabels}, {"dashes", 2, DashLabels}};

}  // namespace corvella::fixtures
