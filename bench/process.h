#pragma once
// Child processes for the benchmark: start one, read how much processor time it has used so far,
// and stop it, learning its peak memory.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

struct Process
{
    pid_t pid = -1;
    bool running() const { return pid > 0; }
};

struct Ended
{
    long peakKb = 0;  // largest resident set
    double cpuMs = 0; // user + system, all threads
};

/** Starts `argv` with its output sent to `log` (nothing when empty). */
Process start(const std::vector<std::string>& argv, const std::string& log = {});

/** Runs `argv` to its end; its exit status, or -1. */
int run(const std::vector<std::string>& argv);

/** Processor time the process has used so far, all its threads, in milliseconds. */
double cpuMs(const Process& process);

/** Ends the process with `signal` (forcefully after two seconds) and reports what it used. */
Ended stop(Process& process, int signal);

/** Sleeps for `ms` milliseconds. */
void sleepMs(double ms);
