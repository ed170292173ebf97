#pragma once
// A step timer in virtual time, for tests: nothing happens until the test moves the clock on, and
// then every step due happens at once, in order, so that a whole exam runs in moments. It can
// also fire every step a little late, as a busy machine does.

#include "drill/timelineplayer.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

class VirtualStepTimer : public drill::StepTimer
{
public:
    qint64 now() const override { return m_now; }
    void start(int ms, std::function<void()> done) override
    {
        m_due = m_now + ms;
        m_done = std::move(done);
    }
    void stop() override
    {
        m_due.reset();
        m_done = nullptr;
    }

    /** Runs every step due up to `until` (ms of virtual time) and leaves the clock there. */
    void runUntil(qint64 until)
    {
        while (m_due && *m_due + lateMs <= until) {
            m_now = *m_due + lateMs;
            m_due.reset();
            std::exchange(m_done, nullptr)();
        }
        m_now = std::max(m_now, until);
    }
    /** Runs until nothing is due. */
    void runAll()
    {
        while (m_due)
            runUntil(*m_due + lateMs);
    }
    bool pending() const { return m_due.has_value(); }

    int lateMs = 0; // how late every step fires

private:
    qint64 m_now = 0;
    std::optional<qint64> m_due;
    std::function<void()> m_done;
};
