#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "quiz/formats/finding.h"

namespace corvella {

// The problems of one file that a report shows: as many as a person reads. A file of millions of
// broken lines would otherwise fill the memory and the terminal.
inline constexpr std::size_t ProblemsShownPerFile = 100;

// "question 2" for answer 0, "answer 3 of question 2" otherwise: how a reason names its text.
std::string QuizTextName(int question, int answer);

// "1 problem", "3 problems": how a sentence counts the problems it sums up.
std::string ProblemCount(std::size_t count);

// "0x81": how a reason names a byte.
std::string ByteName(unsigned char byte);

}  // namespace corvella
