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
    // A title made from the quiz's file name is text, not the teacher's HTML: the classic page
    // writes its "&", "<" and ">" as character references, so that a name such as
    // "<svg onload=...>.txt" runs no script. The other outputs escape every title anyway.
    bool titleIsFileName = false;
};

// Writes the self-grading page for `doc`, every line ended by CR LF. Escapes nothing but a title
// made from a file name: the author's text reaches the page as written. Whether every byte arrived
// is for the owner of `out` to ask.
void WriteQuizPage(OutputWriter& out, const QuizDocument& doc, const PageSettings& settings);

}  // namespace corvella
