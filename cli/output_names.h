#pragma once

#include <string>

#include "quiz/formats/quiz_format.h"

namespace corvella {

// Where an output of `format` goes beside its quiz: the page's path with ".html" replaced by the
// format's extension (quiz/export/quiz_format.h).
std::string OutputPathFor(const std::string& pagePath, OutputFormat format);

}  // namespace corvella
