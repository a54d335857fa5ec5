#pragma once

#include <istream>
#include <string>
#include <vector>

#include "quiz/formats/export_problem.h"
#include "quiz/formats/source_lines.h"
#include "quiz/formats/source_read.h"
#include "quiz/io/line_reader.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

struct AikenReadResult {
    // The problems of the file in line order, the first ProblemsShownPerFile of them.
    std::vector<Finding> problems;
    std::size_t problemCount = 0;  // all of them, kept or not
    SourceLines lines;                  // where each question and answer was read
    bool readFailed = false;            // the file could not be opened or read to its end
};

// Reads an Aiken file into `doc` as Moodle does: a question on one line, its answers on lines
// that start with a capital letter and "." or ")" and a space, then "ANSWER:" and the correct
// answer's letter. Blank lines are skipped; every line ends at LF, CR LF or CR, and is trimmed
// of white space; a UTF-8 byte order mark at the start of the file is dropped. Goes on past each
// problem so that one pass reports them all; `doc` holds the quiz only when there are none.
AikenReadResult ReadAiken(std::istream& in, QuizDocument& doc);

// Opens the file at `path`, reads it with ReadAiken and closes it before returning.
AikenReadResult ReadAikenFile(const std::string& path, QuizDocument& doc);

// ReadAikenFile as the table of formats reads a source: a sentence that names the file for a
// failure. An Aiken file's lines end as ReadAiken says, whatever `lineEnds` asks.
SourceRead ReadAikenSource(const std::string& path, QuizDocument& doc, LineEnds lineEnds);

}  // namespace corvella
