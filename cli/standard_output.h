#pragma once

#include <string>

#include "quiz/convert.h"

namespace corvella {

// Why the output that `request` sends to standard output must not go there as it stands, or
// the empty text when it may: standard output opened on the quiz itself (as with
// `1<>quiz.txt`), whose text the output would overwrite, as `cat` refuses to; a zip package
// sent to a terminal, which would only print binary.
std::string StandardOutputRefusal(const ConversionRequest& request);

}  // namespace corvella
