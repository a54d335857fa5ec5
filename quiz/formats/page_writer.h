#pragma once

#include <string>

#include "quiz/io/output_writer.h"
#include "quiz/model/answer_label_set.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

struct PageSettings {
    std::string title;            // written exactly as given, in the title and the heading
    std::string backgroundCode;   // six characters, written after "#"
    std::string textCode;         // six characters, written after "#"
    AnswerLabelSet answerLabels;  // entry a-1 labels answer a, trimmed of spaces when written
};

// Writes the self-grading page for `doc`, every line ended by CR LF. Escapes nothing: the
// author's text reaches the page as written. Whether every byte arrived is for the owner of
// `out` to ask.
void WriteQuizPage(OutputWriter& out, const QuizDocument& doc, const PageSettings& settings);

}  // namespace corvella
