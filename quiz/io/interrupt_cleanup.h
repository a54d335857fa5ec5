#pragma once

#include <signal.h>

#include <string>

namespace corvella {

// A named temporary file that ReplaceFile has made and not yet renamed is remembered here, so an
// interrupted program can remove it. One name at a time: replacing is not done in parallel.

// Installs handlers for SIGINT, SIGTERM and SIGHUP that remove the remembered temporary file,
// if any, and then end the process by the same signal, so the exit status is the usual one.
// For programs that may be interrupted in the middle of a write, such as corvella-convert.
void RemoveTemporaryFileOnInterrupt();

// The owner of a named temporary file's path for the handlers: it remembers the path while the
// file has that name and forgets it when the name is gone, at the latest when it is destroyed.
class RemovedOnInterrupt {
public:
    RemovedOnInterrupt() = default;
    ~RemovedOnInterrupt() { forget(); }
    RemovedOnInterrupt(const RemovedOnInterrupt&) = delete;
    RemovedOnInterrupt& operator=(const RemovedOnInterrupt&) = delete;

    // Remembers `path` in place of any other (too long a path is not remembered).
    void remember(const std::string& path);
    void forget();

private:
    bool remembered_ = false;
};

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
