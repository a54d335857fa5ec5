#include "quiz/io/file_replace.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "quiz/io/interrupt_cleanup.h"
#include "quiz/io/swept_folders.h"
#include "quiz/io/temporary_lock.h"
#include "quiz/io/temporary_names.h"
#include "tests/support/files.h"

namespace corvella {

// Found by argument lookup, so test names and failures show the kind instead of its bytes.
void PrintTo(TemporaryFile kind, std::ostream* out) {
    *out << (kind == TemporaryFile::Named ? "named" : "unnamed");
}

namespace {

namespace fs = std::filesystem;
using fixtures::FolderEntries;
using fixtures::ReadBytes;
using fixtures::WriteBytes;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using Entries = std::set<std::string>;

const std::string OldContent = "the old file, which must survive\r\n";
const std::string NewContent = "the new file\r\n";

WriteContents Writes(const std::string& bytes) {
    return [bytes](OutputWriter& out) { out << bytes; };
}

mode_t ModeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

class UmaskScope {
public:
    explicit UmaskScope(mode_t mask) : previous_(::umask(mask)) {}
    ~UmaskScope() { ::umask(previous_); }

private:
    mode_t previous_;
};

// The same promises hold whichever way the new file is made.
class ReplaceFileTest : public ::testing::TestWithParam<TemporaryFile> {
protected:
    std::optional<Finding> Replace(const std::string& path, const WriteContents& write) {
        return ReplaceFile(path, "page", write, GetParam());
    }
    fixtures::TemporaryFolder folder;
};

TEST_P(ReplaceFileTest, ANewFileGetsTheUsualModeForTheUmask) {
    const UmaskScope umask(027);

    const std::optional<Finding> result = Replace(folder / "page.html", Writes(NewContent));

    ASSERT_FALSE(result) << result->reason;
    EXPECT_EQ(ReadBytes(folder / "page.html"), NewContent);
    EXPECT_EQ(ModeOf(folder / "page.html"), 0640u);
    EXPECT_EQ(FolderEntries(folder.path()), (Entries{"page.html"}));
}

TEST_P(ReplaceFileTest, AnExistingFileKeepsItsPermissionBits) {
    const UmaskScope umask(027);
    for (mode_t mode : {0640, 0600, 0644, 0666, 0604}) {
        SCOPED_TRACE(mode);
        WriteBytes(folder / "page.html", OldContent);
        ASSERT_EQ(::chmod((folder / "page.html").c_str(), mode), 0);

        const std::optional<Finding> result = Replace(folder / "page.html", Writes(NewContent));

        ASSERT_FALSE(result) << result->reason;
        EXPECT_EQ(ReadBytes(folder / "page.html"), NewContent);
        EXPECT_EQ(ModeOf(folder / "page.html"), mode);
        EXPECT_EQ(FolderEntries(folder.path()), (Entries{"page.html"}));
    }
}

TEST_P(ReplaceFileTest, WhileWritingOnlyANamedTemporaryFileShowsAndItsNameSaysWhose) {
    WriteBytes(folder / "page.html", OldContent);
    Entries during;

    const std::optional<Finding> result = Replace(folder / "page.html", [&](OutputWriter& out) {
        out << NewContent;
        during = FolderEntries(folder.path());
    });

    ASSERT_FALSE(result) << result->reason;
    during.erase("page.html");
    if (GetParam() == TemporaryFile::Named) {
        ASSERT_EQ(during.size(), 1u);
        EXPECT_THAT(*during.begin(), StartsWith(".cv-"));
        EXPECT_EQ(TemporaryFileOwner(*during.begin()), ::getpid()) << *during.begin();
        EXPECT_LE(during.begin()->size(), 60u) << "short beside a long page name";
    } else {
        EXPECT_TRUE(during.empty()) << *during.begin();
    }
    EXPECT_EQ(FolderEntries(folder.path()), (Entries{"page.html"}));
}

TEST_P(ReplaceFileTest, ANameAsLongAsTheFileSystemAllowsIsWritten) {
    const std::string name = std::string(240, 'n') + ".html";
    for (int round = 0; round < 2; ++round) {  // created, then replaced
        const std::optional<Finding> result = Replace(folder / name, Writes(NewContent));
        ASSERT_FALSE(result) << result->reason;
    }
    EXPECT_EQ(ReadBytes(folder / name), NewContent);
    EXPECT_EQ(FolderEntries(folder.path()), (Entries{name}));
}

// A writer that fails part-way: the old file stays byte for byte and nothing is left over.
struct WriteFailureCase {
    const char* name;
    std::function<void(OutputWriter&)> write;
    int error;
};

TEST_P(ReplaceFileTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
    const WriteFailureCase cases[] = {
        {"out_of_memory",
         [](OutputWriter& out) {
             out << std::string(200000, 'x');
             throw std::bad_alloc();
         },
         ENOMEM},
        {"file_size_limit", [](OutputWriter& out) { out << std::string(200000, 'x'); }, EFBIG},
    };
    for (const WriteFailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(folder / "page.html", OldContent);
        std::optional<Finding> result;
        {
            fixtures::FileSizeLimit limit(c.error == EFBIG ? 100000 : RLIM_INFINITY);
            result = Replace(folder / "page.html", c.write);
        }
        ASSERT_TRUE(result);
        EXPECT_THAT(result->reason,
                    HasSubstr("The page \"" + folder / "page.html" + "\" could not be written: " +
                              std::generic_category().message(c.error)));
        EXPECT_EQ(ReadBytes(folder / "page.html"), OldContent);
        EXPECT_EQ(FolderEntries(folder.path()), (Entries{"page.html"}));
    }
}

// A link at the path is followed, through a chain of links too: the file at its end is
// replaced in its own folder, and every link stays as it was.
TEST_P(ReplaceFileTest, ALinkIsFollowedAndStaysALink) {
    fs::create_directory(folder.path() / "published");
    fs::create_directory(folder.path() / "drafts");
    WriteBytes(folder / "published/page.html", OldContent);
    ASSERT_EQ(::chmod((folder / "published/page.html").c_str(), 0640), 0);
    fs::create_symlink("../published/page.html", folder.path() / "drafts/page.html");
    fs::create_symlink("drafts/page.html", folder.path() / "page.html");

    const std::optional<Finding> result = Replace(folder / "page.html", Writes(NewContent));

    ASSERT_FALSE(result) << result->reason;
    EXPECT_EQ(fs::read_symlink(folder.path() / "page.html"), "drafts/page.html");
    EXPECT_EQ(fs::read_symlink(folder.path() / "drafts/page.html"), "../published/page.html");
    EXPECT_EQ(ReadBytes(folder / "published/page.html"), NewContent);
    EXPECT_EQ(ModeOf(folder / "published/page.html"), 0640u);
    EXPECT_EQ(FolderEntries(folder.path() / "published"), (Entries{"page.html"}));
    EXPECT_EQ(FolderEntries(folder.path() / "drafts"), (Entries{"page.html"}));
    EXPECT_EQ(FolderEntries(folder.path()), (Entries{"drafts", "page.html", "published"}));
}

TEST_P(ReplaceFileTest, AnExistingFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can hand a file to another owner";
    WriteBytes(folder / "page.html", OldContent);
    ASSERT_EQ(::chown((folder / "page.html").c_str(), 4321, 4322), 0);

    const std::optional<Finding> result = Replace(folder / "page.html", Writes(NewContent));

    ASSERT_FALSE(result) << result->reason;
    struct stat status {};
    ASSERT_EQ(::stat((folder / "page.html").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 4322u);
}

// Signals that end a program: the named temporary file goes, the old file stays, and the
// process ends by the same signal.
TEST_P(ReplaceFileTest, AnInterruptedWriteLeavesNoTemporaryFile) {
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signalNumber));
        WriteBytes(folder / "page.html", OldContent);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RemoveTemporaryFileOnInterrupt();
            ReplaceFile(
                folder / "page.html", "page",
                [&](OutputWriter& out) {
                    out << std::string(300000, 'x');
                    out.flush();
                    (void)!::write(ready[1], "w", 1);
                    for (;;) ::pause();
                },
                GetParam());
            ::_exit(3);
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        if (GetParam() == TemporaryFile::Named) {
            EXPECT_EQ(FolderEntries(folder.path()).size(), 2u) << "the temporary file is there";
        }
        ::kill(child, signalNumber);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber) << status;
        EXPECT_EQ(ReadBytes(folder / "page.html"), OldContent);
        EXPECT_EQ(FolderEntries(folder.path()), (Entries{"page.html"}));
    }
}

// A named temporary file that SIGKILL left half written goes with the next replace in its folder.
TEST_P(ReplaceFileTest, APartialFileOfAKilledRunGoesWithTheNextReplace) {
    WriteBytes(folder / "page.html", OldContent);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ReplaceFile(
            folder / "page.html", "page",
            [&](OutputWriter& out) {
                out << std::string(300000, 'x');
                out.flush();
                (void)!::write(ready[1], "w", 1);
                for (;;) ::pause();
            },
            TemporaryFile::Named);
        ::_exit(3);
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    ASSERT_EQ(FolderEntries(folder.path()).size(), 2u) << "the killed run left its file";

    const std::optional<Finding> result = Replace(folder / "page.html", Writes(NewContent));

    ASSERT_FALSE(result) << result->reason;
    EXPECT_EQ(ReadBytes(folder / "page.html"), NewContent);
    EXPECT_EQ(FolderEntries(folder.path()), (Entries{"page.html"}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReplaceFileTest,
                         ::testing::Values(TemporaryFile::UnnamedWhereSupported,
                                           TemporaryFile::Named),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

// A process that has ended and been waited for: its id names no process.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Holds a lock on the file at `path` through an open file of its own, as a live run holds the
// lock on its temporary file.
class HeldLock {
public:
    explicit HeldLock(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        EXPECT_GE(fd_, 0) << path;
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0) << path;
    }
    ~HeldLock() { ::close(fd_); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    int fd_;
};

// Which names beside the target a replace removes: only this host's temporary files, matched
// exactly, whose lock no run holds. The process id in a name is no evidence: a run in another
// PID namespace may bear the id of a process that is gone here, and an ended run's id may be
// taken by a live process.
TEST(ReplaceFileLeftovers, OnlyThisHostsUnlockedTemporaryFilesGo) {
    const pid_t ended = EndedProcess();
    const std::string endedRun = TemporaryFileName(ended, 0x0123abcd);
    const std::string pidAndSerial = std::to_string(ended) + "-0123abcd";
    const std::string ownPrefix = endedRun.substr(0, endedRun.size() - pidAndSerial.size());
    const struct {
        const char* what;
        std::string name;
        bool locked;
        bool removed;
    } cases[] = {
        {"this host's file of an ended run", endedRun, false, true},
        {"a file whose process id a live process bears, unlocked", TemporaryFileName(1, 0x0123abcd),
         false, true},
        {"a live run's file", TemporaryFileName(::getpid(), 0x0123abcd), true, false},
        {"a live run of another PID namespace, its id gone here",
         TemporaryFileName(ended, 0x4567abcd), true, false},
        {"another host's", ownPrefix.substr(0, ownPrefix.size() - 1) + "x-" + pidAndSerial, false,
         false},
        {"a longer name", endedRun + ".html", false, false},
        {"capital hexadecimal digits", ownPrefix + std::to_string(ended) + "-0123ABCD", false,
         false},
        {"seven digits of serial", ownPrefix + std::to_string(ended) + "-0123abc", false, false},
        {"a process id with a leading zero", ownPrefix + "0" + pidAndSerial, false, false},
        {"no process id", ownPrefix + "-0123abcd", false, false},
        {"the old short name", ".cv0123abcd", false, false},
    };
    fixtures::TemporaryFolder folder;
    std::vector<std::unique_ptr<HeldLock>> locks;
    for (const auto& c : cases) {
        WriteBytes(folder / c.name, c.what);
        if (c.locked) locks.push_back(std::make_unique<HeldLock>(folder / c.name));
    }

    const std::optional<Finding> result =
        ReplaceFile(folder / "page.html", "page", Writes(NewContent));

    ASSERT_FALSE(result) << result->reason;
    const Entries after = FolderEntries(folder.path());
    for (const auto& c : cases) {
        EXPECT_EQ(after.count(c.name) == 0, c.removed) << c.what << ": " << c.name;
    }
}

// Only regular files are cleaned up: a FIFO, a folder or a link under a temporary file's name is
// not opened (opening a device can act on it) and stays, and the replace does not wait on it.
TEST(ReplaceFileLeftovers, WhatIsNoRegularFileStays) {
    const pid_t ended = EndedProcess();
    const std::string fifo = TemporaryFileName(ended, 0x00000001);
    const std::string folderName = TemporaryFileName(ended, 0x00000002);
    const std::string link = TemporaryFileName(ended, 0x00000003);
    fixtures::TemporaryFolder folder;
    ASSERT_EQ(::mkfifo((folder / fifo).c_str(), 0600), 0);
    ASSERT_EQ(::mkdir((folder / folderName).c_str(), 0700), 0);
    WriteBytes(folder / "other.txt", OldContent);
    ASSERT_EQ(::symlink("other.txt", (folder / link).c_str()), 0);

    const std::optional<Finding> result =
        ReplaceFile(folder / "page.html", "page", Writes(NewContent));

    ASSERT_FALSE(result) << result->reason;
    EXPECT_EQ(FolderEntries(folder.path()),
              (Entries{fifo, folderName, link, "other.txt", "page.html"}));
    EXPECT_EQ(ReadBytes(folder / "other.txt"), OldContent);
}

// A run that keeps the folders it has swept lists each folder once: a leftover that appears after
// its first replace there stays for its later replaces, while a replace of a run that keeps none,
// or of another run, still takes it. Another folder of the same run is swept on its own first
// replace.
TEST(ReplaceFileLeftovers, ARunThatKeepsItsSweptFoldersListsEachFolderOnce) {
    fixtures::TemporaryFolder folder;
    fixtures::TemporaryFolder otherFolder;
    const std::string leftover = TemporaryFileName(EndedProcess(), 0x0000abcd);
    SweptFolders run;
    const auto replaceIn = [](const fixtures::TemporaryFolder& where, SweptFolders* swept) {
        const std::optional<Finding> result =
            ReplaceFile(where / "page.html", "page", Writes(NewContent),
                        TemporaryFile::UnnamedWhereSupported, swept);
        EXPECT_FALSE(result) << result->reason;
    };

    replaceIn(folder, &run);
    WriteBytes(folder / leftover, OldContent);
    replaceIn(folder, &run);
    EXPECT_EQ(FolderEntries(folder.path()), (Entries{leftover, "page.html"}))
        << "a folder this run has swept is not listed again";

    WriteBytes(otherFolder / leftover, OldContent);
    replaceIn(otherFolder, &run);
    EXPECT_EQ(FolderEntries(otherFolder.path()), (Entries{"page.html"}))
        << "the run's first replace in another folder sweeps it";

    SweptFolders nextRun;
    replaceIn(folder, &nextRun);
    EXPECT_EQ(FolderEntries(folder.path()), (Entries{"page.html"})) << "a new run sweeps again";

    WriteBytes(folder / leftover, OldContent);
    replaceIn(folder, nullptr);
    EXPECT_EQ(FolderEntries(folder.path()), (Entries{"page.html"}))
        << "a replace that keeps no swept folders sweeps every time";
}

// A run writing a named temporary file holds its lock the whole time, so that no other run's
// clean-up can take the file from under it.
TEST(ReplaceFileLeftovers, ANamedTemporaryFileIsLockedWhileItIsWritten) {
    fixtures::TemporaryFolder folder;
    int lockedFromOutside = 0;
    const std::optional<Finding> result = ReplaceFile(
        folder / "page.html", "page",
        [&](OutputWriter& out) {
            out << NewContent;
            for (const std::string& name : FolderEntries(folder.path())) {
                const int fd = ::open((folder / name).c_str(), O_RDONLY | O_CLOEXEC);
                ASSERT_GE(fd, 0) << name;
                lockedFromOutside = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 1 : -errno;
                ::close(fd);
            }
        },
        TemporaryFile::Named);

    ASSERT_FALSE(result) << result->reason;
    EXPECT_EQ(lockedFromOutside, -EWOULDBLOCK) << "the lock was free, or there was no file";
}

// A clean-up may find a new temporary file in the moment between its creation and its lock;
// the writer then sees that the file is no longer its own and makes another.
TEST(TemporaryLock, ANewFileTakenByACleanUpIsNoLongerTheWritersOwn) {
    fixtures::TemporaryFolder folder;
    const int folderFd = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folderFd, 0);
    const struct {
        const char* what;
        bool cleanUpHoldsTheLock;
        bool cleanUpRemovedIt;
        TemporaryLock expected;
    } cases[] = {
        {"untouched", false, false, TemporaryLock::Held},
        {"locked by a clean-up about to remove it", true, false, TemporaryLock::NameLost},
        {"removed by a clean-up", false, true, TemporaryLock::NameLost},
    };
    for (const auto& c : cases) {
        const std::string name = TemporaryFileName(::getpid(), 0xabcdef01);
        const int fd = ::openat(folderFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0) << c.what;
        std::unique_ptr<HeldLock> cleanUp;
        if (c.cleanUpHoldsTheLock) cleanUp = std::make_unique<HeldLock>(folder / name);
        if (c.cleanUpRemovedIt) ::unlinkat(folderFd, name.c_str(), 0);

        EXPECT_EQ(LockTemporaryFile(fd, folderFd, name), c.expected) << c.what;

        cleanUp.reset();
        ::close(fd);
        ::unlinkat(folderFd, name.c_str(), 0);
    }
    ::close(folderFd);
}

// Host names as they stand in temporary names: plain ones as they are, any other cut short and
// told apart by a hash, so that two hosts sharing a folder never share a tag.
TEST(TemporaryNames, HostTagsAreSafeShortAndDistinct) {
    const std::string longest(32, 'h');
    const struct {
        std::string host;
        std::string tag;  // empty: any tag of the hashed form
    } cases[] = {
        {"vm", "vm"},
        {"build-07.example.org", "build-07.example.org"},
        {longest, longest},
        {longest + "h", ""},
        {longest + "i", ""},
        {"a_b", ""},
        {"a b", ""},
        {"a\x1b" "b", ""},
        {"", ""},
    };
    std::set<std::string> tags;
    for (const auto& c : cases) {
        const std::string tag = HostTag(c.host);
        SCOPED_TRACE(c.host + " -> " + tag);
        if (!c.tag.empty()) {
            EXPECT_EQ(tag, c.tag);
        } else {
            EXPECT_THAT(tag, ::testing::MatchesRegex("[A-Za-z0-9._-]{0,23}~[0-9a-f]{8}"));
        }
        EXPECT_LE(tag.size(), 32u);
        EXPECT_TRUE(tags.insert(tag).second) << "shared by two hosts";
    }
}

// Paths that are not replaced: what is there, and what the reason says after the path.
struct RefusalCase {
    const char* name;
    std::function<std::string(const fixtures::TemporaryFolder&)> prepare;  // returns the path
    const char* says;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class ReplaceFileRefusal : public ::testing::TestWithParam<RefusalCase> {};

std::string ReadOnlyFile(const fixtures::TemporaryFolder& folder, mode_t mode) {
    WriteBytes(folder / "page.html", OldContent);
    ::chmod((folder / "page.html").c_str(), mode);
    return folder / "page.html";
}

TEST_P(ReplaceFileRefusal, LeavesWhatIsThereAndSaysWhy) {
    fixtures::TemporaryFolder folder;
    const std::string path = GetParam().prepare(folder);
    struct stat before {};
    ASSERT_EQ(::lstat(path.c_str(), &before), 0);
    const Entries entries = FolderEntries(folder.path());

    const std::optional<Finding> result = ReplaceFile(path, "page", Writes(NewContent));

    ASSERT_TRUE(result);
    EXPECT_EQ(result->reason, "The page \"" + path + "\" " + GetParam().says);
    EXPECT_EQ(result->file, path);
    EXPECT_EQ(result->severity, Severity::Error);
    struct stat after {};
    ASSERT_EQ(::lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    if (S_ISREG(after.st_mode)) {
        EXPECT_EQ(ReadBytes(path), OldContent);
    }
    EXPECT_EQ(FolderEntries(folder.path()), entries);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ReplaceFileRefusal,
    ::testing::Values(
        RefusalCase{"read_only_for_all", [](const auto& f) { return ReadOnlyFile(f, 0444); },
                    "is read-only."},
        RefusalCase{"read_only_for_the_owner", [](const auto& f) { return ReadOnlyFile(f, 0400); },
                    "is read-only."},
        RefusalCase{"a_device", [](const auto&) { return std::string("/dev/null"); },
                    "is a device, not a file."},
        RefusalCase{"a_fifo",
                    [](const auto& f) {
                        ::mkfifo((f / "page.html").c_str(), 0644);
                        return f / "page.html";
                    },
                    "is a FIFO (a named pipe), not a file."},
        RefusalCase{"a_socket",
                    [](const auto& f) {
                        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                        sockaddr_un address{};
                        address.sun_family = AF_UNIX;
                        const std::string path = f / "page.html";
                        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
                        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
                        ::close(fd);
                        return path;
                    },
                    "is a socket, not a file."},
        RefusalCase{"a_folder",
                    [](const auto& f) {
                        fs::create_directory(f.path() / "page.html");
                        return f / "page.html";
                    },
                    "could not be written: a folder of that name is in the way."},
        RefusalCase{"a_link_to_nothing",
                    [](const auto& f) {
                        fs::create_symlink("gone/page.html", f.path() / "page.html");
                        return f / "page.html";
                    },
                    "is a link to \"gone/page.html\", which does not exist; it was not "
                    "replaced."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteToDescriptor, ABrokenPipeOrAFullDiskIsAFailure) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ::close(pipeEnds[0]);
    void (*previous)(int) = ::signal(SIGPIPE, SIG_IGN);
    const std::optional<Finding> broken =
        WriteToDescriptor(pipeEnds[1], "page", "standard output", Writes(NewContent));
    ::signal(SIGPIPE, previous);
    ::close(pipeEnds[1]);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->reason, "The page could not be written to standard output: " +
                                  std::generic_category().message(EPIPE) + ".");

    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    const std::optional<Finding> noSpace =
        WriteToDescriptor(full, "page", "standard output", Writes(NewContent));
    ::close(full);
    ASSERT_TRUE(noSpace);
    EXPECT_THAT(noSpace->reason, HasSubstr(std::generic_category().message(ENOSPC)));
}

}  // namespace
}  // namespace corvella
