#pragma once
// Click-to-sound latency, watched from outside the program: the benchmark clicks a point of a
// window with XTest, knowing when the X server took each click, while it records the sound
// server's null sink itself, knowing when each sample was rendered; the latency of a click is the
// time to the first sample of the first tone after it.

#include <string>
#include <vector>

struct ClickLatency
{
    bool ok = false;
    std::string why;         // when not ok
    std::vector<double> ms;  // one a click, in order
    std::string capturePath; // the recording, kept for a look afterwards
};

/** Clicks (x, y) of X window `window` `clicks` times, `spacingMs` apart, and measures each. */
ClickLatency measureClickLatency(unsigned long window, int x, int y, int clicks, double spacingMs,
                                 const std::string& capturePath);
