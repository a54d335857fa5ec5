#include "quiz/io/temporary_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace corvella {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `name` in `folderFd` is the very file open as `fd`.
bool NameStandsFor(int folderFd, const char* name, int fd) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 &&
           ::fstatat(folderFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(opened, named);
}

TemporaryLock Lock(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return TemporaryLock::Held;
    // EWOULDBLOCK: a clean-up holds it and is about to remove it.
    return errno == EWOULDBLOCK ? TemporaryLock::NameLost : TemporaryLock::Unsupported;
}

}  // namespace

TemporaryLock LockTemporaryFile(int fd, int folderFd, const std::string& name) {
    const TemporaryLock lock = Lock(fd);
    if (lock == TemporaryLock::Held && !NameStandsFor(folderFd, name.c_str(), fd)) {
        return TemporaryLock::NameLost;
    }
    return lock;
}

void LockUnnamedFile(int fd) { (void)::flock(fd, LOCK_EX | LOCK_NB); }

void RemoveFileIfUnlocked(int folderFd, const char* name) {
    // Only a regular file is opened at all: opening a device can act on it.
    struct stat named {};
    if (::fstatat(folderFd, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)) {
        return;
    }
    const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat status {};
    // Checked again under the lock: the name must still stand for the file that was locked.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && NameStandsFor(folderFd, name, fd)) {
        ::unlinkat(folderFd, name, 0);
    }
    ::close(fd);
}

}  // namespace corvella
