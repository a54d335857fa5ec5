#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "quiz/finding/finding.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

// Each reason why the page's "Grade my Quiz!" button will not work as meant is a warning of
// its question (question 0 when it concerns the whole quiz: no question at all). Its answer is
// the one the scoring code names when the question holds it, so that a page that does not stop
// at the fault can grade it as usual; 0 when the question lacks it.
//
// Lists, in question order, every question whose script line throws in a browser (no answer,
// a single answer, a correct answer outside the question's answers), and notes a quiz with no
// question at all, whose page then shows no score. Empty when the page grades as meant.
std::vector<Finding> FindGradingProblems(const QuizDocument& doc);

// The same for questions 1 to `questionCount` of `doc` only, as for a quiz whose last question
// could not be read whole.
std::vector<Finding> FindGradingProblems(const QuizDocument& doc, std::size_t questionCount);

}  // namespace corvella
