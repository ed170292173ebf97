#pragma once
// The side tone heard while the learner holds the key down. It is not a queue of finished sounds:
// a stream runs while the sending page is open, a thread of its own writing a few milliseconds of
// samples at a time, and the key opens and closes a gate on it, so that the tone starts within
// the stream's short buffer of the key going down. The gate rises and falls over a few
// milliseconds, so that a tone never clicks. The real one plays through the sound server
// (PulseAudio's simple blocking writes, kept off the windows' thread, which never waits for
// them); tests use one that notes when the gate moved.

#include <QtGlobal>

#include <memory>

class SideTone
{
public:
    virtual ~SideTone() = default;
    /** Starts the stream at `pitchHz` and `volume` (percent); returns at once. */
    virtual void start(int pitchHz, int volume) = 0;
    /** Stops the stream; the tone ends at once. */
    virtual void stop() = 0;
    /** Opens (true) or closes the gate; returns at once. */
    virtual void setKeyDown(bool down) = 0;
};

class PulseSideTone : public SideTone
{
public:
    PulseSideTone();
    ~PulseSideTone() override;

    void start(int pitchHz, int volume) override;
    void stop() override;
    void setKeyDown(bool down) override;

    /** The last time the gate opened: µs from the call until the first sound of it was written,
     *  plus the stream's latency as the server gave it then; -1 before any (the benchmark). */
    qint64 lastOnsetDelayUs() const;
    /** Whether the stream reached the sound server. */
    bool connected() const;

private:
    struct Worker;
    // The stream under way, shared with its thread: stopping never waits for the thread (a
    // sound server slow to answer would hold the windows), it lets it end on its own.
    std::shared_ptr<Worker> m_worker;
};
