#include "quiz/io/interrupt_cleanup.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>

namespace corvella {

namespace {

// Read by a signal handler, so a fixed buffer and a flag that is set only once the name is in it.
char temporaryPath[PATH_MAX];
volatile sig_atomic_t temporaryPathSet = 0;

sigset_t InterruptSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signalNumber);
    return signals;
}

extern "C" void RemoveTemporaryFileAndEnd(int signalNumber) {
    if (temporaryPathSet) ::unlink(temporaryPath);
    // SA_RESETHAND restored the default action, so raising again ends the process as usual.
    ::raise(signalNumber);
}

}  // namespace

void RemoveTemporaryFileOnInterrupt() {
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryFileAndEnd;
    // glibc spells the flag as an unsigned constant beyond int's range; the field is an int.
    action.sa_flags = static_cast<int>(SA_RESETHAND);
    action.sa_mask = InterruptSignals();
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        ::sigaction(signalNumber, &action, nullptr);
    }
}

void RememberTemporaryFile(const char* path) {
    temporaryPathSet = 0;
    const std::size_t length = std::strlen(path);
    if (length >= sizeof temporaryPath) return;
    std::memcpy(temporaryPath, path, length + 1);
    temporaryPathSet = 1;
}

void ForgetTemporaryFile() { temporaryPathSet = 0; }

InterruptsHeld::InterruptsHeld() {
    const sigset_t signals = InterruptSignals();
    ::sigprocmask(SIG_BLOCK, &signals, &previous_);
}

InterruptsHeld::~InterruptsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace corvella
