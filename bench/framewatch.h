#pragma once
// Watches the X server from outside a program for its first frame: the first time anything is
// drawn into a top-level window after that window was mapped (the X Damage extension reports it).
// The same watch serves every program measured, with no help from the program itself.

#include <chrono>
#include <memory>
#include <optional>

using Clock = std::chrono::steady_clock;

struct FirstFrame
{
    unsigned long window = 0;  // the X window drawn into
    Clock::time_point mapped;  // when it appeared on the screen
    Clock::time_point painted; // when it was first drawn into
};

class FrameWatch
{
public:
    /** Connects to $DISPLAY; `ok()` says whether it could, with the Damage extension. */
    FrameWatch();
    ~FrameWatch();
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    bool ok() const;
    /** Forgets the windows seen so far; call before starting the program to watch. */
    void reset();
    /** Waits until a newly created top-level window is mapped and drawn into, or until `deadline`.
     */
    std::optional<FirstFrame> waitFirstFrame(Clock::time_point deadline);

private:
    struct State;
    std::unique_ptr<State> m_state;
};
