#pragma once

#include "quiz/formats/report_words.h"
#include "quiz/io/output_writer.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

// The answers that GIFT cannot hold: an answer with no text, which GIFT's readers refuse or
// drop, so the question would lose an answer.
std::vector<Finding> FindGiftProblems(const QuizDocument& doc);

// Writes `doc` as Moodle's GIFT text: one multiple-choice question per question, named
// "Question N", its text marked [html] so the quiz's HTML stays HTML, the correct answer after
// "=" and the others after "~". Every line ends with CR LF; a blank line parts the questions.
void WriteGift(OutputWriter& out, const QuizDocument& doc);

}  // namespace corvella
