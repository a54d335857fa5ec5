#pragma once

#include <istream>
#include <string>
#include <vector>

#include "quiz/export/source_lines.h"
#include "quiz/quiz_document.h"

namespace corvella {

// A line of an Aiken file that does not fit the format.
struct AikenProblem {
    int line = 0;  // counted from 1
    std::string reason;
};

struct AikenReadResult {
    std::vector<AikenProblem> problems;  // every problem of the file, in line order
    SourceLines lines;                   // where each question and answer was read
    bool readFailed = false;             // the stream reported a read error
};

// Reads an Aiken file into `doc` as Moodle does: a question on one line, its answers on lines
// that start with a capital letter and "." or ")" and a space, then "ANSWER:" and the correct
// answer's letter. Blank lines are skipped; every line ends at LF, CR LF or CR, and is trimmed
// of white space. Goes on past each problem so that one pass reports them all; `doc` holds
// the quiz only when there are none.
AikenReadResult ReadAiken(std::istream& in, QuizDocument& doc);

}  // namespace corvella
