#include "quiz/formats/quiz_shape_check.h"

#include <string>

#include "quiz/model/quiz_view.h"

namespace corvella {

namespace {

// Why `question` is no multiple-choice question, or nothing when it is one.
std::string ChoiceProblem(const QuestionView& question) {
    if (!PageCannotGrade(question)) return {};
    const std::size_t count = question.answers().size();
    const int correct = question.correctIndex();
    if (count == 0) return "has no answers";
    if (count == 1) return "has 1 answer";
    if (correct < 0) return "names no answer as correct";
    return "names answer " + std::to_string(correct + 1) + " as correct but has " +
           std::to_string(count) + " answers";
}

}  // namespace

std::vector<Finding> FindQuizShapeProblems(const QuizDocument& doc, QuizNeeds needs,
                                           std::string_view formatName) {
    if (needs == QuizNeeds::Anything) return {};
    const std::string format(formatName);
    const QuizView quiz(doc);
    if (quiz.empty()) {
        return {AtQuizText(0, 0, "the quiz has no questions; " + format + " holds at least one")};
    }
    std::vector<Finding> problems;
    if (needs != QuizNeeds::ChoiceQuestions) return problems;
    const std::string demand = "; a multiple-choice question in " + format + " has ";
    for (const QuestionView question : quiz) {
        const std::string reason = ChoiceProblem(question);
        if (reason.empty()) continue;
        const bool fewAnswers = question.answers().size() < 2;
        const int q = question.number();
        problems.push_back(AtQuizText(q, 0,
                                      QuizTextName(q, 0) + " " + reason + demand +
                                          (fewAnswers ? "at least two" : "one correct answer")));
    }
    return problems;
}

}  // namespace corvella
