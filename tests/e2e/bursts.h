#pragma once
// Tone bursts in a captured sound, their pitch, and how they line up with the Morse timeline of
// the recorded sounds: each element is its sound, then its pause, then the short silence (as
// morse/morsetiming.h gives them), so an element's onset follows the previous one by that much.

#include <optional>
#include <string>
#include <vector>

namespace bursts {

struct Capture
{
    int rate = 0;
    std::vector<float> level;  // one absolute sample value a frame (loudest channel), 0..1
    std::vector<float> signal; // the first channel's samples, -1..1
};

/** Reads any sound file libsndfile knows; nothing (and `error` set) when it cannot. */
std::optional<Capture> read(const std::string& path, std::string* error);

struct Burst
{
    double onsetMs = 0;  // first sample above the threshold, from the start of the capture
    double lengthMs = 0; // to the last sample above the threshold
};

struct Options
{
    double relativeThreshold = 0.25; // of the loudest sample
    double absoluteThreshold = 0.01; // never lower than this (the null sink's silence is 0)
    double minGapMs = 10;            // quieter stretches shorter than this are inside a tone
    double minLengthMs = 3;          // shorter bursts are clicks, not tones
};

/** The tone bursts of `capture`, in order. */
std::vector<Burst> find(const Capture& capture, const Options& options = {});

/** The pitch of a burst in Hz from its zero crossings, leaving out its rise and fall; 0 when it
 *  has too few. */
double pitchHz(const Capture& capture, const Burst& burst);

enum class Element { Dit, Dah };

struct Timing
{
    double soundMs;
    double pauseMs;
    double silenceMs;
    double totalMs() const { return soundMs + pauseMs + silenceMs; }
};

/** How long each part of an element lasts in the program. */
Timing timing(Element element);

/** Groups of elements from text such as "0111" or "1 0 00000": "0" a dah, "1" a dit; a space or
 *  comma starts a new group, whose distance from the previous one is not fixed. Nothing when the
 *  text holds anything else or no element. */
std::optional<std::vector<std::vector<Element>>> parsePattern(const std::string& text);

struct Matched
{
    int group = 0;
    Element expected = Element::Dit;
    Burst burst;
    double expectedOnsetMs = 0; // from the group's first onset, by the timeline
    double onsetErrorMs = 0;    // measured minus expected
    bool kindOk = false;        // the burst's length says the expected element
    bool hasInterval = false;   // a next element in the same group
    double intervalMs = 0;      // to the next element's onset
    double idealIntervalMs = 0; // sound + pause + silence
};

// How far onsets may stray from the timeline. A busy machine delays elements, so an interval may
// come out late, by a lot now and then; what must hold is the order and kind of every tone, that
// none is lost or cut, and that no element comes clearly before its time (a pause or a silence
// left out). An element's time is on the timeline from the first onset of its group, as the
// program's timeline runs from when the presentation began: after an element that came late
// the next comes on time, so the interval between them is short by as much as the first was
// late, and that is no fault; an element before its time is, and so is a timeline that runs
// fast, however little each interval is short. The first element of a group has no pause of the
// server's before it, so on a loaded machine it may come some 35 ms late (the second on time):
// the slack for an element before its time is more than that and less than what a pause or the
// silences of a character left out cost (70 ms and more).
struct Limits
{
    double earlyMs = 50;       // no element before its time by more than this
    double systematicMs = 150; // the least late interval of each kind no later than this
    double stallMs = 250;      // no interval later than this
};

struct Comparison
{
    bool countOk = false;
    std::vector<Matched> elements; // empty when the counts differ
    double worstOnsetErrorMs = 0;  // |measured - timeline| from each group's first onset
    double worstIntervalErrorMs = 0;
    double earliestMs = 0;             // the least interval error (0 without intervals)
    double aheadMs = 0;                // the most an element came before its time on the timeline
    double latestMs = 0;               // the greatest interval error (0 without intervals)
    std::vector<double> leastLateMs;   // per element kind (dit, dah), when it has intervals
    std::vector<bool> kindHasInterval; // per element kind
    /** Empty when everything lies within `limits`, else what does not. */
    std::string fault(const Limits& limits) const;
};

/** Lines the bursts up with the pattern, element by element. */
Comparison compare(const std::vector<Burst>& found,
                   const std::vector<std::vector<Element>>& groups);

} // namespace bursts
