#pragma once

#include "quiz/model/quiz_document.h"

namespace corvella::test {

// The number of lines of the page of `doc`, from the page's fixed shape: 41 lines of frame,
// 11 for each question and 3 for each answer.
inline long ExpectedPageLineCount(const QuizDocument& doc) {
    long answers = 0;
    for (int q = 1; q <= doc.QuestionCount; ++q) answers += doc.AnswerCount[q];
    return 41 + 11L * doc.QuestionCount + 3 * answers;
}

}  // namespace corvella::test
