#include "process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <thread>

extern char** environ;

Process start(const std::vector<std::string>& argv, const std::string& log)
{
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const char* out = log.empty() ? "/dev/null" : log.c_str();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out, O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    Process process;
    if (posix_spawnp(&process.pid, args[0], &actions, nullptr, args.data(), environ) != 0)
        process.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return process;
}

int run(const std::vector<std::string>& argv)
{
    Process process = start(argv);
    if (!process.running())
        return -1;
    int status = 0;
    if (waitpid(process.pid, &status, 0) != process.pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double cpuMs(const Process& process)
{
    clockid_t clock;
    timespec used{};
    if (clock_getcpuclockid(process.pid, &clock) != 0 || clock_gettime(clock, &used) != 0)
        return -1;
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

Ended stop(Process& process, int signal)
{
    Ended ended;
    if (!process.running())
        return ended;
    kill(process.pid, signal);
    int status = 0;
    rusage usage{};
    for (int waited = 0; wait4(process.pid, &status, WNOHANG, &usage) == 0; ++waited) {
        if (waited == 200)
            kill(process.pid, SIGKILL);
        sleepMs(10);
    }
    process.pid = -1;
    ended.peakKb = usage.ru_maxrss;
    ended.cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                  double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return ended;
}

void sleepMs(double ms)
{
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}
