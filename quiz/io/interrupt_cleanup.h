#pragma once

#include <signal.h>

namespace corvella {

// A named temporary file that ReplaceFile has made and not yet renamed is remembered here, so an
// interrupted program can remove it. One name at a time: replacing is not done in parallel.

// Installs handlers for SIGINT, SIGTERM and SIGHUP that remove the remembered temporary file,
// if any, and then end the process by the same signal, so the exit status is the usual one.
// For programs that may be interrupted in the middle of a write, such as corvella-convert.
void RemoveTemporaryFileOnInterrupt();

// Remembers `path` (copied; too long a path is not remembered) until ForgetTemporaryFile.
void RememberTemporaryFile(const char* path);
void ForgetTemporaryFile();

// Holds SIGINT, SIGTERM and SIGHUP back for its scope, so a file is created or renamed and
// remembered or forgotten as one step that an interruption cannot split.
class InterruptsHeld {
public:
    InterruptsHeld();
    ~InterruptsHeld();
    InterruptsHeld(const InterruptsHeld&) = delete;
    InterruptsHeld& operator=(const InterruptsHeld&) = delete;

private:
    sigset_t previous_;
};

}  // namespace corvella
