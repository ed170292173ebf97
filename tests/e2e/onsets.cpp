// Finds the tone bursts in a captured wave file and prints each one's onset and length.
//
//   onsets FILE                        lists the bursts
//   onsets FILE --pitch                also each burst's pitch in Hz
//   onsets FILE --expect "0111 1"      also lines them up with the Morse timeline
//          [--early MS] [--late MS] [--stall MS]
//
// With --expect, "0" is a dah and "1" a dit; a space starts a new group (a new presentation, at
// any distance from the previous one). Within a group each element's onset must follow the
// previous one by the element's sound + pause + silence: never more than --stall ms later, and
// for each kind of element at least one interval no more than --late ms later (a busy machine
// delays some elements; a fault delays them all). No element may come more than --early ms before
// its time on the timeline from the group's first onset; after an element that came late, the
// next one comes on time, so the interval between them may be short by as much. It exits with
// 0 when the bursts are those elements within those limits, else 1; 2 when the file cannot be
// read or the arguments are wrong.

#include "bursts.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int usage(const char* program)
{
    std::fprintf(stderr,
                 "usage: %s FILE [--pitch] [--expect PATTERN [--early MS] [--late MS] "
                 "[--stall MS]]\n",
                 program);
    return 2;
}

const char* name(bursts::Element element)
{
    return element == bursts::Element::Dah ? "dah" : "dit";
}

void printComparison(const bursts::Comparison& comparison)
{
    std::printf("\n%-5s %-5s %-4s %10s %10s %8s %8s %10s %8s %8s\n", "group", "elem", "kind",
                "onset_ms", "timeline", "error", "length", "interval", "ideal", "diff");
    for (const bursts::Matched& m : comparison.elements) {
        std::printf("%-5d %-5s %-4s %10.1f %10.1f %+8.1f %8.1f", m.group + 1, name(m.expected),
                    m.kindOk ? "ok" : "BAD", m.burst.onsetMs, m.expectedOnsetMs, m.onsetErrorMs,
                    m.burst.lengthMs);
        if (m.hasInterval)
            std::printf(" %10.1f %8.1f %+8.1f\n", m.intervalMs, m.idealIntervalMs,
                        m.intervalMs - m.idealIntervalMs);
        else
            std::printf(" %10s %8s %8s\n", "-", "-", "-");
    }
    std::printf("worst onset error %.1f ms; interval errors from %+.1f to %+.1f ms; most ahead "
                "of the timeline %.1f ms",
                comparison.worstOnsetErrorMs, comparison.earliestMs, comparison.latestMs,
                comparison.aheadMs);
    for (const auto kind : {bursts::Element::Dah, bursts::Element::Dit}) {
        if (comparison.kindHasInterval[size_t(kind)])
            std::printf(", least late %s %+.1f ms", name(kind),
                        comparison.leastLateMs[size_t(kind)]);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage(argv[0]);
    const std::string path = argv[1];
    std::string expect;
    bursts::Limits limits;
    bool pitch = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--pitch")
            pitch = true;
        else if (arg == "--expect" && i + 1 < argc)
            expect = argv[++i];
        else if (arg == "--early" && i + 1 < argc)
            limits.earlyMs = std::atof(argv[++i]);
        else if (arg == "--late" && i + 1 < argc)
            limits.systematicMs = std::atof(argv[++i]);
        else if (arg == "--stall" && i + 1 < argc)
            limits.stallMs = std::atof(argv[++i]);
        else
            return usage(argv[0]);
    }

    std::string error;
    const auto capture = bursts::read(path, &error);
    if (!capture) {
        std::fprintf(stderr, "onsets: cannot read %s: %s\n", path.c_str(), error.c_str());
        return 2;
    }
    const auto found = bursts::find(*capture);
    std::printf("%s: %.1f s at %d Hz, %zu bursts\n", path.c_str(),
                double(capture->level.size()) / capture->rate, capture->rate, found.size());
    std::printf("%-5s %10s %10s%s\n", "burst", "onset_ms", "length_ms", pitch ? "   pitch_hz" : "");
    for (size_t i = 0; i < found.size(); ++i) {
        std::printf("%-5zu %10.1f %10.1f", i + 1, found[i].onsetMs, found[i].lengthMs);
        if (pitch)
            std::printf(" %10.1f", bursts::pitchHz(*capture, found[i]));
        std::printf("\n");
    }

    if (expect.empty())
        return 0;
    const auto groups = bursts::parsePattern(expect);
    if (!groups) {
        std::fprintf(stderr, "onsets: a pattern is made of 0 (dah), 1 (dit) and spaces\n");
        return 2;
    }
    const bursts::Comparison comparison = bursts::compare(found, *groups);
    if (!comparison.countOk) {
        size_t expected = 0;
        for (const auto& group : *groups)
            expected += group.size();
        std::printf("FAIL: %zu bursts, expected %zu (%s)\n", found.size(), expected,
                    expect.c_str());
        return 1;
    }
    printComparison(comparison);
    const std::string fault = comparison.fault(limits);
    std::printf("limits: %.1f ms ahead, %.1f ms late for the least late of a kind, %.1f ms late\n",
                limits.earlyMs, limits.systematicMs, limits.stallMs);
    if (!fault.empty()) {
        std::printf("FAIL: \"%s\": %s\n", expect.c_str(), fault.c_str());
        return 1;
    }
    std::printf("PASS: \"%s\"\n", expect.c_str());
    return 0;
}
