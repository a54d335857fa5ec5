#pragma once

#include <istream>
#include <string>

#include "quiz/formats/reader_findings.h"
#include "quiz/formats/source_read.h"
#include "quiz/io/line_reader.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

// Reads an Aiken file into `doc` as Moodle does: a question on one line, its answers on lines
// that start with a capital letter and "." or ")" and a space, then "ANSWER:" and the correct
// answer's letter. Blank lines are skipped; every line ends at LF, CR LF or CR, and is trimmed
// of white space; a UTF-8 byte order mark at the start of the file is dropped. Goes on past each
// problem so that one pass reports them all, each at its line, and notes where each text stands;
// `doc` holds the quiz only when there are none. A read error shows in the stream's bad().
ReaderFindings ReadAiken(std::istream& in, QuizDocument& doc);

// Reads the file at `path` with ReadAiken as the table of formats reads a source: a sentence
// that names the file for a failure, and the file closed before it returns. An Aiken file's
// lines end as ReadAiken says, whatever `lineEnds` asks.
SourceRead ReadAikenSource(const std::string& path, QuizDocument& doc, LineEnds lineEnds);

}  // namespace corvella
