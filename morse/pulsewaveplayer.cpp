#include "pulsewaveplayer.h"

#include "morsetiming.h"
#include "wavefile.h"

#include <QtGlobal>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr pa_usec_t kBufferUs = 20'000;
// How long past a sound's own length the player's thread waits for a server that has stopped
// answering.
constexpr auto kGrace = 1s;
// After the server could not be reached, how long sounds stay silent before the next try. A
// server that was reached and then stopped answering is tried again at the next sound.
constexpr auto kRetryAfter = 5s;
// A sound that waited longer than this in the queue (behind a stalled server) is dropped: it
// would come too late to go with its lamp.
constexpr auto kStale = 500ms;
// Sample formats kept open at once; the least recently used goes when another is needed.
constexpr size_t kMaxStreams = 4;
// The server gets this much beyond what it asks for, so that a busy machine cannot starve a tone.
constexpr size_t kWriteAhead = 256 * 1024;

constexpr const char* kAppName = "Pennolo";

pa_proplist* properties()
{
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, kAppName);
    // Same id and icon as the desktop launcher. No media role: as an "event" the Morse would
    // follow the desktop's alert volume, which many people turn down.
    pa_proplist_sets(props, PA_PROP_APPLICATION_ID, "org.example.Pennolo");
    pa_proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, "org.example.Pennolo");
    return props;
}

} // namespace

struct PulseWavePlayer::Connection
{
    struct Stream
    {
        int rate;
        int channels;
        pa_stream* stream;
    };

    pa_mainloop* loop = pa_mainloop_new();
    pa_context* context = nullptr;
    std::vector<Stream> streams; // least recently used first
    bool warned = false;
    Clock::time_point retryAt{};

    ~Connection()
    {
        close();
        if (loop)
            pa_mainloop_free(loop);
    }

    /** Handles what the server sends until `deadline`; false when the time is up or the
     *  player is going. */
    bool iterate(Clock::time_point deadline)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
        if (left <= 0us || stopping)
            return false;
        const int timeout = int(std::min<qint64>(left.count(), INT_MAX));
        if (pa_mainloop_prepare(loop, timeout) < 0 || pa_mainloop_poll(loop) < 0 ||
            pa_mainloop_dispatch(loop) < 0)
            return false;
        return true;
    }

    /** Drops the connection; the server then silences its streams at once. */
    void close()
    {
        if (context)
            pa_context_disconnect(context);
        for (const Stream& s : streams)
            pa_stream_unref(s.stream);
        streams.clear();
        if (context)
            pa_context_unref(context);
        context = nullptr;
    }

    bool fail(const char* why, bool wait = true)
    {
        close();
        retryAt = wait ? Clock::now() + kRetryAfter : Clock::time_point{};
        // A player that is going breaks off its own waits: the server is not at fault.
        if (!warned && !stopping) {
            qWarning("Pennolo: no sound from the sound server (%s); sounds stay silent.", why);
            warned = true;
        }
        return false;
    }

    bool connect(Clock::time_point deadline)
    {
        if (context && pa_context_get_state(context) == PA_CONTEXT_READY)
            return true;
        close();
        if (Clock::now() < retryAt)
            return false;

        pa_proplist* props = properties();
        context = pa_context_new_with_proplist(pa_mainloop_get_api(loop), kAppName, props);
        pa_proplist_free(props);
        if (!context)
            return fail("out of memory");
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return fail(pa_strerror(pa_context_errno(context)));
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (state == PA_CONTEXT_READY)
                return true;
            if (!PA_CONTEXT_IS_GOOD(state))
                return fail(pa_strerror(pa_context_errno(context)));
            if (!iterate(deadline))
                return fail("the server does not answer", false);
        }
    }

    /** The open stream for the sound's format, opened when there is none (corked, so that it
     *  plays nothing until a sound uncorks it, if `corked`); null on failure. */
    pa_stream* streamFor(const Wave& wave, Clock::time_point deadline, bool corked = false)
    {
        const auto same = std::find_if(streams.begin(), streams.end(), [&](const Stream& s) {
            return s.rate == wave.rate && s.channels == wave.channels;
        });
        if (same != streams.end()) {
            const Stream found = *same;
            streams.erase(same);
            if (pa_stream_get_state(found.stream) == PA_STREAM_READY) {
                streams.push_back(found);
                return found.stream;
            }
            pa_stream_unref(found.stream);
        }
        if (streams.size() >= kMaxStreams) {
            pa_stream_disconnect(streams.front().stream);
            pa_stream_unref(streams.front().stream);
            streams.erase(streams.begin());
        }

        const pa_sample_spec spec{PA_SAMPLE_S16NE, uint32_t(wave.rate), uint8_t(wave.channels)};
        pa_channel_map map;
        pa_channel_map_init_extend(&map, spec.channels, PA_CHANNEL_MAP_DEFAULT);
        pa_proplist* props = properties();
        pa_stream* stream = pa_stream_new_with_proplist(context, "Morse sound", &spec, &map, props);
        pa_proplist_free(props);
        if (!stream)
            return nullptr;
        streams.push_back({wave.rate, wave.channels, stream});

        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(pa_usec_to_bytes(kBufferUs, &spec));
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(-1);
        attr.fragsize = uint32_t(-1);
        const auto flags =
            pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | (corked ? PA_STREAM_START_CORKED : 0));
        if (pa_stream_connect_playback(stream, nullptr, &attr, flags, nullptr, nullptr) < 0)
            return nullptr;
        for (;;) {
            const pa_stream_state_t state = pa_stream_get_state(stream);
            if (state == PA_STREAM_READY)
                return stream;
            if (!PA_STREAM_IS_GOOD(state) || !iterate(deadline))
                return nullptr;
        }
    }

    bool write(pa_stream* stream, const Wave& wave, Clock::time_point deadline)
    {
        const auto* data = reinterpret_cast<const char*>(wave.samples.data());
        size_t left = wave.samples.size() * sizeof(wave.samples[0]);
        // What may still go beyond the server's asking. A new stream on a sink that plays far
        // ahead may not ask for a second or more: a short sound is not kept waiting for that.
        size_t ahead = kWriteAhead;
        while (left > 0) {
            const size_t room = pa_stream_writable_size(stream);
            if (room == size_t(-1))
                return false;
            if (room == 0 && ahead == 0) {
                if (!iterate(deadline) || pa_stream_get_state(stream) != PA_STREAM_READY)
                    return false;
                continue;
            }
            const size_t n = std::min(left, room + ahead);
            if (pa_stream_write(stream, data, n, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return false;
            ahead -= std::min(ahead, n > room ? n - room : 0);
            data += n;
            left -= n;
        }
        return true;
    }

    /** Runs the server's operation `op` (taking it over) until it is done, until `deadline` or
     *  until the stream fails; whether it was done. */
    bool finish(pa_operation* op, pa_stream* stream, Clock::time_point deadline)
    {
        if (!op)
            return false;
        while (pa_operation_get_state(op) == PA_OPERATION_RUNNING &&
               pa_stream_get_state(stream) == PA_STREAM_READY) {
            if (!iterate(deadline)) {
                pa_operation_cancel(op);
                break;
            }
        }
        const bool done = pa_operation_get_state(op) == PA_OPERATION_DONE;
        pa_operation_unref(op);
        return done && pa_stream_get_state(stream) == PA_STREAM_READY;
    }

    /** Waits while the sound plays, `played` being when it has; false when the server has
     *  stopped answering. */
    bool await(pa_stream* stream, Clock::time_point played)
    {
        // The server says when it has played everything written. A server that plays ahead and
        // rewinds (a null sink with its default options) says so only once its buffer of up to
        // two seconds has gone round: a slow answer, not a dead server. So the wait ends when
        // the sound has had its time, and then the server need only answer a question.
        if (finish(pa_stream_drain(stream, nullptr, nullptr), stream, played))
            return true;
        return pa_context_get_state(context) == PA_CONTEXT_READY &&
               finish(pa_stream_update_timing_info(stream, nullptr, nullptr), stream,
                      Clock::now() + kGrace);
    }

    void play(const Wave& wave)
    {
        const auto length = std::chrono::microseconds(wave.durationUs());
        if (!connect(Clock::now() + kGrace))
            return;
        pa_stream* stream = streamFor(wave, Clock::now() + kGrace);
        if (!stream) {
            const int error = pa_context_errno(context);
            fail(error != PA_OK ? pa_strerror(error) : "the server does not answer");
            return;
        }
        // A stream opened ahead of the first sound waits corked; the server plays what follows.
        if (pa_stream_is_corked(stream) == 1) {
            if (pa_operation* op = pa_stream_cork(stream, 0, nullptr, nullptr))
                pa_operation_unref(op);
        }
        // This thread waits while the sound plays, so that each sound starts when it is
        // written, as the engine's timeline has it; the windows' thread never waits. A server
        // that takes no more sound, or answers no question, has stopped.
        if (!write(stream, wave, Clock::now() + length + kGrace)) {
            fail("the server takes no more sound", false);
            return;
        }
        if (!await(stream, Clock::now() + length)) {
            fail("the server stopped answering", false);
            return;
        }
        warned = false; // heard: a later outage is worth a word again
        ++taken;
    }

    /** Connects, and opens the stream of the Morse sounds' own format (corked: the desktop
     *  sees nothing play), before any sound is asked for: the first sound then starts as soon as it
     * is written, in step with the timeline that began when it was asked for, rather than after the
     * connection is made (on a busy machine, long enough to run its first two elements together).
     * Says nothing when that fails: the first sound tries again, and says so. */
    void prepare()
    {
        const bool wasWarned = std::exchange(warned, true);
        if (connect(Clock::now() + kGrace))
            streamFor(Wave{morsetiming::kRate, 1, {}}, Clock::now() + kGrace, true);
        warned = wasWarned;
        retryAt = {};
    }

    std::atomic<int> taken{0};
    std::atomic<bool> stopping{false}; // set from the windows' thread as the player goes
};

// The player's own thread: it takes the queued sounds one at a time and hands them to the server.
struct PulseWavePlayer::Worker
{
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::pair<Clock::time_point, Wave>> queue;
    bool quit = false;
    bool busy = false;     // a sound is with the server
    Connection connection; // used on the thread only
    std::thread thread{[this] { run(); }};

    ~Worker()
    {
        {
            const std::lock_guard lock(mutex);
            quit = true;
            queue.clear();
        }
        // A sound being played is cut off at once rather than waited for.
        connection.stopping = true;
        if (connection.loop)
            pa_mainloop_wakeup(connection.loop);
        wake.notify_one();
        thread.join();
    }

    void run()
    {
        if (connection.loop)
            connection.prepare();
        for (;;) {
            Wave wave;
            Clock::time_point queued;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return quit || !queue.empty(); });
                if (quit)
                    return;
                queued = queue.front().first;
                wave = std::move(queue.front().second);
                queue.pop_front();
                busy = true;
            }
            if (connection.loop && Clock::now() - queued < kStale)
                connection.play(wave);
            const std::lock_guard lock(mutex);
            busy = false;
        }
    }
};

// The thread starts at once and gets the server ready; nothing waits for it.
PulseWavePlayer::PulseWavePlayer() : m_worker(std::make_unique<Worker>()) {}

PulseWavePlayer::~PulseWavePlayer() = default;

void PulseWavePlayer::play(const QString& path)
{
    play(readSoundOrDefault(path));
}

void PulseWavePlayer::play(const Wave& wave)
{
    if (wave.samples.empty() || wave.rate <= 0 || wave.channels <= 0)
        return;
    {
        const std::lock_guard lock(m_worker->mutex);
        m_worker->queue.emplace_back(Clock::now(), wave);
    }
    m_worker->wake.notify_one();
}

bool PulseWavePlayer::idle() const
{
    if (!m_worker)
        return true;
    const std::lock_guard lock(m_worker->mutex);
    return m_worker->queue.empty() && !m_worker->busy;
}

int PulseWavePlayer::taken() const
{
    return m_worker ? m_worker->connection.taken.load() : 0;
}
