#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvella {

// A source file's whole text in UTF-8, for the readers of the formats that are UTF-8 or
// Windows-1252: a UTF-8 file as it is, less the byte order mark it may begin with, and any other
// file read as Windows-1252 and converted.
struct SourceText {
    bool read = false;   // `text` holds the file's text
    std::string text;    // when read
    std::string reason;  // when not: the end of a sentence, "could not be read: No such file"
    int failedLine = 0;  // when a byte is a character in neither code: its line, from 1
};

// Reads the file at `path` whole and decodes it.
SourceText ReadSourceText(const std::string& path);

// The same for bytes already read.
SourceText DecodeSourceText(std::string bytes);

// The lines of `text`, each without its line end: a line ends at CR LF, CR or LF, and the last
// may lack one. The views point into `text`.
std::vector<std::string_view> SplitLines(std::string_view text);

// Reads the whole file at `path` into `bytes`; false, with `reason` set, when it cannot be.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& reason);

}  // namespace corvella
