#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace corvella::fixtures {

// A fresh, empty folder under the system's temporary folder, removed with its content at the end.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Makes `folder` the working directory for the scope and restores the previous one after, also
// when the folder has been removed in between.
class WorkingDirectoryScope {
public:
    explicit WorkingDirectoryScope(const std::filesystem::path& folder);
    ~WorkingDirectoryScope();
    WorkingDirectoryScope(const WorkingDirectoryScope&) = delete;
    WorkingDirectoryScope& operator=(const WorkingDirectoryScope&) = delete;

private:
    std::filesystem::path previous_;
};

// Lowers the largest file this process may write for the scope, so a write fails part-way as on
// a full disk, also for root. The signal that would end the process is ignored meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// Whole files as bytes, with no translation of line ends.
std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// The names of everything in `folder`, so a test sees any file left behind.
std::set<std::string> FolderEntries(const std::filesystem::path& folder);

// `lines` joined, each ended by CR LF, as every output writes its lines.
std::string CrLfLines(std::initializer_list<std::string_view> lines);

// Splits text whose every line ends in CR LF into its lines. A final piece without CR LF is
// returned as a last line, so a missing line end shows in a comparison.
std::vector<std::string> SplitCrLfLines(const std::string& bytes);

// The same for text whose lines end in LF, such as what a program prints.
std::vector<std::string> SplitLfLines(const std::string& bytes);

}  // namespace corvella::fixtures
