#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace corvella::robustness {

// Writes `count` copies of `piece` to `out` in large blocks, so that writing 100 MB stays fast.
void WriteRepeated(std::ostream& out, const std::string& piece, std::size_t count);

// Creates the file at `path` and lets `write` fill it; throws when it cannot be written in full.
void WriteFile(const std::filesystem::path& path, const std::function<void(std::ostream&)>& write);

// How many CR LF pairs `text` holds, and whether it holds a CR that no LF follows.
struct LineEnds {
    long crLf = 0;
    bool loneCr = false;
};
LineEnds CountLineEnds(const std::string& text);

// CPU seconds this thread has used so far. Unlike wall-clock time it hardly changes when other
// tests share the machine, so two measurements of one run compare well.
double ThreadCpuSeconds();

// Bytes this process has read from files so far (the kernel's count of read() calls).
long long BytesReadByProcess();

}  // namespace corvella::robustness
