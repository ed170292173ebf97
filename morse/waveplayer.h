#pragma once
// Plays wave files for the Morse sounder. The real player sends them to the sound server; tests
// use one that records what was played and when.

#include <QString>

class WavePlayer
{
public:
    virtual ~WavePlayer() = default;
    /** Plays the wave file at `path` and returns when it has finished. A file that cannot be
     *  played is replaced by the default sound. */
    virtual void play(const QString& path) = 0;
    /** Cuts off any sound at once; later calls to play() return at once, silent. */
    virtual void stop() = 0;
};
