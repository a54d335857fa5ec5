#include "support/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace corvella::test {

namespace {

std::string ReadAndRemove(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ::unlink(path.c_str());
    return text;
}

// Starts the converter with fd 1 and 2 as given and standard input empty.
pid_t Spawn(const std::vector<std::string>& arguments, const std::string& workingFolder, int outFd,
            const std::string& standardOutput, int errFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (standardOutput.empty()) {
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, standardOutput.c_str(), O_WRONLY, 0);
    }
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());

    std::vector<char*> argv;
    std::string program = CORVELLA_CONVERT_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies(arguments);
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The converter starts with the signal handling a shell gives it, whatever this test
    // process ignores (a file-size limit test ignores the signal that would end it).
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + program);
    return pid;
}

}  // namespace

ProcessResult RunConverter(const std::vector<std::string>& arguments,
                           const std::string& workingFolder, const std::string& standardOutput) {
    // The outputs go to files outside the working folder, so they never show up in it.
    char outName[] = "/tmp/corvella-convert-out-XXXXXX";
    char errName[] = "/tmp/corvella-convert-err-XXXXXX";
    const int outFd = ::mkstemp(outName);
    const int errFd = ::mkstemp(errName);
    if (outFd < 0 || errFd < 0) throw std::runtime_error("cannot make output files");

    const pid_t pid = Spawn(arguments, workingFolder, outFd, standardOutput, errFd);
    ::close(outFd);
    ::close(errFd);

    int status = 0;
    ::waitpid(pid, &status, 0);
    ProcessResult result;
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadAndRemove(outName);
    result.err = ReadAndRemove(errName);
    return result;
}

pid_t StartConverter(const std::vector<std::string>& arguments, const std::string& workingFolder) {
    const int nowhere = ::open("/dev/null", O_WRONLY);
    const pid_t pid = Spawn(arguments, workingFolder, nowhere, {}, nowhere);
    ::close(nowhere);
    return pid;
}

}  // namespace corvella::test
