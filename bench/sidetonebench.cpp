// Prints how long the side tone takes to sound after the key goes down: for each of a number of
// presses, the time from the key to the first samples of the tone written to the sound server,
// plus the stream's latency the server gave then. Figures, not a test.
//   pennolo_sidetone_bench   (needs a sound server; tests/e2e/headless.sh starts one)

#include "morse/sidetone.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int kPresses = 40;
constexpr auto kHeld = std::chrono::milliseconds(60);
constexpr auto kConnectWait = std::chrono::seconds(5);
constexpr auto kPoll = std::chrono::milliseconds(10);

} // namespace

int main()
{
    PulseSideTone tone;
    tone.start(700, 100);
    const auto until = std::chrono::steady_clock::now() + kConnectWait;
    while (!tone.connected() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(kPoll);
    if (!tone.connected()) {
        std::fprintf(stderr, "no sound server\n");
        return 1;
    }
    std::this_thread::sleep_for(kHeld * 5); // the stream settles
    std::vector<double> delays;
    qint64 last = -1;
    for (int i = 0; i < kPresses; ++i) {
        tone.setKeyDown(true);
        std::this_thread::sleep_for(kHeld);
        const qint64 delay = tone.lastOnsetDelayUs();
        if (delay >= 0 && delay != last)
            delays.push_back(double(delay) / 1000.0);
        last = delay;
        tone.setKeyDown(false);
        std::this_thread::sleep_for(kHeld);
    }
    tone.stop();
    if (delays.empty()) {
        std::fprintf(stderr, "no tone measured\n");
        return 1;
    }
    std::sort(delays.begin(), delays.end());
    double sum = 0;
    for (double d : delays)
        sum += d;
    std::printf("key to side tone over %zu presses: median %.1f ms, mean %.1f ms, worst %.1f ms\n",
                delays.size(), delays[delays.size() / 2], sum / double(delays.size()),
                delays.back());
    return 0;
}
