#include "quiz/formats/source_text.h"

#include <unicode/utf8.h>

#include <cerrno>
#include <cstdint>
#include <fstream>

#include "quiz/formats/report_words.h"
#include "quiz/io/line_reader.h"
#include "quiz/io/system_reason.h"
#include "quiz/io/utf8_text.h"

namespace corvella {

namespace {

// The line, counted from 1, on which the byte at `offset` of `text` stands.
int LineAt(std::string_view text, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++line;
        }
    }
    return line;
}

// IsUtf8 for one line of many: a line of ASCII, as most are, at a glance; any other through
// ICU's decoder of one character at a time, which refuses overlong forms, surrogates and cut
// sequences alike, without opening a converter per line.
bool IsUtf8Line(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && static_cast<unsigned char>(line[at]) < 0x80) ++at;
    const auto length = static_cast<std::int32_t>(line.size());
    auto i = static_cast<std::int32_t>(at);
    while (i < length) {
        UChar32 c = 0;
// ICU's macro narrows its own int arithmetic to bytes; the narrowing is its own, and correct.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
        U8_NEXT(line.data(), i, length, c);
#pragma GCC diagnostic pop
        if (c < 0) return false;
    }
    return true;
}

std::string UndefinedByte(unsigned char byte) {
    return "holds the byte " + ByteName(byte) +
           ", which is a character neither in UTF-8 nor in Windows-1252";
}

}  // namespace

SourceText DecodeSourceText(std::string bytes) {
    SourceText source;
    if (StartsWithByteOrderMark(bytes)) bytes.erase(0, Utf8ByteOrderMark.size());
    if (IsUtf8(bytes)) {
        source.read = true;
        source.text = std::move(bytes);
        return source;
    }
    Windows1252Reading reading = ReadWindows1252(bytes);
    if (!reading.converted) {
        source.failedLine = LineAt(bytes, reading.failedAt);
        source.reason = UndefinedByte(static_cast<unsigned char>(bytes[reading.failedAt]));
        return source;
    }
    source.read = true;
    source.text = std::move(reading.utf8);
    return source;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

SourceLinesRead ReadSourceLines(const std::string& path, const TakeSourceLine& take,
                                const std::function<void()>& restart) {
    SourceLinesRead read;
    for (const bool windows1252 : {false, true}) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            read.reason = "could not be opened: " + SystemReason(errno);
            return read;
        }
        if (windows1252) restart();
        LineReader lines(in, LineEnds::CrLfCrOrLf);
        std::string line;
        bool otherCode = false;
        bool taking = true;
        while (taking && !lines.atEnd()) {
            lines.readLine(line);
            std::string_view text(line);
            if (lines.lineNumber() == 1 && StartsWithByteOrderMark(text)) {
                text.remove_prefix(Utf8ByteOrderMark.size());
            }
            if (!windows1252) {
                otherCode = !IsUtf8Line(text);
                if (otherCode) break;
                taking = take(lines.lineNumber(), text);
                continue;
            }
            const Windows1252Reading reading = ReadWindows1252(text);
            if (!reading.converted) {
                read.failedLine = lines.lineNumber();
                read.reason = UndefinedByte(static_cast<unsigned char>(text[reading.failedAt]));
                return read;
            }
            taking = take(lines.lineNumber(), reading.utf8);
        }
        if (lines.failed()) {
            read.reason = "could not be read: " + SystemReason(EIO);
            return read;
        }
        if (!otherCode) {
            read.read = true;
            return read;
        }
    }
    return read;
}

bool ReadFileStart(const std::string& path, std::size_t count, std::string& bytes,
                   std::string& reason) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "could not be opened: " + SystemReason(errno);
        return false;
    }
    bytes.resize(count);
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        reason = "could not be read: " + SystemReason(EIO);
        return false;
    }
    return true;
}

}  // namespace corvella
