#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "quiz/io/line_reader.h"

namespace corvella {

// Prints the line-by-line format report of every file to `out` and writes nothing to disk.
// Lines end as `lineEnds` says. Returns the exit status: 0 when no file has an error (warnings
// allowed), 1 otherwise.
int CheckFiles(const std::vector<std::string>& files, LineEnds lineEnds, std::ostream& out);

}  // namespace corvella
