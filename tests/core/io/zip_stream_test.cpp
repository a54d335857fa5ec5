#include "quiz/io/zip/zip_stream.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "support/zip_entries.h"

namespace corvella {
namespace {

using fixtures::ReadZip;
using fixtures::ZipEntry;
using fixtures::ZipReading;

// An empty file, a short one, and one far beyond the stream's buffer, written partly in short
// pieces and partly as one piece larger than the buffer.
std::vector<ZipEntry> SampleFiles() {
    std::string large;
    for (int i = 0; large.size() < 300000; ++i) large += "line " + std::to_string(i) + "\r\n";
    return {{"imsmanifest.xml", "<manifest/>\r\n"}, {"empty.txt", ""}, {"folder/large.txt", large}};
}

void WriteFiles(OutputWriter& out, const std::vector<ZipEntry>& files) {
    ZipStream zip(out);
    for (const ZipEntry& file : files) {
        zip.startFile(file.name);
        const std::string_view content = file.content;
        const std::size_t shortPieces = std::min<std::size_t>(content.size(), 100000);
        for (std::size_t at = 0; at < shortPieces; at += 700) {
            zip << content.substr(at, std::min<std::size_t>(700, shortPieces - at));
        }
        zip << content.substr(shortPieces);
    }
    zip.finish();
}

std::string Zipped(const std::vector<ZipEntry>& files) {
    std::string bytes;
    OutputWriter out(bytes);
    WriteFiles(out, files);
    EXPECT_FALSE(out.failed());
    return bytes;
}

TEST(ZipStream, GivesBackEveryFileInOrderReadEitherWay) {
    const std::string bytes = Zipped(SampleFiles());
    EXPECT_THAT(ReadZip(bytes, ZipReading::ByDirectory), ::testing::ElementsAreArray(SampleFiles()));
    EXPECT_THAT(ReadZip(bytes, ZipReading::FrontToBack),
                ::testing::ElementsAreArray(SampleFiles()));
}

TEST(ZipStream, WritesDownAPipeTheBytesItWritesIntoAString) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::string received;
    std::thread reader([&] {
        char block[4096];
        ssize_t read = 0;
        while ((read = ::read(ends[0], block, sizeof block)) > 0) received.append(block, read);
    });
    {
        OutputWriter out(ends[1]);
        WriteFiles(out, SampleFiles());
        EXPECT_TRUE(out.flush());
    }
    ::close(ends[1]);
    reader.join();
    ::close(ends[0]);
    EXPECT_EQ(received, Zipped(SampleFiles()));
}

// Restores the time zone of the process when the test ends.
class TimeZoneScope {
public:
    explicit TimeZoneScope(const char* zone) {
        if (const char* saved = std::getenv("TZ")) saved_ = saved, hadZone_ = true;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~TimeZoneScope() {
        if (hadZone_) {
            ::setenv("TZ", saved_.c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::string saved_;
    bool hadZone_ = false;
};

TEST(ZipStream, WritesTheSameBytesInEveryTimeZone) {
    std::string utc, east, west;
    {
        TimeZoneScope zone("UTC");
        utc = Zipped(SampleFiles());
    }
    {
        TimeZoneScope zone("EAST-14");  // UTC+14, in POSIX form: no time zone files needed
        east = Zipped(SampleFiles());
    }
    {
        TimeZoneScope zone("WEST+11");  // UTC-11
        west = Zipped(SampleFiles());
    }
    EXPECT_EQ(east, utc);
    EXPECT_EQ(west, utc);
}

TEST(ZipStream, DatesEveryFileAtTheEarliestDosTimeAndPutsItsSizesAfterIt) {
    const std::string bytes = Zipped(SampleFiles());
    ASSERT_GT(bytes.size(), 30u);
    EXPECT_EQ(bytes.substr(0, 4), "PK\x03\x04");
    // General purpose flags: bit 3, sizes and checksum in a descriptor after the data.
    EXPECT_EQ(static_cast<unsigned char>(bytes[6]) & 0x08, 0x08);
    // Time 00:00:00 and date 1980-01-01 (year 0, month 1, day 1), little-endian.
    EXPECT_EQ(bytes.substr(10, 4), std::string("\x00\x00\x21\x00", 4));
}

// Every file's directory entry says it was made on Unix, so that readers give it mode 0644.
TEST(ZipStream, MarksEveryFileAsARegularFileOfMode0644) {
    const std::string bytes = Zipped(SampleFiles());
    std::size_t entries = 0;
    for (std::size_t at = bytes.find("PK\x01\x02"); at != std::string::npos;
         at = bytes.find("PK\x01\x02", at + 4), ++entries) {
        ASSERT_LE(at + 46, bytes.size());
        EXPECT_EQ(static_cast<unsigned char>(bytes[at + 5]), 3) << "made on Unix";
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
        EXPECT_EQ(byte(40) | byte(41) << 8, 0100644) << "regular file, rw-r--r--";
    }
    EXPECT_EQ(entries, SampleFiles().size());
}

// A stream dropped before finish(), as when a writer fails or throws, leaves no directory
// behind that would make the partial bytes look like a whole archive.
TEST(ZipStream, WritesNoDirectoryWhenDroppedUnfinished) {
    std::string bytes;
    {
        OutputWriter out(bytes);
        ZipStream zip(out);
        zip.startFile("first.txt");
        zip << "done";
        zip.startFile("second.txt");
        zip << "not done";
    }
    EXPECT_EQ(bytes.substr(0, 4), "PK\x03\x04");
    EXPECT_EQ(bytes.find("PK\x01\x02"), std::string::npos);
    EXPECT_EQ(bytes.find("PK\x05\x06"), std::string::npos);
}

TEST(ZipStream, StopsAtTheFirstFailedWriteAndLeavesItInTheWriter) {
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    OutputWriter out(full);
    WriteFiles(out, SampleFiles());
    out.flush();
    ::close(full);
    EXPECT_EQ(out.error(), ENOSPC);
}

}  // namespace
}  // namespace corvella
