#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "quiz/formats/format_table.h"
#include "quiz/io/line_reader.h"

namespace corvella {

// Prints what reading every file in `format`, a format the table reads other than Corvella's
// quiz text, finds: each problem as "FILE:LINE: error: ...", each part of the quiz the read
// leaves out as "FILE:LINE: warning: ...", then for a file that reads "FILE: N questions".
// Writes nothing to disk. Returns the exit status: 0 when no file has an error, 1 otherwise.
int CheckSourceFiles(const std::vector<std::string>& files, Format format, LineEnds lineEnds,
                     std::ostream& out);

}  // namespace corvella
