#pragma once

#include "quiz/io/output_writer.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

// Writes `doc` in Corvella's own quiz text format, so that it reads back as the same document:
// per question its text, the scoring code as "N C" (N answers, the C-th correct, 0 for none),
// then its answers, every line ended by CR LF. The texts must hold no carriage return and no
// space at their ends, and no question text may be empty: the readers give no other.
void WriteQuizText(OutputWriter& out, const QuizDocument& doc);

}  // namespace corvella
