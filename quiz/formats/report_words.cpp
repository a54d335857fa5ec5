#include "quiz/formats/report_words.h"

#include <cstdio>

namespace corvella {

std::string QuizTextName(int question, int answer) {
    const std::string ofQuestion = "question " + std::to_string(question);
    return answer == 0 ? ofQuestion : "answer " + std::to_string(answer) + " of " + ofQuestion;
}

std::string ProblemCount(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " problem" : " problems");
}

std::string ByteName(unsigned char byte) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    return hex;
}

}  // namespace corvella
