// Prints how closely the exam's lamp keeps its timeline on the program's own precise timers: for
// a stretch of an exam at 4 and 8 words a minute (standard and sent by hand), each lamp edge
// against where the timeline puts it, as the mean and the largest lateness of the edges and the
// lateness of the last. Figures, not a test.
//   pennolo_lampexam_bench      (offscreen; takes about a minute)

#include "drill/lampexam.h"
#include "drill/timeline.h"
#include "drill/timelineplayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr quint32 kExam = 2026;
constexpr qint64 kStretchMs = 12'000; // of each exam sent, from its start

struct Run
{
    int wpm;
    bool handSent;
};
constexpr Run kRuns[] = {{4, false}, {4, true}, {8, false}, {8, true}};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("%-5s %-9s %6s %10s %10s %10s\n", "wpm", "sending", "edges", "mean ms", "worst ms",
                "last ms");
    for (const Run& run : kRuns) {
        const drill::Sending sending{run.wpm, 0, run.handSent, kExam};
        drill::Timeline all = drill::timeline(drill::exam::plan(kExam).sentPatterns(), sending);
        // The segments that start within the stretch.
        drill::Timeline timeline;
        qint64 at = 0;
        std::vector<qint64> expected; // each edge where the timeline puts it
        for (const drill::Segment& s : all) {
            if (at >= kStretchMs)
                break;
            timeline << s;
            at += s.durationMs;
            expected.push_back(at);
        }
        drill::QtStepTimer timer;
        drill::TimelinePlayer player(timer);
        QElapsedTimer clock;
        std::vector<qint64> seen;
        QObject::connect(&player, &drill::TimelinePlayer::lampChanged, &app,
                         [&](bool) { seen.push_back(clock.elapsed()); });
        QObject::connect(&player, &drill::TimelinePlayer::finished, &app, [&] {
            seen.push_back(clock.elapsed());
            app.quit();
        });
        QTimer::singleShot(0, &app, [&] {
            clock.start();
            player.play(timeline);
        });
        app.exec();
        // The first change is the lamp lit at the start; every later one ends a segment.
        double sum = 0;
        qint64 worst = 0, last = 0;
        const std::size_t n = std::min(expected.size(), seen.size() - 1);
        for (std::size_t i = 0; i < n; ++i) {
            last = seen[i + 1] - expected[i];
            sum += double(last);
            worst = std::max(worst, last);
        }
        std::printf("%-5d %-9s %6zu %10.2f %10lld %10lld\n", run.wpm,
                    run.handSent ? "by hand" : "standard", n, n ? sum / double(n) : 0.0,
                    static_cast<long long>(worst), static_cast<long long>(last));
    }
    return 0;
}
