#include "tests/robustness/large_files.h"

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace corvella::robustness {

namespace fs = std::filesystem;

void WriteRepeated(std::ostream& out, const std::string& piece, std::size_t count) {
    if (piece.empty() || count == 0) return;
    constexpr std::size_t BlockBytes = 1 << 20;
    const std::size_t perBlock = std::max<std::size_t>(1, BlockBytes / piece.size());
    std::string block;
    for (std::size_t i = 0; i < std::min(perBlock, count); ++i) block += piece;
    for (std::size_t done = 0; done < count;) {
        const std::size_t now = std::min(perBlock, count - done);
        out.write(block.data(), static_cast<std::streamsize>(now * piece.size()));
        done += now;
    }
}

void WriteFile(const fs::path& path, const std::function<void(std::ostream&)>& write) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    write(out);
    out.close();
    if (!out) throw std::runtime_error("could not write the test input " + path.string());
}

LineEnds CountLineEnds(const std::string& text) {
    LineEnds ends;
    for (auto i = text.find('\r'); i != std::string::npos; i = text.find('\r', i + 1)) {
        if (i + 1 < text.size() && text[i + 1] == '\n') {
            ++ends.crLf;
        } else {
            ends.loneCr = true;
        }
    }
    return ends;
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

long long BytesReadByProcess() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") return value;
    }
    throw std::runtime_error("/proc/self/io has no rchar line");
}

}  // namespace corvella::robustness
