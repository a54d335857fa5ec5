#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/finding/finding.h"
#include "quiz/formats/format_table.h"
#include "quiz/io/line_reader.h"
#include "quiz/model/grading_check.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

// What --check finds in a quiz text: for every line, a note of what the reader makes of it (the
// notes' lines in reading order, a range of lines that are not read as one note at its first
// line), then the warnings and the errors.
struct FormatReport {
    std::vector<Finding> findings;
    // The quiz is incomplete because its lines seem to end with LF alone.
    bool linesSeemToEndWithLf = false;
};

// Reads the quiz text in `in` as a conversion would and reports every line: the question, the
// scoring code with the count and correct answer read from it, the answers, the line that ends
// the quiz and, as one range, the lines after it that are not read. Then the questions the page
// cannot grade (warnings) and the reasons a conversion fails (errors): no data, an incomplete
// last question, more than the capacity. `doc` is the storage the read fills. `in` must be
// seekable: it is read twice and nothing of it is held. Lines end as `lineEnds` says.
FormatReport CheckQuizText(std::istream& in, QuizDocument& doc,
                           LineEnds lineEnds = LineEnds::CrLfOrCr);

// The same for the file at `path`; a file that cannot be opened or read is one error.
FormatReport CheckQuizFile(const std::string& path, QuizDocument& doc,
                           LineEnds lineEnds = LineEnds::CrLfOrCr);

// "the page cannot grade question 3: it has no answers": a grading problem as one warning, as
// the conversion into `output` words it. For another file than a page it speaks of a page made
// from that file. The accessible page grades every question, so its warning says how: "question
// 3 counts as wrong for everyone on the accessible page: it has no answers".
std::string GradingWarningText(const Finding& problem, const FormatRow& output = DefaultOutput());

}  // namespace corvella
