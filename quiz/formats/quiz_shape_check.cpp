#include "quiz/formats/quiz_shape_check.h"

#include <string>

namespace corvella {

namespace {

// Why question `q` is no multiple-choice question, or nothing when it is one.
std::string ChoiceProblem(const QuizDocument& doc, int q) {
    const int count = doc.AnswerCount[q];
    const int correct = doc.CorrectIndex[q];
    if (count == 0) return "has no answers";
    if (count == 1) return "has 1 answer";
    if (correct < 0) return "names no answer as correct";
    if (correct >= count) {
        return "names answer " + std::to_string(correct + 1) + " as correct but has " +
               std::to_string(count) + " answers";
    }
    return {};
}

}  // namespace

ExportProblems FindQuizShapeProblems(const QuizDocument& doc, QuizNeeds needs,
                                     std::string_view formatName) {
    if (needs == QuizNeeds::Anything) return {};
    const std::string format(formatName);
    if (doc.QuestionCount == 0) {
        return {{0, 0, "the quiz has no questions; " + format + " holds at least one"}};
    }
    ExportProblems problems;
    if (needs != QuizNeeds::ChoiceQuestions) return problems;
    const std::string demand = "; a multiple-choice question in " + format + " has ";
    for (int q = 1; q <= doc.QuestionCount; ++q) {
        const std::string reason = ChoiceProblem(doc, q);
        if (reason.empty()) continue;
        const bool fewAnswers = doc.AnswerCount[q] < 2;
        problems.push_back({q, 0,
                            QuizTextName(q, 0) + " " + reason + demand +
                                (fewAnswers ? "at least two" : "one correct answer")});
    }
    return problems;
}

}  // namespace corvella
