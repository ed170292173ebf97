// Prints how closely the drill's lamp keeps the standard timing when the light goes alone: for
// each speed, every lamp edge of a few groups against where the standard timing puts it, as the
// mean and the largest lateness of the edges and the drift of the whole group. Figures, not a
// test.
//   pennolo_lamp_bench      (offscreen; takes under a minute)

#include "drill/drillsession.h"
#include "drill/lampsender.h"
#include "morse/morsetiming.h"
#include "morse/waveplayer.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kGroups = 2;
constexpr quint32 kSeed = 17;
constexpr int kSpeeds[] = {4, 12, 20, 40};

// Never asked to play: the light goes alone.
class NoPlayer : public WavePlayer
{
public:
    void play(const QString&) override {}
    void play(const Wave&) override {}
};

// The times (ms from the group's start) at which the standard timing lights and darkens the lamp.
std::vector<double> standardEdges(const QString& group, int wpm)
{
    const morsetiming::Timing t = morsetiming::standard(wpm, wpm);
    std::vector<double> edges;
    double at = 0;
    for (const morse::Pattern& pattern : drill::patterns(group)) {
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            edges.push_back(at);
            at += pattern[i] == '0' ? t.dahMs : t.ditMs;
            edges.push_back(at);
            at += i + 1 < pattern.size() ? t.elementGapMs : t.characterGapMs;
        }
    }
    edges.push_back(at); // the end of the group's last gap
    return edges;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    NoPlayer player;
    LampSender sender(player);
    sender.setLightOnly(true);

    std::printf("%-6s %8s %14s %14s %16s\n", "wpm", "edges", "mean late ms", "max late ms",
                "group drift ms");
    // Each group is sent when the last one has gone (the sender never waits); one speed after
    // another, then the program ends.
    struct Run
    {
        std::size_t speed = 0;
        QStringList groups;
        int next = 0;
        double sum = 0, worst = 0, drift = 0;
        int count = 0;
        QElapsedTimer clock;
        std::vector<double> seen;
    } run;
    QObject::connect(&sender, &LampSender::lampChanged, &sender,
                     [&](bool) { run.seen.push_back(run.clock.nsecsElapsed() / 1e6); });
    std::function<void()> sendNext;
    const auto startSpeed = [&] {
        const int wpm = kSpeeds[run.speed];
        sender.setSpeed(wpm);
        drill::Options options;
        options.groups = kGroups;
        options.characters = drill::Characters::Both;
        run.groups = drill::Session(options, kSeed).groups();
        run.next = 0;
        run.sum = run.worst = run.drift = 0;
        run.count = 0;
        sendNext();
    };
    sendNext = [&] {
        run.seen.clear();
        run.clock.start();
        sender.send(run.groups.at(run.next));
    };
    QObject::connect(&sender, &LampSender::sent, &sender, [&](bool) {
        const int wpm = kSpeeds[run.speed];
        run.seen.push_back(run.clock.nsecsElapsed() / 1e6);
        const std::vector<double> expected = standardEdges(run.groups.at(run.next), wpm);
        // Measured from the first flash, which starts the group.
        for (std::size_t i = 1; i < std::min(run.seen.size(), expected.size()); ++i) {
            const double late = (run.seen[i] - run.seen[0]) - expected[i];
            run.sum += late;
            run.worst = std::max(run.worst, late);
            ++run.count;
        }
        run.drift =
            std::max(run.drift, std::abs((run.seen.back() - run.seen[0]) - expected.back()));
        if (++run.next < run.groups.size()) {
            sendNext();
            return;
        }
        std::printf("%-6d %8d %14.2f %14.2f %16.2f\n", wpm, run.count,
                    run.count ? run.sum / run.count : 0.0, run.worst, run.drift);
        if (++run.speed < std::size(kSpeeds))
            startSpeed();
        else
            QCoreApplication::quit();
    });
    startSpeed();
    return QApplication::exec();
}
