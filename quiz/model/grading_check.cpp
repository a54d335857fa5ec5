#include "quiz/model/grading_check.h"

#include "quiz/model/quiz_view.h"

namespace corvella {

namespace {

// Why the page cannot grade `question` (see PageCannotGrade), in the words of its warning.
std::string ProblemOf(const QuestionView& question) {
    const std::size_t answerCount = question.answers().size();
    const int correctIndex = question.correctIndex();
    if (answerCount == 0) return "it has no answers";
    std::string scoringCode;
    if (correctIndex < 0) {
        scoringCode = "its scoring code names no correct answer";
    } else if (!question.rightAnswer()) {
        scoringCode = "its scoring code names answer " + std::to_string(correctIndex + 1) +
                      " as correct";
    }
    // A single answer breaks the grading on its own; a scoring code beside it that names an
    // answer the question lacks is a second fault the teacher has to mend.
    if (answerCount == 1) {
        if (scoringCode.empty()) return "it has only one answer";
        if (correctIndex < 0) return "it has only one answer, and " + scoringCode;
        return "it has only one answer, and " + scoringCode + ", which it does not have";
    }
    if (correctIndex >= 0) {
        return scoringCode + ", but it has only " + std::to_string(answerCount) + " answers";
    }
    return scoringCode;
}

}  // namespace

std::vector<Finding> FindGradingProblems(const QuizDocument& doc) {
    return FindGradingProblems(doc, QuizView(doc).size());
}

std::vector<Finding> FindGradingProblems(const QuizDocument& doc, std::size_t questionCount) {
    std::vector<Finding> problems;
    const QuizView quiz(doc, questionCount);
    if (quiz.empty()) {
        problems.push_back(AtQuizText(
            0, 0, "the quiz has no questions, so the page would show no score", Severity::Warning));
        return problems;
    }
    for (const QuestionView question : quiz) {
        if (PageCannotGrade(question)) {
            const std::optional<std::size_t> right = question.rightAnswer();
            const int answer = right ? static_cast<int>(*right) + 1 : 0;
            problems.push_back(
                AtQuizText(question.number(), answer, ProblemOf(question), Severity::Warning));
        }
    }
    return problems;
}

}  // namespace corvella
