#include "quiz/export/export_problem.h"

namespace corvella {

std::string QuizTextName(int question, int answer) {
    const std::string ofQuestion = "question " + std::to_string(question);
    return answer == 0 ? ofQuestion : "answer " + std::to_string(answer) + " of " + ofQuestion;
}

}  // namespace corvella
