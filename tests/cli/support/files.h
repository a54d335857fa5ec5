#pragma once

#include <set>
#include <string>

namespace corvella::test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

// The names of everything in `folder`, so a test sees any file left behind.
std::set<std::string> FolderEntries(const std::string& folder);

// The sample quiz: two questions with four and two answers, CR LF line ends.
std::string SampleQuizText();

}  // namespace corvella::test
