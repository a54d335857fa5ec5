// ReplaceFile where the system refuses an unnamed file or a copy of a descriptor, as
// emscripten's memory file system does: openat(O_TMPFILE) fails with EINVAL, and
// fcntl(F_DUPFD_CLOEXEC) opens the path again with the flags the file was made with, which an
// exclusively created file refuses with EEXIST. The test is linked with --wrap=openat and
// --wrap=fcntl, so that these calls of the replace meet the errors chosen here on Linux.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <ostream>
#include <set>
#include <string>

#include "quiz/io/file_replace.h"
#include "tests/support/files.h"

namespace {

// The errors the wrapped calls give; 0 leaves the call to the system.
int unnamedFileError = 0;
int copyError = 0;
int unnamedFileRefusals = 0;
int copyRefusals = 0;

}  // namespace

extern "C" {
int __real_openat(int folder, const char* path, int flags, ...);
int __real_fcntl(int fd, int command, ...);

int __wrap_openat(int folder, const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    if ((flags & O_TMPFILE) == O_TMPFILE && unnamedFileError != 0) {
        ++unnamedFileRefusals;
        errno = unnamedFileError;
        return -1;
    }
    return __real_openat(folder, path, flags, mode);
}

int __wrap_fcntl(int fd, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    const long argument = va_arg(arguments, long);
    va_end(arguments);
    if (command == F_DUPFD_CLOEXEC && copyError != 0) {
        ++copyRefusals;
        errno = copyError;
        return -1;
    }
    return __real_fcntl(fd, command, argument);
}
}

namespace corvella {
namespace {

using fixtures::FolderEntries;
using fixtures::ReadBytes;
using fixtures::WriteBytes;

struct RefusalCase {
    const char* name;
    int unnamedFileError;
    int copyError;
    bool written;           // whether the replace still succeeds
    const char* reasonEnd;  // the end of its reason when it does not
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) { *out << refusal.name; }

class ReplaceFileFallback : public ::testing::TestWithParam<RefusalCase> {
protected:
    void TearDown() override {
        unnamedFileError = copyError = 0;
        unnamedFileRefusals = copyRefusals = 0;
    }
    fixtures::TemporaryFolder folder;
};

TEST_P(ReplaceFileFallback, ReplacesThroughANamedFileOrSaysWhyNot) {
    const RefusalCase& refusal = GetParam();
    const std::string target = folder / "page.html";
    WriteBytes(target, "the old page\r\n");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    unnamedFileError = refusal.unnamedFileError;
    copyError = refusal.copyError;

    const std::optional<Finding> result =
        ReplaceFile(target, "page", [](OutputWriter& out) { out << "the new page\r\n"; });

    // The refusals were met, so the replace took the way under test.
    EXPECT_EQ(unnamedFileRefusals, 1);
    EXPECT_EQ(copyRefusals, refusal.unnamedFileError == EACCES ? 0 : 1);
    EXPECT_EQ(!result, refusal.written) << result->reason;
    if (refusal.written) {
        EXPECT_EQ(ReadBytes(target), "the new page\r\n");
        struct stat status {};
        ASSERT_EQ(::stat(target.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0640u);
    } else {
        ASSERT_TRUE(result);
        EXPECT_EQ(result->reason,
                  "The page \"" + target + "\" could not be written: " + refusal.reasonEnd);
        EXPECT_EQ(ReadBytes(target), "the old page\r\n");
    }
    // No temporary file is left either way.
    EXPECT_EQ(FolderEntries(folder.path()), std::set<std::string>{"page.html"});
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, ReplaceFileFallback,
    ::testing::Values(RefusalCase{"MemoryFileSystem", EINVAL, EEXIST, true, ""},
                      RefusalCase{"FileSystemWithoutUnnamedFiles", EOPNOTSUPP, EEXIST, true, ""},
                      RefusalCase{"KernelWithoutUnnamedFiles", EISDIR, EEXIST, true, ""},
                      // Any other error of the open or the copy is the write's failure, as before.
                      RefusalCase{"UnnamedFileNotAllowed", EACCES, 0, false, "Permission denied."},
                      RefusalCase{"NoDescriptorLeft", EINVAL, EMFILE, false,
                                  "Too many open files."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvella
