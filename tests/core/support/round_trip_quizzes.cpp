#include "support/round_trip_quizzes.h"

namespace corvella::fixtures {
namespace {

// Built on first use, so that a test file's quiz may be added before any other code runs.
std::map<std::string, std::string, std::less<>>& Quizzes() {
    static std::map<std::string, std::string, std::less<>> quizzes;
    return quizzes;
}

}  // namespace

const std::map<std::string, std::string, std::less<>>& RoundTripQuizzes() { return Quizzes(); }

RoundTripQuiz::RoundTripQuiz(std::string_view format, std::string quiz) {
    Quizzes().emplace(format, std::move(quiz));
}

}  // namespace corvella::fixtures
