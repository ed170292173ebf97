#pragma once
// Virtual time for the Morse engine: a timer whose clock moves only when a test runs the engine,
// so that a whole presentation takes no time, and each wait ends exactly when it was asked to on
// that clock (or, to play a busy machine, a set time late). runMorse() handles the events posted
// meanwhile (clicks, keys) before each step, as the program's event loop would.

#include "morse/enginetimer.h"
#include "morse/morseengine.h"

#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <memory>

class VirtualTimer : public EngineTimer
{
public:
    void start(int ms, std::function<void()> done) override
    {
        m_due = m_now + std::max(0, ms);
        m_done = std::move(done);
    }
    void stop() override { m_done = {}; }
    qint64 now() const override { return m_now; }

    /** Moves the clock to the waiting call and makes it; false when none waits. */
    bool fire()
    {
        if (!m_done)
            return false;
        m_now = std::max(m_now, m_due + lateMs);
        const std::function<void()> done = std::exchange(m_done, {});
        done();
        return true;
    }
    /** Makes every call due up to `until` (ms of virtual time) and leaves the clock there. */
    void runUntil(qint64 until)
    {
        while (m_done && m_due + lateMs <= until)
            fire();
        m_now = std::max(m_now, until);
    }
    /** Makes calls until none waits. */
    void runAll()
    {
        while (fire()) {
        }
    }
    bool pending() const { return bool(m_done); }

    int lateMs = 0; // how late every call comes

private:
    qint64 m_now = 0;
    qint64 m_due = 0;
    std::function<void()> m_done;
};

/** Puts virtual time into the shared engine and returns its timer. */
inline VirtualTimer& useVirtualTime()
{
    auto timer = std::make_unique<VirtualTimer>();
    VirtualTimer& t = *timer;
    MorseEngine::shared().setTimer(std::move(timer));
    return t;
}

/** Runs the shared engine until nothing is asked for or plays, handling events between steps. */
inline void runMorse()
{
    auto& timer = static_cast<VirtualTimer&>(MorseEngine::shared().timer());
    for (int steps = 0; steps < 100000; ++steps) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (!timer.fire() && !MorseEngine::shared().isBusy()) {
            QCoreApplication::processEvents();
            if (!MorseEngine::shared().isBusy())
                return;
        }
    }
    QFAIL("the Morse engine never fell idle");
}
