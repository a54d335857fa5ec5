#pragma once

#include <sys/types.h>

#include <set>
#include <string>
#include <tuple>

namespace corvella {

// The folders whose leftover temporary files one run has already removed. A run that writes
// many files into one folder, such as a batch, keeps one of these so that it lists each folder
// only once; a folder is known by its device, inode and the path it was reached by.
class SweptFolders {
public:
    // True the first time `folderFd` is offered, false ever after.
    bool firstVisit(int folderFd, const std::string& folderPath);

private:
    std::set<std::tuple<dev_t, ino_t, std::string>> swept_;
};

}  // namespace corvella
