#include "bench/replace_baseline.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace corvella {

namespace {
constexpr std::size_t BlockSize = 1 << 16;
}

bool ReplaceBaseline(const std::string& input, const std::string& output, std::uint64_t outputBytes,
                     std::string& reason) {
    auto fail = [&](const std::string& what) {
        reason = what + ": " + std::strerror(errno);
        return false;
    };
    std::vector<char> block(BlockSize, 'x');

    const int in = ::open(input.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return fail(input);
    ssize_t got = 0;
    while ((got = ::read(in, block.data(), block.size())) > 0) {
    }
    ::close(in);
    if (got < 0) return fail(input);

    const std::filesystem::path target(output);
    std::string folder = target.parent_path().string();
    if (folder.empty()) folder = ".";
    const std::string temporary = folder + "/.baseline-" + std::to_string(::getpid());
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out < 0) return fail(temporary);
    for (std::uint64_t left = outputBytes; left > 0;) {
        const std::size_t size =
            left < block.size() ? static_cast<std::size_t>(left) : block.size();
        const ssize_t written = ::write(out, block.data(), size);
        if (written <= 0) {
            ::close(out);
            return fail(temporary);
        }
        left -= static_cast<std::uint64_t>(written);
    }
    if (::fsync(out) != 0 || ::close(out) != 0) return fail(temporary);
    if (::rename(temporary.c_str(), output.c_str()) != 0) return fail(output);
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

}  // namespace corvella
