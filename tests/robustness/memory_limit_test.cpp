// A conversion that runs out of memory fails like any other: under a sweep of address-space
// limits, each run either writes the complete page or fails with a reason and leaves the old
// page byte for byte, never anything between, never an uncaught exception.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "quiz/convert.h"
#include "quiz/formats/page_writer.h"
#include "quiz/io/output_writer.h"
#include "quiz/model/answer_labels.h"
#include "tests/support/files.h"

namespace corvella {
namespace {

using fixtures::FolderEntries;
using fixtures::ReadBytes;
using fixtures::WriteBytes;

const std::string OldPage = "<HTML>an earlier page that must survive</HTML>\r\n";

// Questions of 200 kB (longer than a read block) with short answers, and short questions with
// 50 kB answers: about 3 MB in, as much out.
std::string QuizText() {
    std::string text;
    for (int q = 0; q < 10; ++q) {
        text += std::string(200000, 'q') + "\r\n3 2\r\nyes\r\nno\r\nmaybe\r\n";
        text += "Short?\r\n2 1\r\n" + std::string(50000, 'a') + "\r\n" + std::string(50000, 'b') +
                "\r\n";
    }
    return text;
}

ConversionRequest Request(const fixtures::TemporaryFolder& folder) {
    return {folder / "quiz.txt",
            folder / "quiz.html",
            "QUIZ",
            "FFFFFF",
            "000000",
            AnswerLabelsFor(AnswerLabelStyle::Letters)};
}

long AddressSpaceBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    statm >> pages;
    return pages * ::sysconf(_SC_PAGESIZE);
}

[[noreturn]] void Convert(const fixtures::TemporaryFolder& folder, const long* headroom) {
    if (headroom != nullptr) {
        const rlim_t limit = static_cast<rlim_t>(AddressSpaceBytes() + *headroom);
        const rlimit lowered{limit, limit};
        if (::setrlimit(RLIMIT_AS, &lowered) != 0) ::_exit(10);
    }
    std::unique_ptr<QuizDocument> doc(new (std::nothrow) QuizDocument);
    if (!doc) ::_exit(1);  // too little memory to start: a failure before anything was touched
    const ConversionOutcome outcome = ConvertQuiz(Request(folder), *doc, {});
    if (outcome.kind == ConversionOutcome::Kind::Converted) ::_exit(0);
    ::_exit(outcome.kind == ConversionOutcome::Kind::Failed && !outcome.reason.empty() ? 1 : 11);
}

// In a child process: limits the address space to what it uses now plus `headroom` bytes, if
// given, and converts. Exits 0 when the page was written, 1 when the conversion failed with a
// reason, 12 when an exception escaped the conversion (the child must never return into the test).
[[noreturn]] void ConvertUnderLimit(const fixtures::TemporaryFolder& folder, const long* headroom) {
    try {
        Convert(folder, headroom);
    } catch (...) {
        ::_exit(12);
    }
}

// Converts in a child process, so that this process's memory is not shaped by the conversions:
// memory a conversion frees here would let the next child convert without any new address
// space. Returns the child's wait status.
int ConvertInChild(const fixtures::TemporaryFolder& folder, const long* headroom) {
    const pid_t child = ::fork();
    if (child == 0) ConvertUnderLimit(folder, headroom);
    int status = -1;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return status;
}

TEST(MemoryLimit, EachRunWritesTheWholePageOrLeavesTheOldOne) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit here allows";
#endif
    fixtures::TemporaryFolder folder;
    const std::string quiz = QuizText();
    WriteBytes(folder / "quiz.txt", quiz);
    const int unlimited = ConvertInChild(folder, nullptr);
    ASSERT_TRUE(WIFEXITED(unlimited) && WEXITSTATUS(unlimited) == 0) << unlimited;
    const std::string expectedPage = ReadBytes(folder / "quiz.html");

    int written = 0;
    int failed = 0;
    for (long headroom = 0; headroom <= (12L << 20); headroom += 256L << 10) {
        SCOPED_TRACE("headroom " + std::to_string(headroom));
        WriteBytes(folder / "quiz.html", OldPage);
        const int status = ConvertInChild(folder, &headroom);

        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        ASSERT_TRUE(WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1) << WEXITSTATUS(status);
        if (WEXITSTATUS(status) == 0) {
            ++written;
            EXPECT_TRUE(ReadBytes(folder / "quiz.html") == expectedPage) << "a partial page";
        } else {
            ++failed;
            EXPECT_EQ(ReadBytes(folder / "quiz.html"), OldPage);
        }
        EXPECT_EQ(FolderEntries(folder.path()), (std::set<std::string>{"quiz.html", "quiz.txt"}));
        EXPECT_EQ(ReadBytes(folder / "quiz.txt"), quiz);
    }
    // The sweep is only a test if it crosses the line between the two outcomes.
    EXPECT_GT(written, 0);
    EXPECT_GT(failed, 0);
}

}  // namespace
}  // namespace corvella
