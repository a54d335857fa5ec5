#pragma once

#include "app/startup.h"

namespace corvella {

class WindowRegistry;

// The last step of start-up: when the sample quiz could not be written, a message names the
// file and the reason and waits for the user; then the welcome window opens either way, since
// the program can still convert other quizzes.
void ShowWelcome(WindowRegistry& windows, const SampleQuizOutcome& sampleQuiz);

}  // namespace corvella
