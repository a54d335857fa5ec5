#include "quiz/io/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <new>
#include <optional>
#include <random>
#include <system_error>
#include <utility>

#include "quiz/io/interrupt_cleanup.h"
#include "quiz/io/quoted_text.h"
#include "quiz/io/swept_folders.h"
#include "quiz/io/system_reason.h"
#include "quiz/io/temporary_lock.h"
#include "quiz/io/temporary_names.h"

namespace corvella {

namespace {

class Reasons {
public:
    Reasons(std::string_view kind, const std::string& path)
        : path_(path), named_("The " + std::string(kind) + " " + QuotedText(path)) {}

    Finding couldNotWrite(const std::string& why) const {
        return failure(named_ + " could not be written: " + why + ".");
    }
    Finding couldNotWrite(int errorNumber) const {
        return couldNotWrite(SystemReason(errorNumber));
    }
    Finding refused(const std::string& what) const { return failure(named_ + " " + what); }

private:
    Finding failure(std::string sentence) const {
        return {0, std::move(sentence), Severity::Error, 0, 0, path_};
    }

    std::string path_;
    std::string named_;
};

// The file that a target path stands for: the path itself, or the file its links lead to.
struct Target {
    std::string path;
    bool exists = false;
    struct stat status {};
};

// Why a target must not be replaced; nothing when it may be.
using Refusal = std::optional<Finding>;

// Finds the file to replace, or the reason it must not be replaced.
Refusal ResolveTarget(const std::string& targetPath, const Reasons& reasons, Target& target) {
    target.path = targetPath;
    if (::lstat(targetPath.c_str(), &target.status) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return reasons.couldNotWrite(errno);
    }
    if (S_ISLNK(target.status.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(targetPath.c_str(), resolved) == nullptr) {
            if (errno != ENOENT) return reasons.couldNotWrite(errno);
            char linked[PATH_MAX];
            const ssize_t length = ::readlink(targetPath.c_str(), linked, sizeof linked - 1);
            linked[length < 0 ? 0 : length] = '\0';
            return reasons.refused("is a link to " + QuotedText(linked) +
                                   ", which does not exist; it was not replaced.");
        }
        target.path = resolved;
        if (::stat(resolved, &target.status) != 0) return reasons.couldNotWrite(errno);
    }
    target.exists = true;

    const mode_t mode = target.status.st_mode;
    if (S_ISDIR(mode)) return reasons.couldNotWrite("a folder of that name is in the way");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return reasons.refused("is a device, not a file.");
    if (S_ISFIFO(mode)) return reasons.refused("is a FIFO (a named pipe), not a file.");
    if (S_ISSOCK(mode)) return reasons.refused("is a socket, not a file.");
    if (!S_ISREG(mode)) return reasons.refused("is not a regular file.");
    if ((mode & 0222) == 0) return reasons.refused("is read-only.");
    return std::nullopt;
}

// The short hidden names one replace may give its new file, each saying which host and process
// made it (quiz/io/temporary_names.h) and ending in a serial of its own.
class HiddenNames {
public:
    HiddenNames() : serials_(std::random_device{}()) {}

    std::string next() {
        return TemporaryFileName(::getpid(), static_cast<std::uint32_t>(serials_()));
    }

private:
    std::mt19937 serials_;
};

// Removes the temporary files that killed runs of this host left in the folder: those whose lock
// can be taken (quiz/io/temporary_lock.h). Another live run's file, another host's and every
// other name stay. Once per folder of `swept`, where the caller keeps one.
void RemoveLeftTemporaryFiles(int folderFd, const std::string& folderPath, SweptFolders* swept) {
    if (swept != nullptr && !swept->firstVisit(folderFd, folderPath)) return;
    const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) return;
    DIR* const folder = ::fdopendir(listFd);
    if (folder == nullptr) {
        ::close(listFd);
        return;
    }
    while (const dirent* entry = ::readdir(folder)) {
        if (TemporaryFileOwner(entry->d_name) > 0) RemoveFileIfUnlocked(folderFd, entry->d_name);
    }
    ::closedir(folder);
}

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    void reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
private:
    int fd_;
};

// Whether the failed open of an unnamed file means the folder cannot hold one, so a named
// file is made instead: EISDIR from a kernel without O_TMPFILE, EOPNOTSUPP from a file system
// without it, EINVAL from emscripten's memory file system, which knows no O_TMPFILE.
bool UnnamedFilesUnsupported(int error) {
    return error == EISDIR || error == EOPNOTSUPP || error == EINVAL;
}

// Whether a descriptor could not be copied because the copy opens the file's path again with
// the flags it was created with, which a file created exclusively refuses (EEXIST), as
// emscripten's memory file system does. A close there reports no error of the write, so
// there is nothing left to check.
bool CopyRefusedForExclusiveFile(int error) { return error == EEXIST; }

// Closes a copy of `fd` and reports the close's own error, which can be the first sign of a
// failed write (as on NFS); the file itself stays open for the link that names it.
int CloseCopy(int fd) {
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return CopyRefusedForExclusiveFile(errno) ? 0 : errno;
    return ::close(copy) == 0 ? 0 : errno;
}

// A new file in the folder `folderFd`, unnamed where possible. `name` is left empty for an
// unnamed file and holds the short hidden name otherwise.
int CreateTemporaryFile(int folderFd, mode_t mode, TemporaryFile kind, HiddenNames& names,
                        std::string& name) {
    name.clear();
    if (kind == TemporaryFile::UnnamedWhereSupported) {
        const int fd = ::openat(folderFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0 || !UnnamedFilesUnsupported(errno)) return fd;
    }
    for (int attempt = 0; attempt < 10; ++attempt) {
        name = names.next();
        const int fd =
            ::openat(folderFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) return fd;
        if (fd >= 0 && LockTemporaryFile(fd, folderFd, name) != TemporaryLock::NameLost) return fd;
        if (fd >= 0) ::close(fd);  // another run's clean-up took it before it was locked
    }
    return -1;
}

// Gives the existing file's owner, group and permission bits to the new one. The owner and group
// are kept where the user may set them; the permission bits always.
int CopyOwnerAndMode(int fd, const struct stat& existing) {
    if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
        (void)::fchown(fd, static_cast<uid_t>(-1), existing.st_gid);
    }
    return ::fchmod(fd, existing.st_mode & 07777) == 0 ? 0 : errno;
}

// Writes everything, reporting the first failure as an errno value (0 for none).
int WriteAll(int fd, const WriteContents& write) {
    try {
        OutputWriter out(fd);
        write(out);
        out.flush();
        return out.error();
    } catch (const std::bad_alloc&) {
        return ENOMEM;
    }
}

// Gives the unnamed file `fd` a short hidden name in `folderFd`, kept in `name`. A name can
// only be given to a path that is free, so the rename over the target follows.
int LinkUnnamedFile(int fd, int folderFd, const std::string& folderPath, HiddenNames& names,
                    std::string& name, RemovedOnInterrupt& removal) {
    const std::string procPath = "/proc/self/fd/" + std::to_string(fd);
    LockUnnamedFile(fd);
    for (int attempt = 0; attempt < 10; ++attempt) {
        name = names.next();
        if (::linkat(AT_FDCWD, procPath.c_str(), folderFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            removal.remember(folderPath + "/" + name);
            return 0;
        }
        if (errno != EEXIST) break;
    }
    const int error = errno;
    name.clear();
    return error;
}

// The new file of one replace, in the target's folder: unnamed, or under its short hidden name
// until it is renamed over the target. Whatever fails, discard() leaves no trace of it.
class NewFile {
public:
    NewFile(int folderFd, std::string folder) : folderFd_(folderFd), folder_(std::move(folder)) {}

    // Creates the file, private where it will replace one: the existing file's bits are copied
    // to it before it gets a name. Returns 0 or an errno value, as every step does.
    int create(bool replacesAFile, TemporaryFile kind) {
        const InterruptsHeld held;
        file_.reset(
            CreateTemporaryFile(folderFd_, replacesAFile ? 0600 : 0666, kind, names_, name_));
        if (file_.get() < 0) return errno;
        if (!name_.empty()) removal_.remember(folder_ + "/" + name_);
        return 0;
    }

    // Writes the whole content, with the owner and bits of the file it replaces, if any, and
    // flushes it to disk.
    int fill(const Target& target, const WriteContents& write) {
        if (target.exists) {
            if (const int error = CopyOwnerAndMode(file_.get(), target.status); error != 0) {
                return error;
            }
        }
        if (const int error = WriteAll(file_.get(), write); error != 0) return error;
        if (::fsync(file_.get()) != 0) return errno;
        return CloseCopy(file_.get());
    }

    // Names the file, if it has no name yet, and renames it over `finalName`. The two follow each
    // other at once: a kill between them leaves the complete file under its hidden name, which a
    // later replace in this folder removes.
    int moveOver(const std::string& finalName) {
        const InterruptsHeld held;
        if (name_.empty()) {
            if (const int error =
                    LinkUnnamedFile(file_.get(), folderFd_, folder_, names_, name_, removal_);
                error != 0) {
                return error;
            }
        }
        if (::renameat(folderFd_, name_.c_str(), folderFd_, finalName.c_str()) != 0) return errno;
        removal_.forget();
        name_.clear();
        return 0;
    }

    // Removes the file's name after a failure; an unnamed file goes when it is closed.
    void discard() {
        if (name_.empty()) return;
        const InterruptsHeld held;
        ::unlinkat(folderFd_, name_.c_str(), 0);
        removal_.forget();
    }

private:
    int folderFd_;
    std::string folder_;
    Descriptor file_;
    HiddenNames names_;
    std::string name_;  // empty while the file is unnamed, and once it is in place
    // The file's path, which an interruption removes while the file has that name.
    RemovedOnInterrupt removal_;
};

}  // namespace

std::optional<Finding> ReplaceFile(const std::string& targetPath, std::string_view fileKind,
                                   const WriteContents& write, TemporaryFile temporary,
                                   SweptFolders* swept) {
    const Reasons reasons(fileKind, targetPath);
    Target target;
    if (const Refusal refused = ResolveTarget(targetPath, reasons, target)) return *refused;

    const std::filesystem::path resolvedPath(target.path);
    std::string folder = resolvedPath.parent_path().string();
    if (folder.empty()) folder = ".";
    Descriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.get() < 0) return reasons.couldNotWrite(errno);
    RemoveLeftTemporaryFiles(folderFd.get(), folder, swept);

    NewFile file(folderFd.get(), folder);
    if (const int error = file.create(target.exists, temporary); error != 0) {
        return reasons.couldNotWrite(error);
    }
    int error = file.fill(target, write);
    if (error == 0) error = file.moveOver(resolvedPath.filename().string());
    if (error != 0) {
        file.discard();
        return reasons.couldNotWrite(error);
    }
    // The page is complete and in place; a folder that cannot be synced (some file systems
    // refuse it) does not undo that.
    (void)::fsync(folderFd.get());
    return std::nullopt;
}

std::optional<Finding> WriteToDescriptor(int fd, std::string_view fileKind, std::string_view fdName,
                                         const WriteContents& write) {
    if (const int error = WriteAll(fd, write); error != 0) {
        return Finding{0, "The " + std::string(fileKind) + " could not be written to " +
                              std::string(fdName) + ": " + SystemReason(error) + "."};
    }
    return std::nullopt;
}

}  // namespace corvella
