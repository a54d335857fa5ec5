#include "quiz/io/interrupt_cleanup.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>

namespace corvella {

namespace {

// The path RemovedOnInterrupt remembers, copied where the signal handler can reach it: a handler
// has no object to ask, so this stays at namespace scope, in a fixed buffer (a handler may not
// allocate) with a flag that is set only once the name is in it.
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
    action.sa_flags = SA_RESETHAND;
    action.sa_mask = InterruptSignals();
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        ::sigaction(signalNumber, &action, nullptr);
    }
}

void RemovedOnInterrupt::remember(const std::string& path) {
    temporaryPathSet = 0;
    remembered_ = false;
    if (path.size() >= sizeof temporaryPath) return;
    std::memcpy(temporaryPath, path.c_str(), path.size() + 1);
    temporaryPathSet = 1;
    remembered_ = true;
}

void RemovedOnInterrupt::forget() {
    if (!remembered_) return;
    temporaryPathSet = 0;
    remembered_ = false;
}

InterruptsHeld::InterruptsHeld() {
    const sigset_t signals = InterruptSignals();
    ::sigprocmask(SIG_BLOCK, &signals, &previous_);
}

InterruptsHeld::~InterruptsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace corvella
