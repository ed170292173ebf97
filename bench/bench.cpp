// Prints how pennolo fares against a bare Qt window that loads the forty flag bitmaps and shows
// the main window's six texts: start-up to the mapped window and to the first frame, peak memory,
// processor use while it plays Morse, the timing of its Morse elements in a real capture of the
// sound server, and the time from a click on a thumbnail to the first sample of its sound, with the
// recorded sounds and with synthesised ones. It prints figures and judges nothing: a slow machine
// gives slow figures. Run it through tests/e2e/headless.sh (the `bench` build target does).
//
//   pennolo_bench --pennolo PATH --bare PATH --work DIR [--runs N] [--only latency|start]

#include "bursts.h"
#include "clicklatency.h"
#include "framewatch.h"
#include "process.h"

#include <sys/stat.h>

#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// These are the command-line settings filled in by parse. Both program paths are required. The
// work folder defaults to the current folder, and the number of run pairs defaults to 7.
struct Options
{
    std::string pennolo;
    std::string bare;
    std::string work = ".";
    int runs = 7;
    std::string only; // "latency": the click-to-sound figures alone; "start": start-up alone
};

// Targets the figures are read against.
constexpr double kMaxRatio = 1.1; // against the bare window: time to the mapped window, memory
// This is the target for processor use while "0" plays, in percent of one core. It is the playback
// CPU time divided by the playback wall time.
constexpr double kMaxCpuPercent = 2;
// This is the target, in ms, for the largest difference between a measured onset-to-onset interval
// of one of B's elements and its ideal interval.
constexpr double kMaxIntervalErrorMs = 2;

// Where flag B's thumbnail lies in the main window's client area (its centre).
constexpr int kBravoX = 10 + 50 * 1 + 16;
// The centre is at (76, 106): the cell starts at x = 10 + 50 and y = 50 + 40, plus half of a
// 32-pixel side.
constexpr int kBravoY = 50 + 40 * 1 + 16;
// Each click adds " 0111" to the pattern the capture must match, so the capture must hold 5 + 4 ×
// 3 = 17 bursts.
constexpr int kBravoClicks = 3;
// Numeral 0 is five dahs, each its sound, its pause and the short silence.
const double kZeroPlaybackMs = 5 * bursts::timing(bursts::Element::Dah).totalMs();
// Clicks on B for the latency figures, far enough apart for B to have finished (0.92 s).
constexpr int kLatencyClicks = 20;
constexpr double kLatencySpacingMs = 1600;
// This is the worst click-to-sound time, in ms, that printLatency still reports as met.
constexpr double kMaxLatencyMs = 30;

// Returns fractional milliseconds, so parts of a millisecond between the two Clock points are
// kept.
double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The vector is taken by value, so sorting leaves the caller's vector alone. No values give 0. An
// even count averages the two middle values, so {1, 3, 4, 10} gives 3.5.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// One start-up measurement. ok stays false when the process did not start or showed no frame; the
// process may still be stopped for its memory figure.
struct StartRun
{
    bool ok = false;
    double mappedMs = 0;
    double firstFrameMs = 0;
    double peakMb = 0;
};

// Starts the program, waits for its first frame, lets it idle for a second and ends it.
StartRun measureStart(FrameWatch& watch, const std::string& program, const std::string& log)
{
    StartRun result;
    // Times are taken from the spawn instant, so both the mapped time and the first-frame time
    // include process start-up.
    watch.reset();
    const Clock::time_point spawned = Clock::now();
    Process process = start({program}, log);
    if (!process.running())
        return result;
    // The wait gives up 20 s after the spawn. Without a frame the run is not ok, but the process
    // is still stopped below.
    const auto frame = watch.waitFirstFrame(spawned + std::chrono::seconds(20));
    if (frame) {
        result.ok = true;
        result.mappedMs = msBetween(spawned, frame->mapped);
        result.firstFrameMs = msBetween(spawned, frame->painted);
        sleepMs(1000);
    }
    // Stopping the process reports its peak resident size in kB, and dividing by 1024 gives MB:
    // 51200 kB becomes 50.0 MB.
    result.peakMb = double(stop(process, SIGTERM).peakKb) / 1024;
    return result;
}

// Each series holds one value per measured run, in run order, so pairedRatio can match run i of
// pennolo with run i of the bare window.
struct StartFigures
{
    std::vector<double> firstFrameMs, mappedMs, peakMb;
};

// ok is true only when the capture holds as many bursts as the pattern expects. Otherwise why says
// what went wrong, and the figures that come after it stay 0.
struct PlaybackFigures
{
    bool ok = false;
    std::string why;
    double idleCpuPercent = 0;
    double playbackCpuMs = 0;
    double playbackWallMs = 0;
    double peakMbAfter = 0;
    bursts::Comparison capture;
};

// Puts "xdotool" in front, so callers pass only its arguments.
void xdotool(std::vector<std::string> args)
{
    args.insert(args.begin(), "xdotool");
    run(args);
}

// One session of pennolo: idle, numeral 0 typed (five dahs), then flag B clicked a few times, all
// recorded from the null sink.
PlaybackFigures measurePlayback(FrameWatch& watch, const Options& options)
{
    PlaybackFigures figures;
    watch.reset();
    const Clock::time_point spawned = Clock::now();
    Process pennolo = start({options.pennolo}, options.work + "/pennolo-playback.log");
    const auto frame = watch.waitFirstFrame(spawned + std::chrono::seconds(20));
    // Without a window there is nothing to type into or click, so SIGKILL ends the program at
    // once.
    if (!frame) {
        stop(pennolo, SIGKILL);
        figures.why = "no window";
        return figures;
    }
    // This is the X window id found by the frame watcher, as text for xdotool's windowfocus and
    // --window arguments.
    const std::string window = std::to_string(frame->window);
    sleepMs(1000);

    // Idle use is the CPU time gained over a one-second sleep divided by the wall time of that
    // sleep. For example, 5 ms of CPU in 1000 ms is 0.5 %.
    double cpu0 = cpuMs(pennolo);
    Clock::time_point wall0 = Clock::now();
    sleepMs(1000);
    figures.idleCpuPercent = 100 * (cpuMs(pennolo) - cpu0) / msBetween(wall0, Clock::now());

    // --sync makes xdotool wait until focus has moved, so the typed "0" reaches pennolo.
    xdotool({"windowfocus", "--sync", window});
    const std::string capturePath = options.work + "/capture.wav";
    // Records the null sink's monitor as mono 16-bit WAV at 44100 Hz, with a small 10 ms latency.
    Process recorder =
        start({"parecord", "-d", "nullsink.monitor", "--latency-msec=10", "--rate=44100",
               "--channels=1", "--format=s16le", "--file-format=wav", capturePath});
    // Gives the recorder time to start before anything sounds, so the first dah is in the capture.
    sleepMs(700);

    // CPU time is measured over the whole five-dah playback, plus a 400 ms margin.
    cpu0 = cpuMs(pennolo);
    xdotool({"type", "0"});
    sleepMs(kZeroPlaybackMs + 400);
    figures.playbackCpuMs = cpuMs(pennolo) - cpu0;
    sleepMs(300);

    // Each click moves the pointer onto B's thumbnail in the window and presses button 1. The 1.5
    // s wait is longer than B's playback.
    for (int click = 0; click < kBravoClicks; ++click) {
        xdotool({"mousemove", "--window", window, std::to_string(kBravoX), std::to_string(kBravoY),
                 "click", "1"});
        sleepMs(1500);
    }
    // The recorder is stopped, with SIGINT, before its file is read. Pennolo is then ended, which
    // gives its peak memory after the playbacks.
    stop(recorder, SIGINT);
    figures.peakMbAfter = double(stop(pennolo, SIGTERM).peakKb) / 1024;

    std::string error;
    const auto capture = bursts::read(capturePath, &error);
    if (!capture) {
        figures.why = "cannot read the capture: " + error;
        return figures;
    }
    // In the pattern, 0 is a dah and 1 is a dit, and a space separates playbacks. Numeral 0 is
    // "00000" and B is "0111", so three clicks give "00000 0111 0111 0111".
    std::string pattern = "00000";
    for (int click = 0; click < kBravoClicks; ++click)
        pattern += " 0111";
    const auto found = bursts::find(*capture);
    // The pattern is fixed here, so its parsed form is used as it comes back.
    figures.capture = bursts::compare(found, *bursts::parsePattern(pattern));
    if (!figures.capture.countOk) {
        figures.why = std::to_string(found.size()) + " tone bursts in the capture, expected " +
                      std::to_string(5 + 4 * kBravoClicks) + " (" + capturePath + ")";
        return figures;
    }
    // The playback of "0" lasts from its first onset to the end of its last element.
    const auto& elements = figures.capture.elements;
    // elements[4] is the fifth dah, the last element of "0". Adding one full dah (sound, pause and
    // silence) to the span from the first onset to that onset gives five dahs in all.
    figures.playbackWallMs = elements[4].burst.onsetMs - elements[0].burst.onsetMs +
                             bursts::timing(bursts::Element::Dah).totalMs();
    figures.ok = true;
    return figures;
}

// The median of the ratios a[i] / b[i] of runs taken in turn, pair by pair.
double pairedRatio(const std::vector<double>& a, const std::vector<double>& b)
{
    // Pairs run only as far as the shorter series. Any pair whose bare value is 0 or less is
    // skipped. For example, pennolo 110 and 120 against bare 100 and 100 give ratios 1.1 and 1.2,
    // whose median is 1.15.
    std::vector<double> ratios;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (b[i] > 0)
            ratios.push_back(a[i] / b[i]);
    return median(ratios);
}

void printStart(const StartFigures& pennolo, const StartFigures& bare, int runs)
{
    std::printf(
        "Start-up, %d pairs of runs in turn (after one warm-up run each); medians, and the\n"
        "median of the ratios pair by pair:\n",
        runs);
    std::printf("  %-34s %10s %10s %8s %8s\n", "", "pennolo", "bare Qt", "ratio", "target");
    // Prints both medians and the paired ratio. Rows with a target show "met" when the ratio is at
    // most kMaxRatio.
    const auto row = [](const char* what, const std::vector<double>& a,
                        const std::vector<double>& b, bool target) {
        const double ratio = pairedRatio(a, b);
        std::printf("  %-34s %10.1f %10.1f %8.2f %8s\n", what, median(a), median(b), ratio,
                    target ? (ratio <= kMaxRatio ? "met" : "MISSED") : "");
        return ratio;
    };
    row("window mapped (ms)", pennolo.mappedMs, bare.mappedMs, true);
    row("first frame (ms)", pennolo.firstFrameMs, bare.firstFrameMs, false);
    row("peak memory, 1 s after (MB)", pennolo.peakMb, bare.peakMb, true);
    // Each series holds runs values, at least one, because main ends before printing if any run
    // fails.
    const auto [fastP, slowP] =
        std::minmax_element(pennolo.mappedMs.begin(), pennolo.mappedMs.end());
    const auto [fastB, slowB] = std::minmax_element(bare.mappedMs.begin(), bare.mappedMs.end());
    // The last figure printed is kMaxRatio, the ratio target, not a time in ms.
    std::printf("  window mapped range (ms): pennolo %.1f..%.1f, bare %.1f..%.1f; target %.1f\n",
                *fastP, *slowP, *fastB, *slowB, kMaxRatio);
}

void printPlayback(const PlaybackFigures& figures)
{
    std::printf("\nPlayback (pennolo):\n");
    std::printf("  idle processor use: %.2f %% of a core\n", figures.idleCpuPercent);
    if (!figures.ok) {
        std::printf("  no playback figures: %s\n", figures.why.c_str());
        return;
    }
    // This is the share of one core. For example, 8 ms of CPU over 3400 ms of playback prints as
    // 0.24 %.
    const double percent = 100 * figures.playbackCpuMs / figures.playbackWallMs;
    std::printf("  processor use playing \"0\" (five dahs): %.1f ms in %.0f ms = %.2f %% of a core "
                "(target < %.0f %%: %s)\n",
                figures.playbackCpuMs, figures.playbackWallMs, percent, kMaxCpuPercent,
                percent < kMaxCpuPercent ? "met" : "MISSED");
    std::printf("  peak memory after the playbacks: %.1f MB\n", figures.peakMbAfter);

    std::printf("\n  Element onset to next onset, against sound + pause + silence:\n");
    std::printf("  %-12s %-5s %10s %8s %8s %9s\n", "playback", "elem", "interval", "ideal", "diff",
                "length");
    double worstBravo = 0;
    // Elements come in capture order: group 0 is the typed "0", and groups 1 to kBravoClicks are
    // the B clicks.
    for (const bursts::Matched& m : figures.capture.elements) {
        const std::string what =
            m.group == 0 ? "\"0\" typed" : "B click " + std::to_string(m.group);
        const char* kind = m.expected == bursts::Element::Dah ? "dah" : "dit";
        // An element without an interval (hasInterval false) has nothing to judge, so only its
        // sound length is shown.
        if (!m.hasInterval) {
            std::printf("  %-12s %-5s %10s %8s %8s %9.1f\n", what.c_str(), kind, "-", "-", "-",
                        m.burst.lengthMs);
            continue;
        }
        const double diff = m.intervalMs - m.idealIntervalMs;
        // Only B's elements count toward the target. Errors in the typed "0" appear only in the
        // overall worst figure.
        if (m.group > 0)
            worstBravo = std::max(worstBravo, std::abs(diff));
        std::printf("  %-12s %-5s %10.1f %8.1f %+8.1f %9.1f\n", what.c_str(), kind, m.intervalMs,
                    m.idealIntervalMs, diff, m.burst.lengthMs);
    }
    std::printf("  worst interval error for B (\"0111\"): %.1f ms (target within %.0f ms: %s); "
                "over all elements %.1f ms\n",
                worstBravo, kMaxIntervalErrorMs,
                worstBravo <= kMaxIntervalErrorMs ? "met" : "MISSED",
                figures.capture.worstIntervalErrorMs);
}

// One session of pennolo with a settings home of its own (recorded sounds by default, or
// synthesised ones at 20 wpm and 700 Hz), B clicked kLatencyClicks times.
ClickLatency measureLatency(FrameWatch& watch, const Options& options, bool synthesised)
{
    const std::string name = synthesised ? "synthesised" : "recorded";
    // Each sound source gets its own settings folder under the work folder, so the two sessions do
    // not share settings.
    const std::string home = options.work + "/config-" + name;
    mkdir(home.c_str(), 0700);
    mkdir((home + "/pennolo").c_str(), 0700);
    // The file is written again on every call, so the sound source never carries over from an
    // earlier run.
    if (FILE* conf = std::fopen((home + "/pennolo/pennolo.conf").c_str(), "w")) {
        std::fprintf(conf, "[morse]\nrecorded=%s\n", synthesised ? "false" : "true");
        std::fclose(conf);
    }
    // The variable is set just around the spawn, so pennolo starts with it, and it is unset right
    // after so later programs do not inherit it.
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    watch.reset();
    const Clock::time_point spawned = Clock::now();
    Process pennolo = start({options.pennolo}, options.work + "/pennolo-latency.log");
    unsetenv("XDG_CONFIG_HOME");
    ClickLatency result;
    const auto frame = watch.waitFirstFrame(spawned + std::chrono::seconds(20));
    if (!frame) {
        stop(pennolo, SIGKILL);
        result.why = "no window";
        return result;
    }
    sleepMs(1000);
    // Clicks at B's centre in the window kLatencyClicks times, kLatencySpacingMs apart, recording
    // to one WAV file per sound source.
    result = measureClickLatency(frame->window, kBravoX, kBravoY, kLatencyClicks, kLatencySpacingMs,
                                 options.work + "/latency-" + name + ".wav");
    stop(pennolo, SIGTERM);
    return result;
}

void printLatency(const char* what, const ClickLatency& latency)
{
    if (!latency.ok) {
        std::printf("  %-12s no figures: %s\n", what, latency.why.c_str());
        return;
    }
    const double worst = *std::max_element(latency.ms.begin(), latency.ms.end());
    // The first click's figure is kept apart from the rest. With only one click, later is empty
    // and 0 is printed for it.
    const std::vector<double> later(latency.ms.begin() + 1, latency.ms.end());
    std::printf("  %-12s median %6.1f  worst %6.1f  best %6.1f  first click %6.1f  worst after "
                "the first %6.1f (target worst < %.0f: %s)\n",
                what, median(latency.ms), worst,
                *std::min_element(latency.ms.begin(), latency.ms.end()), latency.ms.front(),
                later.empty() ? 0.0 : *std::max_element(later.begin(), later.end()), kMaxLatencyMs,
                worst < kMaxLatencyMs ? "met" : "MISSED");
}

// Returns 0 so main can hand it back as the exit status. The recorded sounds are measured before
// the synthesised ones.
int printLatencies(FrameWatch& watch, const Options& options)
{
    std::printf("\nClick to sound (ms): from an XTest click on B's thumbnail, taken by the X "
                "server,\nto the first sample of B's first tone as the null sink renders it, "
                "%d clicks:\n",
                kLatencyClicks);
    printLatency("recorded", measureLatency(watch, options, false));
    printLatency("synthesised", measureLatency(watch, options, true));
    return 0;
}

bool parse(int argc, char** argv, Options& options)
{
    // Options are read as key and value pairs, and an unknown key fails. A key at the end with no
    // value stops the loop, and the argc parity check then rejects it: "--pennolo a --bare" gives
    // argc 4, which fails.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--pennolo")
            options.pennolo = value;
        else if (key == "--bare")
            options.bare = value;
        else if (key == "--work")
            options.work = value;
        else if (key == "--only")
            options.only = value;
        else if (key == "--runs")
            options.runs = std::max(1, std::atoi(value.c_str()));
        else
            return false;
    }
    return argc % 2 == 1 && !options.pennolo.empty() && !options.bare.empty();
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s --pennolo PATH --bare PATH [--work DIR] [--runs N] "
                     "[--only latency|start]\n",
                     argv[0]);
        return 2;
    }
    // A set PULSE_SERVER is taken as the sign that the headless script has set up the environment.
    if (!std::getenv("PULSE_SERVER")) {
        std::fprintf(stderr, "pennolo_bench: run me through tests/e2e/headless.sh\n");
        return 2;
    }
    FrameWatch watch;
    if (!watch.ok()) {
        std::fprintf(stderr, "pennolo_bench: no X display with the Damage extension\n");
        return 2;
    }

    std::printf("pennolo benchmark: a private Xvfb (1024x768x24) and PulseAudio null sink.\n"
                "First frame = from spawning the program until the X server first sees drawing in\n"
                "its top-level window after it was mapped (X Damage), watched from outside, the\n"
                "same way for both programs. Peak memory = the child's largest resident set\n"
                "(getrusage) when it is ended a second after its first frame. The bare program is\n"
                "a Qt window of the same size that loads the forty flag bitmaps into labels and\n"
                "shows the main window's six texts, nothing else.\n\n");

    if (options.only == "latency")
        return printLatencies(watch, options);

    StartFigures pennolo, bare;
    // One warm-up run of each program comes first, and its results are thrown away, as the printed
    // heading says.
    measureStart(watch, options.pennolo, options.work + "/pennolo-start.log");
    measureStart(watch, options.bare, options.work + "/bare-start.log");
    std::vector<std::pair<const std::string*, StartFigures*>> programs{{&options.pennolo, &pennolo},
                                                                       {&options.bare, &bare}};
    // Within each round, pennolo runs and then the bare window runs, so the two series pair up run
    // by run for pairedRatio.
    for (int i = 0; i < options.runs; ++i) {
        for (auto [program, figures] : programs) {
            const StartRun r = measureStart(watch, *program, options.work + "/start.log");
            // Any run without a frame ends the bench with status 1, before any start-up table is
            // printed.
            if (!r.ok) {
                std::fprintf(stderr, "pennolo_bench: %s showed no frame in 20 s\n",
                             program->c_str());
                return 1;
            }
            figures->firstFrameMs.push_back(r.firstFrameMs);
            figures->mappedMs.push_back(r.mappedMs);
            figures->peakMb.push_back(r.peakMb);
        }
    }
    printStart(pennolo, bare, options.runs);
    if (options.only == "start")
        return 0;
    // The playback session comes after start-up and is followed by both latency sessions. Its own
    // failures only show in the printout, and the exit status is printLatencies' 0.
    printPlayback(measurePlayback(watch, options));
    return printLatencies(watch, options);
}
