#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corvella {

// The readers of the formats that are UTF-8 or Windows-1252 take a file as UTF-8, less the byte
// order mark it may begin with, when every line of it is, and as Windows-1252 otherwise.

// A source's whole text in UTF-8.
struct SourceText {
    bool read = false;   // `text` holds the text
    std::string text;    // when read
    std::string reason;  // when not: the end of a sentence, "holds the byte 0x81, ..."
    int failedLine = 0;  // the line of that byte, from 1
};

// The text of `bytes` by that rule.
SourceText DecodeSourceText(std::string bytes);

// The lines of `text`, each without its line end: a line ends at CR LF, CR or LF, and the last
// may lack one. The views point into `text`.
std::vector<std::string_view> SplitLines(std::string_view text);

// What reading a source file line by line came to.
struct SourceLinesRead {
    bool read = false;   // every line was given, or `take` stopped the read
    std::string reason;  // when not read: the end of a sentence, "could not be opened: ..."
    int failedLine = 0;  // when a byte is a character in neither code: its line, from 1
};

using TakeSourceLine = std::function<bool(int number, std::string_view line)>;

// Gives every line of the file at `path` to `take`, numbered from 1, in UTF-8 and without its
// line end (CR LF, CR or LF), until `take` returns false. The file is read a block at a time,
// so that only one line of it is held. It is read as UTF-8 until a line is not: `restart` is
// then called, and every line is given again from the first, read as Windows-1252.
SourceLinesRead ReadSourceLines(const std::string& path, const TakeSourceLine& take,
                                const std::function<void()>& restart);

// The first bytes of the file at `path`, at most `count`; false, with `reason` set, when it
// cannot be opened or read.
bool ReadFileStart(const std::string& path, std::size_t count, std::string& bytes,
                   std::string& reason);

}  // namespace corvella
