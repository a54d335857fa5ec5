#pragma once

#include <string>
#include <vector>

#include "quiz/formats/report_words.h"
#include "quiz/formats/source_lines.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

// What reading a source file in any format came to.
struct SourceRead {
    bool read = false;   // the document holds the whole quiz
    std::string reason;  // when not read: one sentence that names the file and why
    // When not read: every line that does not fit the format, which `reason` sums up.
    std::vector<Finding> problems;
    std::size_t problemsLeftOut = 0;  // problems beyond those kept in `problems`
    // When not read: the quiz reads as incomplete because its lines seem to end with LF alone.
    bool linesSeemToEndWithLf = false;
    SourceLines lines;  // when read: where each question and answer stands in the file
    // What the reader left out of the quiz (a question of a type the quiz cannot hold, a
    // picture), at its line: when read, for the user to confirm before anything is written.
    std::vector<Finding> warnings;
};

// Leaves `doc` holding no question, as a read that could not finish leaves it: the questions it
// had reached are no quiz to write or count.
inline void ForgetQuiz(QuizDocument& doc) { doc.QuestionCount = 0; }

}  // namespace corvella
