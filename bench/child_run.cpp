#include "bench/child_run.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace corvella::bench {

ChildRun RunChild(const std::vector<std::string>& command, const std::string& folder) {
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    // The child is forked, not spawned: a spawned child shares this process's memory until it
    // runs the program, and the kernel counts this process's largest size as its own. A forked
    // one starts from this process's current size, which trimming the heap keeps small.
    malloc_trim(0);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(126);
        const int devNull = ::open("/dev/null", O_WRONLY);
        if (devNull < 0) ::_exit(126);
        ::dup2(devNull, STDOUT_FILENO);
        ::dup2(devNull, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ChildRun run;
    rusage usage{};
    if (child < 0 || ::wait4(child, &run.status, 0, &usage) != child) {
        run.status = -1;
        return run;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.succeeded = WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0;
    run.peakBytes = usage.ru_maxrss * 1024L;  // kilobytes
    return run;
}

std::string CommandLine(const std::vector<std::string>& command) {
    std::string line;
    for (const std::string& word : command) line += (line.empty() ? "" : " ") + word;
    return line;
}

}  // namespace corvella::bench
