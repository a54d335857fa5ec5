#pragma once

#include <string>
#include <vector>

namespace corvella::test {

struct ProcessResult {
    int exitStatus = -1;  // -1 when the process did not exit normally
    std::string out;
    std::string err;
};

// Runs the built corvella-convert with `arguments` in the folder `workingFolder`, with no
// standard input, and collects what it prints. With `standardOutput`, the standard output goes
// to that file instead and `out` stays empty.
ProcessResult RunConverter(const std::vector<std::string>& arguments,
                           const std::string& workingFolder,
                           const std::string& standardOutput = {});

}  // namespace corvella::test
