#pragma once

#include <string>

#include "quiz/export/quiz_format.h"

namespace corvella {

// Where an output of `format` goes beside its quiz: the page's own path, or the page's with
// ".html" replaced by ".gift.txt", ".aiken.txt", ".xml" or ".quiz.txt", so every format says
// what it is and the quiz text never takes the quiz's own name.
std::string OutputPathFor(const std::string& pagePath, OutputFormat format);

}  // namespace corvella
