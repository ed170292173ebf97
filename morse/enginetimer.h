#pragma once
// The time the Morse engine keeps: a clock and one timer that calls back once. The program uses
// Qt's precise timer; tests put in one that keeps virtual time, so that a whole presentation runs
// in no time at all.

#include <QtGlobal>

#include <functional>
#include <memory>

class EngineTimer
{
public:
    virtual ~EngineTimer() = default;
    /** Calls `done` once, `ms` milliseconds from now; replaces a call still waiting. */
    virtual void start(int ms, std::function<void()> done) = 0;
    /** Drops the call still waiting, if any. */
    virtual void stop() = 0;
    /** Milliseconds on this timer's clock. */
    virtual qint64 now() const = 0;
};

/** A timer on Qt's precise timer and a monotonic clock, for the thread that runs the windows. */
std::unique_ptr<EngineTimer> makeQtEngineTimer();
