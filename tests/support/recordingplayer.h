#pragma once
// A wave player for tests: records what was played (a file's name, or "(samples)" and the samples
// themselves) and when, plays nothing, and can run a piece of the test "during" a sound, for
// example to post a click that must wait for the next pause. Like the real player it returns at
// once; the engine's timer says when the sound has ended.

#include "morse/wavefile.h"
#include "morse/waveplayer.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>

#include <functional>
#include <vector>

class RecordingPlayer : public WavePlayer
{
public:
    static inline const QString kSamples = QStringLiteral("(samples)");

    RecordingPlayer() { clock.start(); }
    /** Times sounds on `now` (the engine's clock) rather than the wall clock. */
    explicit RecordingPlayer(std::function<qint64()> now) : RecordingPlayer() { m_now = now; }

    void play(const QString& path) override { record(QFileInfo(path).fileName(), {}); }
    void play(const Wave& wave) override { record(kSamples, wave); }

    /** Runs while sound number `n` (from 0) "plays". */
    std::function<void(int n)> during;
    QStringList files;
    QList<qint64> times;
    std::vector<Wave> waves; // one a sound; empty for a file
    QElapsedTimer clock;

private:
    std::function<qint64()> m_now;
    void record(const QString& name, const Wave& wave)
    {
        files << name;
        times << (m_now ? m_now() : clock.elapsed());
        waves.push_back(wave);
        if (during)
            during(int(files.size()) - 1);
    }
};
