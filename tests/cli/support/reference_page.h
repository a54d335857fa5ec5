#pragma once

#include <string>

#include "quiz/model/answer_labels.h"

namespace corvella::test {

// What the main window would write: the page that the core's ConvertQuiz makes from
// `quizText` with these settings, as the window calls it.
std::string ReferencePage(const std::string& quizText, const std::string& title,
                          const std::string& backgroundCode = "FFFFFF",
                          const std::string& textCode = "000000",
                          AnswerLabelStyle labels = AnswerLabelStyle::Letters);

}  // namespace corvella::test
