#pragma once
// Plays sounds for the Morse sounders: wave files, or samples made in memory. A call never waits
// for the sound: the Morse engine's timer says when it has ended. The real player sends them to
// the sound server; tests use one that records what was played and when. All calls come from the
// thread that made the player.

#include <QString>

struct Wave;

class WavePlayer
{
public:
    virtual ~WavePlayer() = default;
    /** Queues the wave file at `path` and returns at once. A file that cannot be played is
     *  replaced by the default sound. */
    virtual void play(const QString& path) = 0;
    /** Queues a sound already in memory and returns at once. */
    virtual void play(const Wave& wave) = 0;
};
