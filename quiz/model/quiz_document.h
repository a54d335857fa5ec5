#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace corvella {

inline constexpr int QuizCapacity = 1000;
inline constexpr int MaxAnswersPerQuestion = 9;

// A parsed quiz. Questions and answers are numbered from 1; index 0 of every array is never
// used. The storage has a fixed size (about 350 kB), so keep the one instance on the heap.
// A read writes only the entries it reaches; entries beyond QuestionCount, or answers beyond a
// question's AnswerCount, may hold what an earlier read left and are never read.
struct QuizDocument {
    std::int16_t QuestionCount = 0;
    std::array<std::string, QuizCapacity + 1> QuestionText;
    std::array<std::int16_t, QuizCapacity + 1> AnswerCount{};
    std::array<std::int16_t, QuizCapacity + 1> CorrectIndex{};  // -1 to 8, counted from 0
    std::array<std::array<std::string, MaxAnswersPerQuestion + 1>, QuizCapacity + 1> AnswerText;
};

}  // namespace corvella
