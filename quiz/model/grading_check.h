#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "quiz/model/quiz_document.h"

namespace corvella {

// A reason why the page's "Grade my Quiz!" button will not work as meant.
struct GradingProblem {
    int questionNumber = 0;  // 0 when the problem concerns the whole quiz (no question at all)
    std::string reason;
    // The question holds the answer its scoring code names, so a page that does not stop at
    // the fault can grade it as usual.
    bool correctAnswerExists = false;
};

// Lists, in question order, every question whose script line throws in a browser (no answer,
// a single answer, a correct answer outside the question's answers), and notes a quiz with no
// question at all, whose page then shows no score. Empty when the page grades as meant.
std::vector<GradingProblem> FindGradingProblems(const QuizDocument& doc);

// The same for questions 1 to `questionCount` of `doc` only, as for a quiz whose last question
// could not be read whole.
std::vector<GradingProblem> FindGradingProblems(const QuizDocument& doc, std::size_t questionCount);

}  // namespace corvella
