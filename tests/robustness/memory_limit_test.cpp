// A conversion that runs out of memory fails like any other: under a sweep of address-space
// limits, each run either writes the complete page (or QTI package) or fails with a reason and
// leaves the old one byte for byte, never anything between, never an uncaught exception.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

#include "cli/check_files.h"
#include "quiz/convert.h"
#include "quiz/io/output_writer.h"
#include "quiz/io/zip/zip_stream.h"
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

ConversionRequest Request(const fixtures::TemporaryFolder& folder, Format format,
                          const std::string& output) {
    ConversionRequest request{folder / "quiz.txt",
                              folder / output,
                              "QUIZ",
                              "FFFFFF",
                              "000000",
                              AnswerLabelsFor(AnswerLabelStyle::Letters)};
    request.output = &RowOf(format);
    return request;
}

long AddressSpaceBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    statm >> pages;
    return pages * ::sysconf(_SC_PAGESIZE);
}

// One conversion of the folder's quiz.txt: 0 when its output was written, 1 when it failed
// with a reason, 11 otherwise.
using Conversion = std::function<int(const fixtures::TemporaryFolder&)>;

// Converts quiz.txt into `output` in `format`.
Conversion ConvertTo(Format format, const std::string& output) {
    return [format, output](const fixtures::TemporaryFolder& folder) {
        std::unique_ptr<QuizDocument> doc(new (std::nothrow) QuizDocument);
        if (!doc) return 1;  // too little memory to start: a failure before anything was touched
        const ConversionOutcome outcome = ConvertQuiz(Request(folder, format, output), *doc, {});
        if (outcome.kind == ConversionOutcome::Kind::Converted) return 0;
        return outcome.kind == ConversionOutcome::Kind::Failed && !outcome.reason.empty() ? 1 : 11;
    };
}

// In a child process: limits the address space to what it uses now plus `headroom` bytes, if
// given, and converts; exits with what the conversion returns, or 12 when an exception escaped
// it (the child must never return into the test).
[[noreturn]] void ConvertUnderLimit(const fixtures::TemporaryFolder& folder, const long* headroom,
                                    const Conversion& convert) {
    try {
        if (headroom != nullptr) {
            const rlim_t limit = static_cast<rlim_t>(AddressSpaceBytes() + *headroom);
            const rlimit lowered{limit, limit};
            if (::setrlimit(RLIMIT_AS, &lowered) != 0) ::_exit(10);
        }
        ::_exit(convert(folder));
    } catch (...) {
        ::_exit(12);
    }
}

// Converts in a child process, so that this process's memory is not shaped by the conversions:
// memory a conversion frees here would let the next child convert without any new address
// space. Returns the child's wait status.
int ConvertInChild(const fixtures::TemporaryFolder& folder, const long* headroom,
                   const Conversion& convert) {
    const pid_t child = ::fork();
    if (child == 0) ConvertUnderLimit(folder, headroom, convert);
    int status = -1;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return status;
}

// Sweeps the headroom from nothing to 12 MB: every run writes `output` in `format` whole or
// leaves the old one, and the sweep crosses the line between the two.
void ExpectWholeOrNothing(const FormatRow& row) {
    SCOPED_TRACE(std::string(row.fileKind));
    const std::string output = "quiz" + std::string(row.extension);
    const Conversion convert = ConvertTo(row.format, output);
    fixtures::TemporaryFolder folder;
    const std::string quiz = QuizText();
    WriteBytes(folder / "quiz.txt", quiz);
    const int unlimited = ConvertInChild(folder, nullptr, convert);
    ASSERT_TRUE(WIFEXITED(unlimited) && WEXITSTATUS(unlimited) == 0) << unlimited;
    const std::string expected = ReadBytes(folder / output);

    int written = 0;
    int failed = 0;
    for (long headroom = 0; headroom <= (12L << 20); headroom += 256L << 10) {
        SCOPED_TRACE("headroom " + std::to_string(headroom));
        WriteBytes(folder / output, OldPage);
        const int status = ConvertInChild(folder, &headroom, convert);

        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        ASSERT_TRUE(WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1) << WEXITSTATUS(status);
        if (WEXITSTATUS(status) == 0) {
            ++written;
            EXPECT_TRUE(ReadBytes(folder / output) == expected) << "a partial output";
        } else {
            ++failed;
            EXPECT_EQ(ReadBytes(folder / output), OldPage);
        }
        EXPECT_EQ(FolderEntries(folder.path()), (std::set<std::string>{output, "quiz.txt"}));
        EXPECT_EQ(ReadBytes(folder / "quiz.txt"), quiz);
    }
    // The sweep is only a test if it crosses the line between the two outcomes.
    EXPECT_GT(written, 0);
    EXPECT_GT(failed, 0);
}

TEST(MemoryLimit, EachRunWritesTheWholePageOrLeavesTheOldOne) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit here allows";
#endif
    ExpectWholeOrNothing(DefaultOutput());
}

// The packages go through libxml2's parser and minizip's zip writer, both of which call
// back into Corvella: running out of memory inside them must still end as a failure.
TEST(MemoryLimit, EachRunWritesTheWholeQtiPackageOrLeavesTheOldOne) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit here allows";
#endif
    for (const FormatRow& row : FormatTable()) {
        const std::string_view ending = row.extension;
        if (ending.size() >= 4 && ending.substr(ending.size() - 4) == ".zip") {
            ExpectWholeOrNothing(row);
        }
    }
}

// --check reads the whole quiz as a conversion does. Under the same sweep every run prints the
// whole report and ends with 0, or says that memory ran short and ends with 1; never an uncaught
// std::bad_alloc and an abort.
TEST(MemoryLimit, EachCheckReportsWholeOrSaysThereIsNotEnoughMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit here allows";
#endif
    fixtures::TemporaryFolder folder;
    WriteBytes(folder / "quiz.txt", QuizText());
    // The report goes to a file once the check has returned and its memory is free again.
    const Conversion check = [](const fixtures::TemporaryFolder& in) {
        std::ostringstream report;
        const int status = CheckFiles({in / "quiz.txt"}, LineEnds::CrLfOrCr, report);
        std::ofstream(in / "report.txt", std::ios::binary) << report.str();
        return status;
    };
    const int unlimited = ConvertInChild(folder, nullptr, check);
    ASSERT_TRUE(WIFEXITED(unlimited) && WEXITSTATUS(unlimited) == 0) << unlimited;
    const std::string whole = ReadBytes(folder / "report.txt");
    const std::string quiz = folder / "quiz.txt";
    const std::string noMemory =
        quiz + ": error: There is not enough memory to check the quiz file \"" + quiz + "\".\n";

    int reported = 0;
    int failed = 0;
    for (long headroom = 0; headroom <= (12L << 20); headroom += 256L << 10) {
        SCOPED_TRACE("headroom " + std::to_string(headroom));
        const int status = ConvertInChild(folder, &headroom, check);

        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        ASSERT_TRUE(WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1) << WEXITSTATUS(status);
        const bool wasReported = WEXITSTATUS(status) == 0;
        (wasReported ? reported : failed) += 1;
        EXPECT_EQ(ReadBytes(folder / "report.txt"), wasReported ? whole : noMemory);
    }
    EXPECT_GT(reported, 0);
    EXPECT_GT(failed, 0);
}

// Where the address space leaves no room for a thread's stack, a zip stream asked for four
// threads deflates inline and writes the package whole, in the bytes of one asked for none
// (which the zip stream's own tests hold to the bytes written on threads). This process starts
// no thread itself: the C library keeps a finished thread's stack for the next, and the child
// would inherit it.
TEST(MemoryLimit, AZipStreamWithNoRoomForThreadsDeflatesInlineToTheSameBytes) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit here allows";
#endif
    const auto writePackage = [](OutputWriter& out, unsigned threads) {
        ZipStream zip(out, threads);
        zip.startFile("imsmanifest.xml");
        zip << "<manifest/>\r\n";
        zip.startFile("items.xml");
        for (int item = 0; item < 20000; ++item) zip << "<item ident=\"q" << item << "\"/>\r\n";
        zip.finish();
    };
    std::string inline_;
    {
        OutputWriter out(inline_);
        writePackage(out, 0);
    }
    fixtures::TemporaryFolder folder;
    const Conversion zipUnderLimit = [&writePackage](const fixtures::TemporaryFolder& in) {
        try {
            std::thread([] {}).join();
            return 3;  // the limit left room for a thread, and this tests nothing
        } catch (const std::system_error&) {
        }
        const int fd = ::open((in / "package.zip").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) return 4;
        OutputWriter out(fd);
        writePackage(out, 4);
        const bool written = out.flush();
        ::close(fd);
        return written ? 0 : 1;
    };
    const long headroom = 6L << 20;
    const int status = ConvertInChild(folder, &headroom, zipUnderLimit);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(ReadBytes(folder / "package.zip") == inline_);
}

}  // namespace
}  // namespace corvella
