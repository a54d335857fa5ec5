// Where corvella-convert puts a page: standard output, paths that are not files, and what an
// interruption leaves behind.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/process.h"
#include "support/reference_page.h"

namespace corvella::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Entries = std::set<std::string>;

const std::string OldPage = "<HTML>an earlier page that must survive</HTML>\r\n";

TEST(OutputOption, DashWritesThePageToStandardOutputAndNoFile) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", SampleQuizText());

    const ProcessResult run = RunConverter({"--output", "-", "quiz.txt"}, folder.path());

    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(run.out == ReferencePage(SampleQuizText(), "QUIZ"));
    EXPECT_EQ(run.err, "quiz.txt -> standard output: 2 questions\n");
    EXPECT_EQ(FolderEntries(folder.path()), (Entries{"quiz.txt"}));
}

TEST(OutputOption, StandardOutputThatTakesNothingMoreIsAFailure) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", SampleQuizText());

    const ProcessResult run = RunConverter({"--output=-", "quiz.txt"}, folder.path(), "/dev/full");

    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err,
              "quiz.txt: error: The page could not be written to standard output: No space left "
              "on device.\n");
}

TEST(OutputOption, AReaderThatGoesAwayIsAFailure) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", SampleQuizText());
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ::close(pipeEnds[0]);
    const std::string writeEnd = "/proc/self/fd/" + std::to_string(pipeEnds[1]);

    const ProcessResult run = RunConverter({"--output=-", "quiz.txt"}, folder.path(), writeEnd);
    ::close(pipeEnds[1]);

    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_THAT(run.err, HasSubstr("standard output: Broken pipe."));
}

// Standard output opened on the quiz itself (`1<>quiz.txt`), under any of its names, would
// overwrite the quiz with its own page: refused, as cat refuses, and the quiz kept.
TEST(OutputOption, StandardOutputOnTheQuizItselfIsRefused) {
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        const char* standardOutput;  // in the folder
        const char* says;
    } cases[] = {
        {"the quiz",
         {"--output", "-", "quiz.txt"},
         "quiz.txt",
         "quiz.txt: error: standard output is the quiz file itself, which its page would "
         "overwrite; nothing was written\n"},
        {"a hard link to it",
         {"--output", "-", "quiz.txt"},
         "link.txt",
         "quiz.txt: error: standard output is the quiz file itself, which its page would "
         "overwrite; nothing was written\n"},
        {"an Aiken file's export",
         {"--from", "aiken", "--to", "gift", "--output=-", "quiz.txt"},
         "quiz.txt",
         "quiz.txt: error: standard output is the Aiken file itself, which its GIFT file would "
         "overwrite; nothing was written\n"},
    };
    const std::string aiken = "Which?\r\nA. one\r\nB. two\r\nANSWER: A\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder folder;
        const bool isAiken = c.arguments.front() == "--from";
        const std::string quiz = isAiken ? aiken : SampleQuizText();
        WriteBytes(folder / "quiz.txt", quiz);
        fs::create_hard_link(folder / "quiz.txt", folder / "link.txt");

        const ProcessResult run =
            RunConverter(c.arguments, folder.path(), folder / c.standardOutput);

        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.err, c.says);
        EXPECT_EQ(ReadBytes(folder / "quiz.txt"), quiz);
        EXPECT_EQ(FolderEntries(folder.path()), (Entries{"link.txt", "quiz.txt"}));
    }
}

// A zip package is no text: sent to a terminal it is refused with a word instead of printed.
TEST(OutputOption, AZipPackageToATerminalIsRefused) {
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0) GTEST_SKIP() << "no pseudo-terminal here: " << std::strerror(errno);
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    const std::string terminalPath = ::ptsname(terminal);
    const struct {
        const char* format;
        const char* kind;
    } cases[] = {{"qti", "QTI 1.2 package"}, {"qti21", "QTI 2.1 package"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        TemporaryFolder folder;
        WriteBytes(folder / "quiz.txt", SampleQuizText());

        const ProcessResult run = RunConverter({"--to", c.format, "--output", "-", "quiz.txt"},
                                               folder.path(), terminalPath);

        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.err, std::string("quiz.txt: error: its ") + c.kind +
                               " is a zip file, not text for a terminal; nothing was written "
                               "(send standard output to a file or a pipe)\n");
        EXPECT_EQ(FolderEntries(folder.path()), (Entries{"quiz.txt"}));
    }
    ::close(terminal);
}

// Paths that are not files are refused, and the run does not wait on a FIFO that nobody reads.
struct NotAFileCase {
    const char* name;
    const char* path;  // relative to the working folder; "fifo" is made there
    const char* says;
};

void PrintTo(const NotAFileCase& c, std::ostream* out) { *out << c.name; }

class OutputNotAFile : public testing::TestWithParam<NotAFileCase> {};

TEST_P(OutputNotAFile, IsRefusedWithAClearMessage) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", SampleQuizText());
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);

    const ProcessResult run =
        RunConverter({"--output", GetParam().path, "quiz.txt"}, folder.path());

    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, std::string("quiz.txt: error: The page \"") + GetParam().path + "\" " +
                           GetParam().says + " Nothing was changed.\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(FolderEntries(folder.path()), (Entries{"fifo", "quiz.txt"}));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, OutputNotAFile,
    testing::Values(NotAFileCase{"device", "/dev/null", "is a device, not a file."},
                    NotAFileCase{"fifo", "fifo", "is a FIFO (a named pipe), not a file."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PageName, AsLongAsTheFileSystemAllowsConverts) {
    TemporaryFolder folder;
    const std::string base(240, 'q');
    WriteBytes(folder / (base + ".txt"), SampleQuizText());

    const ProcessResult run = RunConverter({base + ".txt"}, folder.path());

    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(ReadBytes(folder / (base + ".html")) ==
                ReferencePage(SampleQuizText(), std::string(240, 'Q')));
    EXPECT_EQ(FolderEntries(folder.path()), (Entries{base + ".html", base + ".txt"}));
}

// A full quiz whose every line is 10 kB: a page of about 100 MB, long enough to be caught in
// the middle of its write.
std::string LargeQuiz() {
    const std::string line(10000, 'w');
    std::string text;
    for (int q = 0; q < 1000; ++q) {
        text += line + "\r\n9 1\r\n";
        for (int a = 0; a < 9; ++a) text += line + "\r\n";
    }
    return text;
}

// True once `pid` holds a file open in `folder` that has no name there (its page being
// written); false when the process ended first.
bool WaitForUnnamedFile(pid_t pid, const fs::path& folder) {
    const fs::path descriptors = "/proc/" + std::to_string(pid) + "/fd";
    const std::string prefix = folder.string() + "/";
    for (;;) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(descriptors, error)) {
            const std::string target = fs::read_symlink(entry.path(), error).string();
            if (target.rfind(prefix, 0) == 0 && target.find("(deleted)") != std::string::npos) {
                return true;
            }
        }
        if (error && !fs::exists(descriptors)) return false;
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return false;
        ::usleep(200);
    }
}

TEST(Interruption, KilledInTheMiddleOfAWriteLeavesOnlyTheQuizAndTheOldPage) {
    TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", LargeQuiz());
    WriteBytes(folder / "quiz.html", OldPage);

    const pid_t pid = StartConverter({"quiz.txt"}, folder.path());
    const bool caught = WaitForUnnamedFile(pid, folder.path());
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);

    ASSERT_TRUE(caught) << "the conversion ended before its page was being written";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(ReadBytes(folder / "quiz.html"), OldPage);
    EXPECT_EQ(FolderEntries(folder.path()), (Entries{"quiz.html", "quiz.txt"}));
}

// Runs corvella-convert on quiz.txt in `folder` under strace with `options`, and returns the
// shell's status. LeakSanitizer cannot work under ptrace, so a sanitized build runs without it.
int ConvertUnderStrace(const std::string& options, const fs::path& folder) {
    const std::string command =
        "cd '" + folder.string() +
        "' && ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" strace " + options +
        " " CORVELLA_CONVERT_PATH " quiz.txt >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs corvella-convert under strace, which kills it with SIGKILL as it enters one of
// `syscalls`. Returns the shell's status: 137 for the kill.
int ConvertKilledAt(const std::string& syscalls, const fs::path& folder) {
    return ConvertUnderStrace("-o /dev/null -e inject=" + syscalls + ":signal=SIGKILL", folder);
}

// Why strace cannot kill a process here, or empty when it can.
std::string WhyStraceCannotRun() {
    if (std::system("command -v strace >/dev/null 2>&1") != 0) return "strace is not installed";
    if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0) {
        return "strace cannot trace a process here (ptrace is refused)";
    }
    return {};
}

// The gap between naming the new page and renaming it over the old one: a kill there leaves
// the complete page under its hidden name, which the next conversion removes; a kill before
// the name is given leaves nothing.
TEST(Interruption, KilledBetweenNamingAndRenamingTheNextConversionCleansUp) {
    if (const std::string why = WhyStraceCannotRun(); !why.empty()) GTEST_SKIP() << why;
    const struct {
        const char* syscalls;
        bool leavesTheNewPage;
    } cases[] = {{"?renameat,?renameat2", true}, {"linkat", false}};
    const std::string newPage = ReferencePage(SampleQuizText(), "QUIZ");

    for (const auto& c : cases) {
        SCOPED_TRACE(c.syscalls);
        TemporaryFolder folder;
        WriteBytes(folder / "quiz.txt", SampleQuizText());
        WriteBytes(folder / "quiz.html", OldPage);

        ASSERT_EQ(ConvertKilledAt(c.syscalls, folder.path()), 128 + SIGKILL);

        EXPECT_EQ(ReadBytes(folder / "quiz.html"), OldPage);
        Entries left = FolderEntries(folder.path());
        left.erase("quiz.html");
        left.erase("quiz.txt");
        std::string liveRun;
        int liveRunFd = -1;
        if (c.leavesTheNewPage) {
            ASSERT_EQ(left.size(), 1u);
            const std::string leftName = *left.begin();
            EXPECT_TRUE(ReadBytes(folder / leftName) == newPage) << leftName;
            // The same name with the id of a live process (this test's), locked as a run still
            // writing holds its file.
            const auto pidEnd = leftName.rfind('-');
            const auto pidStart = leftName.rfind('-', pidEnd - 1) + 1;
            liveRun = leftName.substr(0, pidStart) + std::to_string(::getpid()) +
                      leftName.substr(pidEnd);
            WriteBytes(folder / liveRun, "a live run's page, half written");
            liveRunFd = ::open((folder / liveRun).c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(::flock(liveRunFd, LOCK_EX | LOCK_NB), 0);
        } else {
            EXPECT_EQ(left, Entries{});
        }

        const ProcessResult run = RunConverter({"quiz.txt"}, folder.path());

        ASSERT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_TRUE(ReadBytes(folder / "quiz.html") == newPage);
        Entries expected{"quiz.html", "quiz.txt"};
        if (!liveRun.empty()) expected.insert(liveRun);
        EXPECT_EQ(FolderEntries(folder.path()), expected);
        if (liveRunFd >= 0) ::close(liveRunFd);
    }
}

// The new page is given its name and renamed over the old one by two calls in a row, with no
// other call (such as the close that once came between) to widen the gap.
TEST(Interruption, TheNewPageIsRenamedRightAfterItIsNamed) {
    if (const std::string why = WhyStraceCannotRun(); !why.empty()) GTEST_SKIP() << why;
    TemporaryFolder folder;
    TemporaryFolder traceFolder;
    WriteBytes(folder / "quiz.txt", SampleQuizText());
    WriteBytes(folder / "quiz.html", OldPage);
    ASSERT_EQ(ConvertUnderStrace("-o '" + (traceFolder / "trace") + "'", folder.path()), 0);

    const std::vector<std::string> calls = SplitLfLines(ReadBytes(traceFolder / "trace"));
    const auto link = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
        return call.rfind("linkat(", 0) == 0;
    });
    ASSERT_NE(link, calls.end()) << "the page was written without an unnamed file";
    ASSERT_NE(link + 1, calls.end());
    EXPECT_THAT(*(link + 1), ::testing::MatchesRegex("renameat2?\\(.*\"quiz.html\".*= 0"));
}

}  // namespace
}  // namespace corvella::test
