#pragma once

#include <istream>
#include <string>
#include <vector>

namespace corvella {

// Which bytes end a line of a quiz text.
enum class LineEnds {
    CrLfOrCr,    // CR LF or a lone CR; a lone LF is an ordinary character of its line
    CrLfCrOrLf,  // as above, and a lone LF ends a line too (files typed on Linux or macOS)
};

// Splits a byte stream into lines by `lineEnds`. An LF directly after a CR belongs to that
// line end. The last line may lack its line end. Reads in large blocks, so the cost is linear
// in the input however long its lines are, and copies each line once, into the caller's string:
// a line shorter than a block is taken whole from the block, and a longer one from a seekable
// stream gets its exact size before it is read, so even a line of a hundred megabytes is held
// once and never grown by copying.
class LineReader {
public:
    explicit LineReader(std::istream& in, LineEnds lineEnds = LineEnds::CrLfOrCr);

    // True when nothing is left to read.
    bool atEnd();

    // Puts the next line, without its line end, into `line`; empty at the end of the input.
    // Reuses the string's storage where it is large enough.
    void readLine(std::string& line);

    // How many lines have been read so far: the number of the line readLine() returned last.
    int lineNumber() const { return lineNumber_; }

    // True when the stream reported a read error (not merely its end).
    bool failed() const { return in_.bad(); }

private:
    bool refill();
    bool readOnBehindRest();
    std::size_t lengthUpToLineEnd();
    const char* findLineEnd(const char* start, std::size_t length) const;

    std::istream& in_;
    LineEnds lineEnds_;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t length_ = 0;
    int lineNumber_ = 0;
};

}  // namespace corvella
