#pragma once

#include <string>
#include <vector>

namespace corvella::bench {

// How a program run as a child went: whether it ended with status 0, its wall time and its
// largest resident size.
struct ChildRun {
    bool succeeded = false;
    int status = 0;  // as wait4 gives it; -1 when the child could not be started
    double seconds = 0;
    long peakBytes = 0;
};

// Runs `command` (the program's path, then its arguments) in `folder`, or here when it is
// empty, with its standard output and error thrown away.
ChildRun RunChild(const std::vector<std::string>& command, const std::string& folder = {});

// The command as one line, for a message that it failed.
std::string CommandLine(const std::vector<std::string>& command);

}  // namespace corvella::bench
