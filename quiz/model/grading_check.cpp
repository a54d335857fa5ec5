#include "quiz/model/grading_check.h"

namespace corvella {

namespace {

// The page's script tests form.ans<q>[c].checked. A browser gives a group only for two or more
// radio buttons of one name; with one button, none, or a position outside the group, the test
// throws and the whole grading stops.
std::string ProblemOf(int answerCount, int correctIndex) {
    if (answerCount == 0) return "it has no answers";
    std::string scoringCode;
    if (correctIndex < 0) {
        scoringCode = "its scoring code names no correct answer";
    } else if (correctIndex >= answerCount) {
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
    if (correctIndex >= answerCount) {
        return scoringCode + ", but it has only " + std::to_string(answerCount) + " answers";
    }
    return scoringCode;
}

}  // namespace

std::vector<GradingProblem> FindGradingProblems(const QuizDocument& doc) {
    return FindGradingProblems(doc, doc.QuestionCount);
}

std::vector<GradingProblem> FindGradingProblems(const QuizDocument& doc, int questionCount) {
    std::vector<GradingProblem> problems;
    if (questionCount == 0) {
        problems.push_back({0, "the quiz has no questions, so the page would show no score"});
        return problems;
    }
    for (int q = 1; q <= questionCount; ++q) {
        const int answers = doc.AnswerCount[q];
        const int correct = doc.CorrectIndex[q];
        std::string reason = ProblemOf(answers, correct);
        if (!reason.empty()) {
            problems.push_back({q, std::move(reason), correct >= 0 && correct < answers});
        }
    }
    return problems;
}

}  // namespace corvella
