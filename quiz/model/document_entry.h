#pragma once

#include <cstddef>

namespace corvella {

// The entry of QuizDocument's arrays that holds question or answer `number`, counted from 1 as
// the readers count them while they fill the document.
constexpr std::size_t Entry(int number) { return static_cast<std::size_t>(number); }

}  // namespace corvella
