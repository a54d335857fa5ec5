#include "quiz/io/output_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/files.h"

namespace corvella {
namespace {

using fixtures::ReadBytes;

// Pieces of these sizes, written one after another, reach the file in order and whole: small
// ones that fill the buffer exactly or overflow it by one byte, and pieces larger than it.
struct PieceCase {
    const char* name;
    std::vector<std::size_t> sizes;
};

void PrintTo(const PieceCase& c, std::ostream* out) { *out << c.name; }

class OutputWriterPieces : public ::testing::TestWithParam<PieceCase> {};

TEST_P(OutputWriterPieces, ReachTheDescriptorInOrderAndWhole) {
    fixtures::TemporaryFolder folder;
    const std::string path = folder / "out";
    std::string expected;
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        OutputWriter out(fd);
        char letter = 'a';
        for (std::size_t size : GetParam().sizes) {
            const std::string piece(size, letter);
            letter = letter == 'z' ? 'a' : static_cast<char>(letter + 1);
            out << piece;
            expected += piece;
        }
        EXPECT_EQ(out.size(), expected.size());
        EXPECT_TRUE(out.flush());
        ::close(fd);
    }
    EXPECT_TRUE(ReadBytes(path) == expected);
}

constexpr std::size_t Block = 1 << 16;

INSTANTIATE_TEST_SUITE_P(
    Sizes, OutputWriterPieces,
    ::testing::Values(PieceCase{"nothing", {}}, PieceCase{"one_small_piece", {7}},
                      PieceCase{"exactly_one_buffer", {Block - 10, 10}},
                      PieceCase{"one_byte_over_the_buffer", {Block - 10, 11}},
                      PieceCase{"piece_larger_than_the_buffer", {3, 3 * Block + 5, 4}},
                      PieceCase{"many_lines_across_buffers", std::vector<std::size_t>(5000, 37)}),
    [](const auto& info) { return std::string(info.param.name); });

// A line's pieces, written at once, whether they fit the buffer's rest, end exactly at its end
// or go past it, in order and counted: the count is where a zip writer puts its next entry.
TEST(OutputWriter, WritesALinesPiecesInOrderWhereverTheBufferEnds) {
    const std::string line = "<TD>-12.x</TD>\r\n";
    for (const std::size_t filled : {std::size_t{0}, Block - line.size() - 1,
                                     Block - line.size(), Block - 3, Block}) {
        SCOPED_TRACE(filled);
        fixtures::TemporaryFolder folder;
        const std::string path = folder / "out";
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        OutputWriter out(fd);
        const std::string before(filled, 'w');
        out << before;
        out.write(OutputPiece("<TD>"), OutputPiece(-12), OutputPiece('.'),
                  OutputPiece(std::string("x")), OutputPiece(std::string_view("</TD>\r\n")));
        EXPECT_EQ(out.size(), filled + line.size());
        out << "end";
        EXPECT_EQ(out.size(), filled + line.size() + 3);
        EXPECT_TRUE(out.flush());
        EXPECT_EQ(out.size(), filled + line.size() + 3);
        ::close(fd);
        EXPECT_TRUE(ReadBytes(path) == before + line + "end");
    }
    std::string bytes;
    OutputWriter out(bytes);
    out.write(OutputPiece("a"), OutputPiece(7u), OutputPiece('b'));
    EXPECT_EQ(bytes, "a7b");
    EXPECT_EQ(out.size(), 3u);
}

// The piece whose write failed counts, as it was taken before the failure showed; what follows
// the failure is dropped and does not.
TEST(OutputWriter, CountsWhatItTookBeforeAFailure) {
    const int fd = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(fd, 0);
    OutputWriter out(fd);
    out << std::string(Block - 2, 'x');
    out.write(OutputPiece("abcd"), OutputPiece(5));  // "abcd" fills the block, which fails
    EXPECT_TRUE(out.failed());
    EXPECT_EQ(out.size(), Block + 2);
    out.write(OutputPiece("dropped"));
    EXPECT_EQ(out.size(), Block + 2);
    ::close(fd);
}

struct NumberCase {
    std::int64_t value;
    const char* text;
};

TEST(OutputWriter, WritesNumbersInPlainDecimal) {
    const NumberCase cases[] = {{0, "0"},
                                {-1, "-1"},
                                {10, "10"},
                                {1000, "1000"},
                                {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"}};
    for (const NumberCase& c : cases) {
        std::string bytes;
        OutputWriter out(bytes);
        out << c.value;
        EXPECT_EQ(bytes, c.text);
    }
    std::string bytes;
    OutputWriter out(bytes);
    out << static_cast<std::int16_t>(-1) << '|' << 9u << "|" << std::string("s");
    EXPECT_EQ(bytes, "-1|9|s");
}

TEST(OutputWriter, KeepsTheFirstFailureAndDropsWhatFollows) {
    const int fd = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(fd, 0);
    OutputWriter out(fd);
    out << std::string(3 * Block, 'x');  // larger than the buffer: written at once, and fails
    EXPECT_TRUE(out.failed());
    EXPECT_EQ(out.error(), ENOSPC);
    out << "more";
    EXPECT_FALSE(out.flush());
    EXPECT_EQ(out.error(), ENOSPC);
    ::close(fd);
}

TEST(OutputWriter, AFailureThatShowsOnlyAtTheFlushIsReported) {
    const int fd = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(fd, 0);
    OutputWriter out(fd);
    out << "a short page";
    EXPECT_FALSE(out.failed());
    EXPECT_FALSE(out.flush());
    EXPECT_EQ(out.error(), ENOSPC);
    ::close(fd);
}

}  // namespace
}  // namespace corvella
