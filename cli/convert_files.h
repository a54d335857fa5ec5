#pragma once

#include <ostream>

#include "cli/command_line.h"

namespace corvella {

// Converts every file of `commandLine`, each attempted even when an earlier one failed. Prints
// one line per page written to `out`, and warnings and errors, each naming its file, to `err`.
// Returns the exit status: 0 when every file was converted, 1 otherwise.
int ConvertFiles(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

}  // namespace corvella
