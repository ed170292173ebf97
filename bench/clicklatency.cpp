/*
 * Measures click-to-sound latency by clicking a window point through XTest while a Recorder thread
 * captures the null sink's monitor. Click times and the recording's timeline are both in ms from
 * one origin taken before recording starts, so they can be compared directly. The recorder must be
 * finished before its samples are read. The capture is then saved as WAV and turned into levels
 * for bursts::find. Each click is paired with the first burst at or after it, and that burst's
 * onset is walked back to the first non-silent sample.
 */
#include "clicklatency.h"

#include "bursts.h"
#include "framewatch.h"
#include "process.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>
#include <thread>

namespace {

// At this rate kReadFrames below is 44 frames, just under 1 ms of audio per read.
constexpr int kRate = 44100;
// Small reads keep the time each sample is known to have been rendered close to the truth.
constexpr int kReadFrames = kRate / 1000;

double msSince(Clock::time_point origin, Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(t - origin).count();
}

// Records the null sink's monitor on a thread of its own. Each read returns once its samples are
// rendered, so the read that came back soonest after its last sample ties the samples to the clock.
class Recorder
{
public:
    explicit Recorder(Clock::time_point origin) : m_origin(origin)
    {
        const pa_sample_spec spec{PA_SAMPLE_S16NE, kRate, 1};
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = attr.prebuf = attr.minreq = uint32_t(-1);
        // A fragment of one read's bytes (88) asks the server to deliver small blocks; the -1
        // fields leave the rest to its defaults.
        attr.fragsize = uint32_t(kReadFrames * sizeof(int16_t));
        int error = 0;
        m_pulse = pa_simple_new(nullptr, "pennolo_bench", PA_STREAM_RECORD, "nullsink.monitor",
                                "click latency", &spec, nullptr, &attr, &error);
        // On failure no thread is started and error() is non-empty, which the caller checks before
        // going on.
        if (!m_pulse) {
            m_error = pa_strerror(error);
            return;
        }
        m_thread = std::thread([this] { run(); });
    }

    ~Recorder() { finish(); }

    const std::string& error() const { return m_error; }

    // Can be called more than once: a second call finds the thread already joined and m_pulse
    // null. The destructor relies on this.
    void finish()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_pulse)
            pa_simple_free(m_pulse);
        m_pulse = nullptr;
    }

    /** When sample 0 was rendered, in ms from the origin. */
    double startMs() const { return m_startMs; }
    const std::vector<int16_t>& samples() const { return m_samples; }

private:
    void run()
    {
        std::vector<int16_t> block(kReadFrames);
        while (!m_stop) {
            int error = 0;
            // A failed read ends the thread but keeps the samples gathered so far.
            if (pa_simple_read(m_pulse, block.data(), block.size() * sizeof(int16_t), &error) < 0) {
                m_error = pa_strerror(error);
                return;
            }
            const double now = msSince(m_origin, Clock::now());
            m_samples.insert(m_samples.end(), block.begin(), block.end());
            // Worked example: a read returning at 510.0 ms with 132 samples held (2.993 ms) puts
            // sample 0 at 507.007 ms. The minimum over all reads keeps the read that came back
            // with the least delay. If no read succeeds, startMs stays at the largest double.
            m_startMs = std::min(m_startMs, now - 1000.0 * double(m_samples.size()) / kRate);
        }
    }

    Clock::time_point m_origin;
    pa_simple* m_pulse = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::string m_error;
    std::vector<int16_t> m_samples;
    double m_startMs = std::numeric_limits<double>::max();
};

// If the file cannot be opened, nothing is written and no error is reported.
void save(const std::string& path, const std::vector<int16_t>& samples)
{
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    if (SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info)) {
        sf_write_short(file, samples.data(), sf_count_t(samples.size()));
        sf_close(file);
    }
}

} // namespace

ClickLatency measureClickLatency(unsigned long window, int x, int y, int clicks, double spacingMs,
                                 const std::string& capturePath)
{
    ClickLatency result;
    result.capturePath = capturePath;
    Display* display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!display || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        result.why = "no X display with the XTest extension";
        if (display)
            XCloseDisplay(display);
        return result;
    }
    int rootX = 0, rootY = 0;
    Window child = 0;
    // XTest motion takes root coordinates, so the window-relative point is translated first.
    XTranslateCoordinates(display, Window(window), DefaultRootWindow(display), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    // The sync makes sure the pointer has moved before any recording or clicking begins.
    XSync(display, False);

    const Clock::time_point origin = Clock::now();
    Recorder recorder(origin);
    if (!recorder.error().empty()) {
        result.why = "cannot record the null sink: " + recorder.error();
        XCloseDisplay(display);
        return result;
    }
    sleepMs(500);
    std::vector<double> clickedMs;
    for (int i = 0; i < clicks; ++i) {
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XSync(display, False); // the server has taken both events when this returns
        clickedMs.push_back(msSince(origin, Clock::now()));
        sleepMs(spacingMs);
    }
    // The thread keeps appending until stopped, so samples() is only read after this.
    recorder.finish();
    XCloseDisplay(display);
    save(capturePath, recorder.samples());

    bursts::Capture capture;
    capture.rate = kRate;
    for (const int16_t s : recorder.samples()) {
        // The level is the absolute amplitude in [0, 1]; for example, -16384 becomes 0.5.
        capture.level.push_back(std::abs(float(s)) / 32768.0f);
        capture.signal.push_back(float(s) / 32768.0f);
    }
    const std::vector<bursts::Burst> found = bursts::find(capture);
    const double msPerFrame = 1000.0 / kRate;
    // The search always starts from the first burst, so two clicks with no tone between them map
    // to the same burst. If any click has no tone after it, the whole result is not ok.
    for (const double clicked : clickedMs) {
        const auto next = std::find_if(found.begin(), found.end(), [&](const bursts::Burst& b) {
            return recorder.startMs() + b.onsetMs >= clicked;
        });
        if (next == found.end()) {
            result.why = "a click was followed by no tone (" + capturePath + ")";
            return result;
        }
        // The tone's first sample: back from the threshold while the samples are not silent.
        auto first = size_t(next->onsetMs / msPerFrame);
        while (first > 0 && capture.level[first - 1] > 0)
            --first;
        result.ms.push_back(recorder.startMs() + double(first) * msPerFrame - clicked);
    }
    result.ok = true;
    return result;
}
