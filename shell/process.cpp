// Child processes over posix_spawn.
#include "shell/process.h"
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts a child with posix_spawn, its standard output going to a truncated file and its standard
// error to /dev/null. The pid it returns is what Process_Poll and Process_Stop take. Poll asks
// waitpid with WNOHANG, so it never blocks, while Stop sends SIGTERM and then waits until the
// child is collected.
extern char** environ;

int Process_Start(std::vector<std::string> args, const std::string& out_file) {
    if (args.empty()) return -1;
    // An empty program name runs this program again through the Linux link to the running
    // executable.
    if (args[0].empty()) args[0] = "/proc/self/exe";
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    return rc == 0 ? static_cast<int>(pid) : -1;
}

int Process_Poll(int pid, int& exit_code) {
    if (pid <= 0) return -1;
    int status = 0;
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == 0) return 0;
    // Covers a failed waitpid (-1), such as a pid that is not a child of this process.
    if (r != pid) return -1;
    exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return 1;
}

void Process_Stop(int pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}
