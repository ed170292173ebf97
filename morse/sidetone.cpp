/*
 * Drives the side tone through one PulseAudio stream per start. start() replaces the shared Worker
 * and detaches a thread to run its loop, while setKeyDown() and stop() only set the worker's
 * atomics, so the calling thread never waits on the server. The loop builds a chunk shaped by a
 * gate that follows the key, then blocks in the write, which paces it to the server's buffer. The
 * constructor makes a worker that never runs, so connected() answers false and lastOnsetDelayUs()
 * -1 before any start.
 */
#include "morse/sidetone.h"

#include "morse/morsetiming.h"

#include <pulse/simple.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Each write holds this much sound; the server is asked to keep about twice as much queued.
constexpr double kChunkMs = 2.5;
constexpr double kQueuedMs = 8;
// The gate rises and falls over this long, so that the tone neither clicks nor lags.
constexpr double kGateRampMs = 3;

// Bytes of mono 16-bit sound in `ms`, rounded to whole samples first: at 44100 samples a second,
// 2.5 ms is 110.25, so 110 samples and 220 bytes.
std::uint32_t bytesFor(double ms)
{
    return std::uint32_t(std::lround(morsetiming::kRate * ms / 1000.0)) *
           std::uint32_t(sizeof(std::int16_t));
}

} // namespace

struct PulseSideTone::Worker
{
    std::atomic<bool> running{false};
    std::atomic<bool> down{false};
    std::atomic<bool> connected{false};
    std::atomic<qint64> downAtUs{-1}; // when the gate was last asked open, on the steady clock
    std::atomic<qint64> onsetDelayUs{-1};
    int pitchHz = 700;
    int volume = 100;

    static qint64 nowUs()
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   Clock::now().time_since_epoch())
            .count();
    }

    void run()
    {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, std::uint32_t(morsetiming::kRate), 1};
        // Only the target length and the minimum request are set; the (uint32)-1 fields leave
        // those to the server's defaults.
        pa_buffer_attr attr;
        attr.maxlength = std::uint32_t(-1);
        attr.tlength = bytesFor(kQueuedMs);
        attr.prebuf = std::uint32_t(-1);
        attr.minreq = bytesFor(kChunkMs);
        attr.fragsize = std::uint32_t(-1);
        int error = 0;
        pa_simple* stream = pa_simple_new(nullptr, "Pennolo", PA_STREAM_PLAYBACK, nullptr,
                                          "Side tone", &spec, nullptr, &attr, &error);
        if (!stream) {
            qWarning("Pennolo: no side tone from the sound server (%s).", pa_strerror(error));
            return;
        }
        connected = true;
        const int count = int(std::lround(morsetiming::kRate * kChunkMs / 1000.0));
        const double step = 2 * std::numbers::pi * pitchHz / morsetiming::kRate;
        // The gate moves this much per sample, so it crosses from 0 to 1 in the ramp's sample
        // count; the shaping below bends that straight ramp into a raised cosine.
        const double gateStep = 1000.0 / (kGateRampMs * morsetiming::kRate);
        const double peak = morsetiming::kAmplitude * volume / 100.0 * INT16_MAX;
        std::vector<std::int16_t> samples(std::size_t(count), 0);
        double phase = 0;
        double gate = 0;
        bool wasDown = false;
        // The key is read once per chunk, so a change takes effect at the next chunk. Phase and
        // gate carry over between chunks, so the waveform stays continuous.
        while (running) {
            const bool isDown = down;
            const qint64 askedAt = downAtUs;
            for (std::int16_t& s : samples) {
                gate = isDown ? std::min(1.0, gate + gateStep) : std::max(0.0, gate - gateStep);
                // A raised-cosine gate: the tone rises and falls without a click.
                const double shaped = 0.5 - 0.5 * std::cos(std::numbers::pi * gate);
                s = std::int16_t(std::lround(peak * shaped * std::sin(phase)));
                phase = std::fmod(phase + step, 2 * std::numbers::pi);
            }
            // This runs only on the chunk where the key is first seen down. The time since
            // setKeyDown stamped it, plus what the server reports still queued ahead, estimates
            // when the first gated sample is heard.
            if (isDown && !wasDown && askedAt >= 0) {
                const qint64 latency = qint64(pa_simple_get_latency(stream, &error));
                onsetDelayUs = nowUs() - askedAt + latency;
            }
            wasDown = isDown;
            if (pa_simple_write(stream, samples.data(), samples.size() * sizeof(std::int16_t),
                                &error) < 0) {
                qWarning("Pennolo: the side tone stopped (%s).", pa_strerror(error));
                // A failed write ends the loop; the stream is still flushed and freed below, and
                // connected drops back to false.
                break;
            }
        }
        // Flushing drops the queued sound, so the tone stops at once rather than playing out the
        // buffer.
        pa_simple_flush(stream, &error);
        pa_simple_free(stream);
        connected = false;
    }
};

PulseSideTone::PulseSideTone() : m_worker(std::make_shared<Worker>()) {}

PulseSideTone::~PulseSideTone()
{
    stop();
}

void PulseSideTone::start(int pitchHz, int volume)
{
    stop();
    m_worker = std::make_shared<Worker>();
    m_worker->pitchHz = pitchHz;
    m_worker->volume = volume;
    // running is set before the thread starts, so its loop cannot see false and end at once.
    m_worker->running = true;
    // The thread keeps its worker alive until it has closed its stream.
    std::thread([w = m_worker] { w->run(); }).detach();
}

void PulseSideTone::stop()
{
    // Returns without joining; the thread sees the flag after its current write and closes the
    // stream on its own.
    m_worker->running = false;
}

void PulseSideTone::setKeyDown(bool down)
{
    // The time is stamped only on a rise, so a repeated true does not move the moment the onset
    // delay is measured from.
    if (down && !m_worker->down)
        m_worker->downAtUs = Worker::nowUs();
    m_worker->down = down;
}

qint64 PulseSideTone::lastOnsetDelayUs() const
{
    return m_worker->onsetDelayUs;
}

bool PulseSideTone::connected() const
{
    return m_worker->connected;
}
