#pragma once

#include <string>
#include <string_view>

#include "quiz/formats/line_problem_list.h"
#include "quiz/formats/source_lines.h"
#include "quiz/formats/source_read.h"
#include "quiz/formats/source_text.h"

namespace corvella {

// What a reader of another program's format finds while it reads: every line that does not
// fit, what it leaves out, and where each text it keeps stands.
struct ReaderFindings {
    LineProblemList problems;
    LineProblemList warnings;
    SourceLines lines;
};

// The SourceRead of a file at `path` read with `findings`: read when there is no problem, and
// otherwise "The GIFT file "quiz.txt" was not converted: it does not fit the GIFT format (2
// problems).", with `kind` "GIFT file" and `format` "the GIFT format".
SourceRead SourceReadOf(ReaderFindings findings, const std::string& path, std::string_view kind,
                        std::string_view format);

// The same for a file read with ReadSourceLines, `lines`: a byte of neither code is the one
// problem at its line, and a file that could not be opened or read is named with the reason.
SourceRead SourceReadOf(const SourceLinesRead& lines, ReaderFindings findings,
                        const std::string& path, std::string_view kind, std::string_view format);

// The SourceRead of a file at `path` that could not be read at all: "The GIFT file "quiz.txt"
// could not be read: ...", with `reason` the end of the sentence.
SourceRead UnreadSource(const std::string& path, std::string_view kind, const std::string& reason);

}  // namespace corvella
