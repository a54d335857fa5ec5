#pragma once

#include <array>
#include <vector>

#include "quiz/model/quiz_document.h"

namespace corvella {

// Where each text of a document stands in the file it was read from, so that a message about a
// question or an answer can name its line.
class SourceLines {
public:
    // The lines of a document read from Corvella's quiz text: every block is a question line, a
    // scoring code line and its answer lines, one after another from line 1.
    static SourceLines OfQuizText(const QuizDocument& doc);

    void set(int question, int answer, int line);

    // The line of answer `answer` of `question` (its question line for answer 0); 0 if unknown.
    int lineOf(int question, int answer) const;

private:
    std::vector<std::array<int, MaxAnswersPerQuestion + 1>> lines_;  // entry q-1, answer a
};

}  // namespace corvella
