// Prints how closely the exam's lamp keeps its timeline on the program's own precise timers: for
// a stretch of an exam at 4 and 8 words a minute (standard and sent by hand), each lamp edge
// against where the timeline puts it, as the mean and the largest lateness of the edges and the
// lateness of the last. Figures, not a test.
//   pennolo_lampexam_bench      (offscreen; takes about a minute)

#include "drill/lampexam.h"
#include "drill/lampsender.h"
#include "morse/waveplayer.h"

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

// The light goes alone.
class NoPlayer : public WavePlayer
{
public:
    void play(const QString&) override {}
    void play(const Wave&) override {}
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("%-5s %-9s %6s %10s %10s %10s\n", "wpm", "sending", "edges", "mean ms", "worst ms",
                "last ms");
    NoPlayer silence;
    for (const Run& run : kRuns) {
        LampSender sender(silence);
        sender.setSpeed(run.wpm);
        const std::optional<quint32> seed =
            run.handSent ? std::optional<quint32>(kExam) : std::nullopt;
        // The first words of the exam, as many as start within the stretch.
        const QList<morse::Word> all = drill::exam::plan(kExam).sentPatterns();
        QList<morse::Word> words;
        for (const morse::Word& w : all) {
            if (!words.isEmpty() && sender.priorityLengthMs(words, seed) >= kStretchMs)
                break;
            words << w;
        }
        // Each edge where the timeline puts it: every segment's end changes the lamp.
        morse::Sending sending{run.wpm, 0, run.handSent, kExam};
        std::vector<qint64> expected;
        qint64 at = 0;
        for (const morse::Segment& s :
             morse::timeline(words, sending, {morse::Mark::WordGap, std::nullopt}))
            expected.push_back(at += s.durationMs);
        QElapsedTimer clock;
        std::vector<qint64> seen;
        QObject::connect(&sender, &LampSender::lampChanged, &app,
                         [&](bool) { seen.push_back(clock.elapsed()); });
        QObject::connect(&sender, &LampSender::sent, &app, [&] { app.quit(); });
        QTimer::singleShot(0, &app, [&] {
            clock.start();
            sender.sendWithPriority(words, seed);
        });
        app.exec();
        double sum = 0;
        qint64 worst = 0, last = 0;
        const std::size_t n = std::min(expected.size(), seen.size());
        for (std::size_t i = 0; i < n; ++i) {
            last = seen[i] - expected[i];
            sum += double(last);
            worst = std::max(worst, last);
        }
        std::printf("%-5d %-9s %6zu %10.2f %10lld %10lld\n", run.wpm,
                    run.handSent ? "by hand" : "standard", n, n ? sum / double(n) : 0.0,
                    static_cast<long long>(worst), static_cast<long long>(last));
    }
    return 0;
}
