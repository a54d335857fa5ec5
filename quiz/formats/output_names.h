#pragma once

#include <string>

#include "quiz/formats/format_table.h"

namespace corvella {

// Where an output of `format` goes beside its quiz: the page's path with ".html" replaced by the
// format's extension (quiz/formats/format_table.h).
std::string OutputPathFor(const std::string& pagePath, Format format);

}  // namespace corvella
