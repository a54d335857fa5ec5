#include "quiz/formats/source_text.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "quiz/formats/export_problem.h"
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

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& reason) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (!file) {
        reason = "could not be opened: " + SystemReason(errno);
        return false;
    }
    char chunk[64 * 1024];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.append(chunk, got);
    if (std::ferror(file.get())) {
        reason = "could not be read: " + SystemReason(errno);
        return false;
    }
    return true;
}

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
        source.reason = "holds the byte " +
                        ByteName(static_cast<unsigned char>(bytes[reading.failedAt])) +
                        ", which is a character neither in UTF-8 nor in Windows-1252";
        return source;
    }
    source.read = true;
    source.text = std::move(reading.utf8);
    return source;
}

SourceText ReadSourceText(const std::string& path) {
    std::string bytes;
    SourceText source;
    if (!ReadWholeFile(path, bytes, source.reason)) return source;
    return DecodeSourceText(std::move(bytes));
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

}  // namespace corvella
