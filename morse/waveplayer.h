#pragma once
// Plays sounds for the Morse sounders: wave files, or samples made in memory. The real player
// sends them to the sound server; tests use one that records what was played and when. The
// program has one player, shared by every window's sounder; all calls come from the thread that
// made it.

#include <QString>

struct Wave;

class WavePlayer
{
public:
    virtual ~WavePlayer() = default;
    /** Plays the wave file at `path` and returns when it has finished. A file that cannot be
     *  played is replaced by the default sound. */
    virtual void play(const QString& path) = 0;
    /** Plays a sound already in memory and returns when it has finished. */
    virtual void play(const Wave& wave) = 0;
};
