#pragma once
// The program's wave player: plays wave files through the PulseAudio sound server (PipeWire
// desktops serve its protocol too). A call queues the sound and returns at once; a thread of the
// player's own hands the queue to the server (PulseAudio's simple blocking style, kept off the
// windows' thread).
//
// The thread connects as the player is made, and opens the stream of the Morse sounds' format
// corked, so that the first sound is not late by the time a connection takes. One connection to the
// server stays open, with one stream per sample format, each asking for about 20 ms of
// buffering, so that a busy machine does not break a tone into pieces. Every wait of the
// player's thread is bounded: a server that stops answering (takes no more sound, or answers no
// question once the sound has had its time) holds it for at most the sound's length and a
// second, and the next sound connects afresh; a server that is only slow to say it has played a
// sound is no outage. When no server can be reached the player says so once on stderr and plays
// nothing, trying again now and then. A player that goes cuts its sound off at once.
//
// Calls come from the thread that created the player.

#include "waveplayer.h"

#include <memory>

struct Wave;

class PulseWavePlayer : public WavePlayer
{
public:
    PulseWavePlayer();
    ~PulseWavePlayer() override;

    void play(const QString& path) override;
    void play(const Wave& wave) override;

    /** Whether every sound queued has been dealt with (tests). */
    bool idle() const;
    /** How many sounds the server has taken in full (tests). */
    int taken() const;

private:
    struct Connection;
    struct Worker;
    std::unique_ptr<Worker> m_worker;
};
