#include "quiz/io/zip/zip_stream.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/zip_entries.h"
#include "tests/support/files.h"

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

void WriteFiles(OutputWriter& out, const std::vector<ZipEntry>& files,
                unsigned threads = DefaultDeflateThreads()) {
    ZipStream zip(out, threads);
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

std::string Zipped(const std::vector<ZipEntry>& files, unsigned threads = DefaultDeflateThreads()) {
    std::string bytes;
    OutputWriter out(bytes);
    WriteFiles(out, files, threads);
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
// behind that would make the partial bytes look like a whole archive, whether its chunks were
// deflated inline or some were still on their threads. The first file is larger than all the
// chunks in flight, so that part of the archive is written before the drop.
class ZipStreamOnThreads : public ::testing::TestWithParam<unsigned> {};

TEST_P(ZipStreamOnThreads, WritesNoDirectoryWhenDroppedUnfinished) {
    std::string bytes;
    {
        OutputWriter out(bytes);
        ZipStream zip(out, GetParam());
        zip.startFile("first.txt");
        for (int line = 0; line < 400000; ++line) zip << "line " << line << "\r\n";
        zip.startFile("second.txt");
        zip << "not done";
    }
    EXPECT_EQ(bytes.substr(0, 4), "PK\x03\x04");
    EXPECT_EQ(bytes.find("PK\x01\x02"), std::string::npos);
    EXPECT_EQ(bytes.find("PK\x05\x06"), std::string::npos);
}

TEST_P(ZipStreamOnThreads, StopsAtTheFirstFailedWriteAndLeavesItInTheWriter) {
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    OutputWriter out(full);
    WriteFiles(out, SampleFiles(), GetParam());
    out.flush();
    ::close(full);
    EXPECT_EQ(out.error(), ENOSPC);
}

INSTANTIATE_TEST_SUITE_P(InlineAndOnFour, ZipStreamOnThreads, ::testing::Values(0u, 4u));

// Text that deflate shrinks unevenly: words drawn at random from a small vocabulary, with
// numbers, so that matches reach back across the chunks' edges.
std::string Prose(std::size_t size, unsigned seed) {
    static const char* const words[] = {"<p>", "question", "answer", "</p>\r\n", "the", "of",
                                        "&amp;", "<b>", "</b>", "choice", "identifier=\"", "\""};
    std::mt19937 random(seed);
    std::string text;
    while (text.size() < size) {
        text += words[random() % std::size(words)];
        text += random() % 4 == 0 ? std::to_string(random() % 1000) : " ";
    }
    text.resize(size);
    return text;
}

// Files whose sizes fall on either side of the chunks' edges, an empty one among them, and
// many small files, as QTI 2.1 writes one for each question.
std::vector<ZipEntry> ChunkEdgeFiles() {
    constexpr std::size_t Chunk = ChunkDeflater::ChunkSize;
    std::vector<ZipEntry> files;
    const std::size_t sizes[] = {Chunk - 1, Chunk, Chunk + 1, 0, 2 * Chunk, 5 * Chunk + 17,
                                 ChunkDeflater::DictionarySize - 1};
    unsigned seed = 1;
    for (const std::size_t size : sizes) {
        files.push_back({"edge/" + std::to_string(size) + ".xml", Prose(size, seed++)});
    }
    for (int item = 0; item < 300; ++item) {
        files.push_back({"items/q" + std::to_string(item) + ".xml", Prose(200 + item * 7, seed++)});
    }
    return files;
}

// The chunks fall where the file's bytes put them, never where the writes or the threads do:
// any number of threads, and any way of cutting the writes, gives the bytes written inline.
TEST(ZipStream, GivesTheSameBytesOnAnyNumberOfThreadsAndAnyPieces) {
    const std::vector<ZipEntry> files = ChunkEdgeFiles();
    const std::string inline_ = Zipped(files, 0);
    for (const unsigned threads : {1u, 2u, 3u, 4u, 7u}) {
        EXPECT_TRUE(Zipped(files, threads) == inline_) << threads << " threads";
    }
    std::string wholePieces;
    {
        OutputWriter out(wholePieces);
        ZipStream zip(out, 4);
        for (const ZipEntry& file : files) {
            zip.startFile(file.name);
            zip << file.content;
        }
        zip.finish();
    }
    EXPECT_TRUE(wholePieces == inline_) << "written each file in one piece";
}

std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    }
    return value;
}

// The deflated data of the file `name` of the archive `zip`, found through its directory.
std::string DeflatedData(const std::string& zip, const std::string& name) {
    for (std::size_t entry = zip.find("PK\x01\x02"); entry != std::string::npos;
         entry = zip.find("PK\x01\x02", entry + 4)) {
        if (zip.compare(entry + 46, Little(zip, entry + 28, 2), name) != 0) continue;
        const std::size_t local = Little(zip, entry + 42, 4);
        const std::size_t data =
            local + 30 + Little(zip, local + 26, 2) + Little(zip, local + 28, 2);
        return zip.substr(data, Little(zip, entry + 20, 4));
    }
    ADD_FAILURE() << "the archive holds no file " << name;
    return {};
}

// A file's chunks fall where its own bytes put them, wherever it begins among the files handed
// to the threads together: after files of any sizes, and any number of them, it is deflated
// to the bytes it is deflated to alone.
TEST(ZipStream, DeflatesAFileTheSameAfterAnyFilesBeforeIt) {
    constexpr std::size_t Chunk = ChunkDeflater::ChunkSize;
    const ZipEntry file{"large.xml", Prose(3 * Chunk + 5, 99)};
    const std::string alone = DeflatedData(Zipped({file}, 4), file.name);
    std::vector<ZipEntry> manySmall;
    for (int item = 0; item < 100; ++item) {
        manySmall.push_back({"q" + std::to_string(item) + ".xml", Prose(300, item)});
    }
    const std::vector<std::vector<ZipEntry>> befores = {
        {{"one.xml", "x"}},
        {{"short.xml", Prose(1000, 5)}},
        {{"almost.xml", Prose(Chunk - 3, 6)}},
        {{"chunk-and-dictionary.xml", Prose(Chunk + ChunkDeflater::DictionarySize - 1, 7)}},
        manySmall,
    };
    for (std::vector<ZipEntry> files : befores) {
        SCOPED_TRACE(files.front().name + " and " + std::to_string(files.size() - 1) + " more");
        files.push_back(file);
        const std::string zip = Zipped(files, 4);
        EXPECT_TRUE(DeflatedData(zip, file.name) == alone);
        EXPECT_THAT(ReadZip(zip), ::testing::ElementsAreArray(files));
    }
}

// Every file comes back whole from an archive deflated on several threads, read by libarchive
// either way (which checks each file's CRC-32 against its data) and tested by unzip.
TEST(ZipStream, ArchivesDeflatedOnThreadsReadBackWithTheirChecksums) {
    const std::vector<ZipEntry> files = ChunkEdgeFiles();
    const std::string bytes = Zipped(files, 4);
    EXPECT_THAT(ReadZip(bytes, ZipReading::ByDirectory), ::testing::ElementsAreArray(files));
    EXPECT_THAT(ReadZip(bytes, ZipReading::FrontToBack), ::testing::ElementsAreArray(files));
    fixtures::TemporaryFolder folder;
    fixtures::WriteBytes(folder / "package.zip", bytes);
    const std::string test = "unzip -tq '" + (folder / "package.zip") + "' >/dev/null";
    EXPECT_EQ(std::system(test.c_str()), 0) << test;
}

// Each chunk is deflated with the 32 KiB before it as its dictionary, so a text that repeats
// a block shorter than that costs the block about once, not once a chunk.
TEST(ZipStream, DeflatesEachChunkWithTheTextBeforeIt) {
    constexpr std::size_t Block = 20000;
    std::mt19937 random(7);
    std::string block;
    while (block.size() < Block) block += static_cast<char>('a' + random() % 26);
    std::string repeated;
    while (repeated.size() < 8 * ChunkDeflater::ChunkSize) repeated += block;
    EXPECT_LT(Zipped({{"repeated.txt", repeated}}, 4).size(), Block * 3 / 2);
}

}  // namespace
}  // namespace corvella
