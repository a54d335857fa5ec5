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

// Sets the defaults: white background and black text (steps and values), both click counters
// at 0, the letter labels A) to I), and TargetPath to the sample quiz's file name.
void SetStartupDefaults(ConverterState& state);

// Creates the sample quiz file at `path` and writes its ten lines (436 bytes, CR LF line ends).
SampleQuizOutcome WriteSampleQuiz(const std::string& path);

// Fills `state` with its defaults, then writes the sample quiz under state.TargetPath (relative
// to the working directory) unless a file of that name is there already; a folder of that name
// is a failure. Showing the welcome window is left to the program's entry point.
SampleQuizOutcome StartUp(ConverterState& state);

}  // namespace corvella
