#pragma once

#include <string_view>

#include "quiz/formats/report_words.h"
#include "quiz/model/quiz_document.h"

namespace corvella {

// What a format asks of the shape of a quiz, before any of its texts.
enum class QuizNeeds {
    Anything,         // the page, which warns of the questions it cannot grade
    Questions,        // at least one question, as the quiz text: an empty file reads as no quiz
    ChoiceQuestions,  // at least one question, each of two answers or more with one of them
                      // correct: the learning platforms' multiple-choice questions
};

// The questions of `doc` that the format named `formatName` in a sentence ("GIFT") cannot hold
// as multiple-choice questions, or the quiz itself when it has no question; empty for Anything.
std::vector<Finding> FindQuizShapeProblems(const QuizDocument& doc, QuizNeeds needs,
                                           std::string_view formatName);

}  // namespace corvella
