#include "quiz/io/swept_folders.h"

#include <sys/stat.h>

namespace corvella {

bool SweptFolders::firstVisit(int folderFd, const std::string& folderPath) {
    struct stat status {};
    // A folder that cannot be looked at is not swept: the sweep would fail the same way.
    if (::fstat(folderFd, &status) != 0) return false;
    return swept_.emplace(status.st_dev, status.st_ino, folderPath).second;
}

}  // namespace corvella
