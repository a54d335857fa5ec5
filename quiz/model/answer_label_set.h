#pragma once

#include <array>
#include <string>

namespace corvella {

// Entry k labels answer k+1 of every question. Entries 0 to 8 are used; entry 9 stays empty.
using AnswerLabelSet = std::array<std::string, 10>;

}  // namespace corvella
