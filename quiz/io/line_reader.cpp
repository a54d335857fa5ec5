#include "quiz/io/line_reader.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace corvella {

namespace {
constexpr std::size_t BlockSize = 1 << 16;
}

LineReader::LineReader(std::istream& in, LineEnds lineEnds)
    : in_(in), lineEnds_(lineEnds), buffer_(BlockSize) {}

// The first byte in [start, start + length) that ends a line, or nullptr.
const char* LineReader::findLineEnd(const char* start, std::size_t length) const {
    if (lineEnds_ == LineEnds::CrLfOrCr) {
        return static_cast<const char*>(std::memchr(start, '\r', length));
    }
    const char* end =
        std::find_if(start, start + length, [](char c) { return c == '\r' || c == '\n'; });
    return end == start + length ? nullptr : end;
}

bool LineReader::refill() {
    if (!in_.good()) return false;
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    length_ = static_cast<std::size_t>(in_.gcount());
    position_ = 0;
    return length_ > 0;
}

bool LineReader::atEnd() { return position_ == length_ && !refill(); }

// Moves the unread rest of the block to its front and reads more behind it. False when nothing
// more could be read.
bool LineReader::readOnBehindRest() {
    if (position_ == 0 || !in_.good()) return false;
    const std::size_t rest = length_ - position_;
    std::memmove(buffer_.data(), buffer_.data() + position_, rest);
    position_ = 0;
    in_.read(buffer_.data() + rest, static_cast<std::streamsize>(buffer_.size() - rest));
    length_ = rest + static_cast<std::size_t>(in_.gcount());
    return length_ > rest;
}

// How many bytes from the reading position come before the next line end (or the input's end),
// found by reading ahead and going back; 0 when the stream cannot go back.
std::size_t LineReader::lengthUpToLineEnd() {
    const std::istream::pos_type blockEnd = in_.tellg();
    if (blockEnd == std::istream::pos_type(-1)) return 0;
    std::size_t length = length_ - position_;
    std::vector<char> ahead(BlockSize);
    while (in_.good()) {
        in_.read(ahead.data(), static_cast<std::streamsize>(ahead.size()));
        const std::size_t got = static_cast<std::size_t>(in_.gcount());
        const char* end = findLineEnd(ahead.data(), got);
        length += end == nullptr ? got : static_cast<std::size_t>(end - ahead.data());
        if (end != nullptr) break;
    }
    if (in_.bad()) return 0;
    in_.clear();
    in_.seekg(blockEnd);
    return length;
}

void LineReader::readLine(std::string& line) {
    line.clear();
    bool sized = false;
    while (!atEnd()) {
        const char* start = buffer_.data() + position_;
        const std::size_t available = length_ - position_;
        const char* end = findLineEnd(start, available);
        if (end == nullptr) {
            if (readOnBehindRest()) continue;
            // The line is longer than a block.
            if (!sized) {
                line.reserve(lengthUpToLineEnd());
                sized = true;
            }
            line.append(start, available);
            position_ = length_;
            continue;
        }
        const auto taken = static_cast<std::size_t>(end - start);
        line.append(start, taken);
        position_ += taken + 1;
        // An LF right after a CR belongs to the same line end, even across a block boundary.
        if (*end == '\r' && !atEnd() && buffer_[position_] == '\n') ++position_;
        break;
    }
    // Only a file of more than two thousand million lines reaches the top; stay there.
    if (lineNumber_ < std::numeric_limits<int>::max()) ++lineNumber_;
}

}  // namespace corvella
