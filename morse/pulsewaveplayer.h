#pragma once
// The program's wave player: plays wave files through the PulseAudio sound server (PipeWire
// desktops serve its protocol too) and returns when the sound has been heard to its end.
//
// One connection to the server stays open, with one stream per sample format, each asking for
// about 20 ms of buffering, so that a call returns within a few milliseconds of the sound's own
// length and a busy machine does not break a tone into pieces. Every wait is bounded: a server
// that stops answering holds a call for at most the sound's length and a second. When no server
// can be reached the player says so once on stderr and plays nothing, trying again now and then.
//
// The player runs on the thread that created it, and only there.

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

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};
