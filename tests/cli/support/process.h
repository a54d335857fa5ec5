#pragma once

#include <sys/types.h>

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

// Starts corvella-convert as RunConverter does, with its outputs thrown away, and returns at
// once with its process id; the caller waits for it.
pid_t StartConverter(const std::vector<std::string>& arguments, const std::string& workingFolder);

}  // namespace corvella::test
