#include "quiz/io/unzip/zip_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/files.h"
#include "tests/support/word_documents.h"

namespace corvella {
namespace {

using fixtures::TemporaryFolder;
using fixtures::WriteBytes;
using fixtures::ZipBytes;

// The entry `name` read in pieces of `piece` bytes, and how the read ended.
std::pair<std::string, ZipEntryStatus> ReadEntry(ZipReader& archive, const std::string& name,
                                                 std::uint64_t limit, int piece = 7) {
    const ZipEntryStatus opened = archive.open(name, limit);
    if (opened != ZipEntryStatus::Read) return {"", opened};
    std::string bytes;
    std::string buffer(static_cast<std::size_t>(piece), '\0');
    for (int got; (got = archive.readSome(buffer.data(), piece)) > 0;) bytes.append(buffer, 0, got);
    return {bytes, archive.close()};
}

class ZipReaderTest : public ::testing::Test {
protected:
    std::string archive(const std::string& bytes) {
        const std::string path = folder_ / "archive.zip";
        WriteBytes(path, bytes);
        return path;
    }

private:
    TemporaryFolder folder_;
};

TEST_F(ZipReaderTest, ReadsEntriesPieceByPieceWithTheirChecksum) {
    const std::string content(1000, 'x');
    ZipReader reader(archive(ZipBytes({{"a.xml", content}, {"b/c.xml", "<c/>"}})), 1 << 20);
    ASSERT_TRUE(reader.isOpen());
    EXPECT_EQ(ReadEntry(reader, "b/c.xml", 100),
              std::make_pair(std::string("<c/>"), ZipEntryStatus::Read));
    EXPECT_EQ(ReadEntry(reader, "a.xml", 1000), std::make_pair(content, ZipEntryStatus::Read));
    EXPECT_EQ(ReadEntry(reader, "A.XML", 1000).second, ZipEntryStatus::Missing)
        << "names compare byte for byte";
}

// Each entry has its limit, and all entries read share one budget.
TEST_F(ZipReaderTest, RefusesAnEntryPastItsLimitOrTheBudget) {
    const std::string hundred(100, 'y');
    ZipReader reader(archive(ZipBytes({{"one", hundred}, {"two", hundred}})), 150);
    EXPECT_EQ(ReadEntry(reader, "one", 99).second, ZipEntryStatus::TooLarge);
    EXPECT_EQ(ReadEntry(reader, "one", 100).second, ZipEntryStatus::Read);
    EXPECT_EQ(ReadEntry(reader, "two", 100).second, ZipEntryStatus::TooLarge)
        << "50 bytes of the budget are left";
}

TEST_F(ZipReaderTest, FindsADamagedEntryOrNoArchive) {
    std::string bytes = ZipBytes({{"plain", std::string(500, 'z')}});
    // The stored CRC-32 of the entry's local header, at offset 14, no longer matches its data.
    bytes[14] = static_cast<char>(bytes[14] ^ 0x5A);
    bytes[bytes.rfind(std::string("PK\x01\x02", 4)) + 16] ^= 0x5A;
    ZipReader damaged(archive(bytes), 1 << 20);
    ASSERT_TRUE(damaged.isOpen());
    EXPECT_EQ(ReadEntry(damaged, "plain", 1000).second, ZipEntryStatus::Unreadable);

    ZipReader none(archive("PK\x03\x04 but nothing after it"), 1 << 20);
    EXPECT_FALSE(none.isOpen());
    EXPECT_EQ(none.open("plain", 1000), ZipEntryStatus::Unreadable);
}

TEST(ZipStart, IsALocalHeaderOrAnEmptyArchive) {
    EXPECT_TRUE(StartsLikeZip(std::string("PK\x03\x04", 4)));
    EXPECT_TRUE(StartsLikeZip(std::string("PK\x05\x06", 4)));
    EXPECT_FALSE(StartsLikeZip("PK"));
    EXPECT_FALSE(StartsLikeZip("1. PK"));
}

}  // namespace
}  // namespace corvella
