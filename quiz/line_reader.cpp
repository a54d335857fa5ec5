#include "quiz/line_reader.h"

#include <algorithm>
#include <cstring>
#include <limits>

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

std::string LineReader::readLine() {
    std::string line;
    while (!atEnd()) {
        const char* start = buffer_.data() + position_;
        const std::size_t available = length_ - position_;
        const char* end = findLineEnd(start, available);
        if (end == nullptr) {
            line.append(start, available);
            position_ = length_;
            continue;
        }
        const std::size_t taken = end - start;
        line.append(start, taken);
        position_ += taken + 1;
        // An LF right after a CR belongs to the same line end, even across a block boundary.
        if (*end == '\r' && !atEnd() && buffer_[position_] == '\n') ++position_;
        break;
    }
    // Only a file of more than two thousand million lines reaches the top; stay there.
    if (lineNumber_ < std::numeric_limits<int>::max()) ++lineNumber_;
    return line;
}

}  // namespace corvella
