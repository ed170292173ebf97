#pragma once
// The wave player for tests: records what was played (a file's name, or "(samples)" and the
// samples themselves) and when, plays nothing, and can run a piece of the test "during" a sound,
// for example to post a click that must wait for the next pause. Like the real player it returns
// at once; the engine's timer says when the sound has ended. Players made over another one write
// into its records, so that every window's sound lands in one list.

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
    /** Records into `log` instead of itself. */
    explicit RecordingPlayer(RecordingPlayer& log) : m_log(&log) {}

    void play(const QString& path) override { m_log->record(QFileInfo(path).fileName(), {}); }
    void play(const Wave& wave) override { m_log->record(kSamples, wave); }

    /** Every sound made in memory, laid down at the moment it was played, as one recording. */
    std::vector<std::int16_t> mix(int rate = 44100) const
    {
        std::vector<std::int16_t> out;
        for (std::size_t i = 0; i < waves.size(); ++i) {
            const auto at = std::size_t(times[qsizetype(i)] * rate / 1000);
            const std::vector<std::int16_t>& s = waves[i].samples;
            if (out.size() < at + s.size())
                out.resize(at + s.size());
            for (std::size_t k = 0; k < s.size(); ++k)
                out[at + k] = std::int16_t(out[at + k] + s[k]);
        }
        return out;
    }

    /** Runs while sound number `n` (from 0) "plays". */
    std::function<void(int n)> during;
    QStringList files;
    QList<qint64> times;
    std::vector<Wave> waves; // one a sound; empty for a file
    QElapsedTimer clock;

private:
    RecordingPlayer* m_log = this;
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
