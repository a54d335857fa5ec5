#pragma once

#include <cstdint>
#include <string>

#include "quiz/model/answer_label_set.h"
#include "quiz/model/color_steps.h"

namespace corvella {

// The program-wide record that carries the user's choices between windows until a conversion
// uses them. One instance lives for the whole run; windows reach it by reference. Nothing in it
// is saved. A fresh record holds empty strings and zeros; StartUp fills in the defaults.
struct ConverterState {
    AnswerLabelSet AnswerLabels;

    ColorStep BGRedStep = 0;
    ColorStep BGGreenStep = 0;
    ColorStep BGBlueStep = 0;
    ColorStep TxtRedStep = 0;
    ColorStep TxtGreenStep = 0;
    ColorStep TxtBlueStep = 0;

    std::int16_t BGRedValue = 0;
    std::int16_t BGGreenValue = 0;
    std::int16_t BGBlueValue = 0;
    std::int16_t TxtRedValue = 0;
    std::int16_t TxtGreenValue = 0;
    std::int16_t TxtBlueValue = 0;

    std::int64_t FaceClickCount = 0;
    std::int16_t LogoClickCount = 0;

    std::string SourcePath;
    std::string TargetPath;
};

}  // namespace corvella
