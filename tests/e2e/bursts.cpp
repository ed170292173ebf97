/*
 * Turns a sound file into tone bursts and checks them against a Morse pattern. read fills a
 * Capture with each frame's loudest level and the first channel's samples; find cuts the levels
 * into bursts, and pitchHz counts zero crossings inside one. parsePattern turns text into groups
 * of elements, compare pairs them in order with find's bursts, and Comparison::fault judges the
 * result against Limits.
 */
#include "bursts.h"

#include "morse/morsetiming.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bursts {

std::optional<Capture> read(const std::string& path, std::string* error)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        if (error)
            *error = sf_strerror(nullptr);
        return std::nullopt;
    }
    Capture capture;
    capture.rate = info.samplerate;
    capture.level.reserve(static_cast<size_t>(info.frames));
    // The buffer holds 4096 interleaved frames, so a frame's sample for a channel sits at frame *
    // channels + channel.
    std::vector<float> block(4096 * static_cast<size_t>(info.channels));
    sf_count_t got = 0;
    while ((got = sf_readf_float(file, block.data(), 4096)) > 0) {
        for (sf_count_t frame = 0; frame < got; ++frame) {
            float loudest = 0;
            for (int channel = 0; channel < info.channels; ++channel)
                loudest = std::max(loudest, std::abs(block[frame * info.channels + channel]));
            capture.level.push_back(loudest);
            // Only the first channel is kept as a waveform, since pitchHz needs signed samples
            // rather than levels.
            capture.signal.push_back(block[frame * info.channels]);
        }
    }
    sf_close(file);
    // The rate is checked only after reading, with the file already closed, so a rate of zero or
    // less still yields nothing.
    if (capture.rate <= 0) {
        if (error)
            *error = "no sample rate";
        return std::nullopt;
    }
    return capture;
}

std::vector<Burst> find(const Capture& capture, const Options& options)
{
    std::vector<Burst> found;
    if (capture.level.empty() || capture.rate <= 0)
        return found;
    const float peak = *std::max_element(capture.level.begin(), capture.level.end());
    // With a peak of 0.8 and the default options the threshold is max(0.01, 0.25 * 0.8) = 0.2, so
    // faint captures fall back to the absolute floor.
    const double threshold =
        std::max(options.absoluteThreshold, options.relativeThreshold * double(peak));
    const double msPerFrame = 1000.0 / capture.rate;
    // At 48000 Hz a frame is about 0.0208 ms, so the default 10 ms gap becomes 480 frames.
    const auto minGap = static_cast<size_t>(options.minGapMs / msPerFrame);

    // A burst runs from a loud sample to the last loud one before a quiet stretch of minGap.
    size_t first = 0;
    size_t last = 0;
    bool inBurst = false;
    // Both end frames count, so one loud frame is one frame long; a burst below minLengthMs is
    // dropped, but the state is still reset.
    auto close = [&] {
        const double length = double(last - first + 1) * msPerFrame;
        if (length >= options.minLengthMs)
            found.push_back({double(first) * msPerFrame, length});
        inBurst = false;
    };
    for (size_t i = 0; i < capture.level.size(); ++i) {
        if (capture.level[i] < threshold) {
            // A burst ends only once more than minGap quiet frames follow its last loud one;
            // shorter dips stay inside it, and a burst still open at the end is closed after the
            // loop.
            if (inBurst && i - last > minGap)
                close();
            continue;
        }
        if (!inBurst) {
            inBurst = true;
            first = i;
        }
        last = i;
    }
    if (inBurst)
        close();
    return found;
}

double pitchHz(const Capture& capture, const Burst& burst)
{
    const double framesPerMs = capture.rate / 1000.0;
    // The rise and fall at each end are skipped, so a ramp cannot shift the crossings; a burst
    // shorter than both edges gives from >= to, no crossings and a pitch of 0.
    const double edgeMs = 2 * morsetiming::kRampMs;
    const auto from = static_cast<size_t>((burst.onsetMs + edgeMs) * framesPerMs);
    const auto to =
        std::min(capture.signal.size(),
                 static_cast<size_t>((burst.onsetMs + burst.lengthMs - edgeMs) * framesPerMs));
    size_t first = 0, last = 0;
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) {
        if ((capture.signal[i - 1] < 0) != (capture.signal[i] < 0)) {
            if (crossings++ == 0)
                first = i;
            last = i;
        }
    }
    if (crossings < 3)
        return 0;
    // Between the first and last crossing lie crossings - 1 half cycles: 7 crossings over 240
    // frames at 48000 Hz give 3 cycles in 5 ms, 600 Hz.
    return (crossings - 1) / 2.0 * capture.rate / double(last - first);
}

Timing timing(Element element)
{
    using namespace morsetiming;
    return element == Element::Dah ? Timing{kDahMs, kDahMs, kSilenceMs}
                                   : Timing{kDitMs, kDitMs, kSilenceMs};
}

std::optional<std::vector<std::vector<Element>>> parsePattern(const std::string& text)
{
    // A separator opens a new group only when the current one has elements, so runs of spaces or
    // commas collapse; an empty or separator-only text ends with no group and gives nothing.
    std::vector<std::vector<Element>> groups(1);
    for (const char c : text) {
        if (c == '0' || c == '1') {
            groups.back().push_back(c == '0' ? Element::Dah : Element::Dit);
        } else if (c == ' ' || c == ',') {
            if (!groups.back().empty())
                groups.emplace_back();
        } else {
            return std::nullopt;
        }
    }
    if (groups.back().empty())
        groups.pop_back();
    if (groups.empty())
        return std::nullopt;
    return groups;
}

Comparison compare(const std::vector<Burst>& found, const std::vector<std::vector<Element>>& groups)
{
    Comparison result;
    size_t expectedCount = 0;
    for (const auto& group : groups)
        expectedCount += group.size();
    result.countOk = found.size() == expectedCount;
    // On a count mismatch the per-kind vectors stay empty, which is why fault checks countOk
    // before anything else.
    if (!result.countOk)
        return result;

    result.leastLateMs.assign(2, 0);
    result.kindHasInterval.assign(2, false);
    // A dit's tone is 70 ms, a dah's 210: the midpoint tells them apart.
    const double dahAtLeastMs = (timing(Element::Dit).soundMs + timing(Element::Dah).soundMs) / 2;
    size_t next = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
        // Onsets are measured from each group's first burst, so the distance between groups never
        // counts and a group's first element always has an error of 0.
        const double groupStart = found[next].onsetMs;
        double expectedOnset = 0;
        for (size_t k = 0; k < groups[g].size(); ++k, ++next) {
            Matched m;
            m.group = int(g);
            m.expected = groups[g][k];
            m.burst = found[next];
            m.expectedOnsetMs = expectedOnset;
            // The expected onset is the running sum of ideal intervals: after a dah, a dit is
            // expected one dah totalMs after the group starts.
            m.onsetErrorMs = (m.burst.onsetMs - groupStart) - expectedOnset;
            m.kindOk = (m.burst.lengthMs >= dahAtLeastMs) == (m.expected == Element::Dah);
            m.idealIntervalMs = timing(m.expected).totalMs();
            if (k + 1 < groups[g].size()) {
                m.hasInterval = true;
                m.intervalMs = found[next + 1].onsetMs - m.burst.onsetMs;
                const double error = m.intervalMs - m.idealIntervalMs;
                const auto kind = size_t(m.expected);
                result.worstIntervalErrorMs =
                    std::max(result.worstIntervalErrorMs, std::abs(error));
                // Until an interval of either kind is recorded, the earliest and latest errors
                // take the first error directly instead of comparing it with 0.
                const bool first = !result.kindHasInterval[0] && !result.kindHasInterval[1];
                result.earliestMs = first ? error : std::min(result.earliestMs, error);
                result.latestMs = first ? error : std::max(result.latestMs, error);
                result.leastLateMs[kind] = result.kindHasInterval[kind]
                                               ? std::min(result.leastLateMs[kind], error)
                                               : error;
                result.kindHasInterval[kind] = true;
            }
            result.worstOnsetErrorMs = std::max(result.worstOnsetErrorMs, std::abs(m.onsetErrorMs));
            // aheadMs starts at 0 and takes negated errors, so only elements before their time
            // raise it.
            result.aheadMs = std::max(result.aheadMs, -m.onsetErrorMs);
            expectedOnset += m.idealIntervalMs;
            result.elements.push_back(m);
        }
    }
    return result;
}

std::string Comparison::fault(const Limits& limits) const
{
    if (!countOk)
        return "the number of tone bursts differs";
    // The checks run in a fixed order and the first one that fails is the one reported.
    for (const Matched& m : elements) {
        if (!m.kindOk)
            return "a tone's length says the wrong element";
    }
    const auto ms = [](double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f ms", value);
        return std::string(text);
    };
    if (aheadMs > limits.earlyMs)
        return "an element comes " + ms(aheadMs) + " before its time";
    if (latestMs > limits.stallMs)
        return "an interval is " + ms(latestMs) + " long";
    // Kinds are indexed by the enum's value, Dit 0 and Dah 1, matching how compare filled the
    // vectors.
    for (size_t kind = 0; kind < leastLateMs.size(); ++kind) {
        if (kindHasInterval[kind] && leastLateMs[kind] > limits.systematicMs)
            return std::string("every ") + (kind == size_t(Element::Dah) ? "dah" : "dit") +
                   " interval is at least " + ms(leastLateMs[kind]) + " long";
    }
    return {};
}

} // namespace bursts
