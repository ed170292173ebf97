#pragma once
// A wave player for tests: records the name of each file played and when, plays nothing, and can
// run a piece of the test "during" a sound, for example to post a click that must wait for the
// next pause.

#include "morse/waveplayer.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>

#include <functional>

class RecordingPlayer : public WavePlayer
{
public:
    RecordingPlayer() { clock.start(); }

    void play(const QString& path) override
    {
        files << QFileInfo(path).fileName();
        times << clock.elapsed();
        if (during)
            during(int(files.size()) - 1);
    }
    void stop() override { stopped = true; }

    /** Runs while sound number `n` (from 0) "plays". */
    std::function<void(int n)> during;
    QStringList files;
    QList<qint64> times;
    bool stopped = false;
    QElapsedTimer clock;
};
