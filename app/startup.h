#pragma once

#include <string>

#include "app/converter_state.h"

namespace corvella {

inline constexpr const char* SampleQuizFileName = "quiz-eg.txt";

// What start-up did about the sample quiz file in the working directory.
struct SampleQuizOutcome {
    enum class Kind { Written, AlreadyThere, Failed };
    Kind kind = Kind::AlreadyThere;
    std::string reason;  // for Failed: names the path and the system's reason
};

// Steps 1 to 5 of start-up: the colour, counter, label and path defaults.
void SetStartupDefaults(ConverterState& state);

// Creates the sample quiz file at `path` and writes its ten lines (436 bytes, CR LF line ends).
SampleQuizOutcome WriteSampleQuiz(const std::string& path);

// Fills `state` with its defaults, then writes the sample quiz under state.TargetPath (relative
// to the working directory) unless a file of that name already exists. Showing the welcome
// window is left to the program's entry point.
SampleQuizOutcome StartUp(ConverterState& state);

}  // namespace corvella
