#pragma once
// How long Morse lasts, in one place. The recorded sounds are the wave files the build writes
// (tools/makesounds.cpp) and the pauses the sounder keeps after them; synthesised Morse follows
// the standard timing from a speed in words a minute ("PARIS", fifty dit lengths a word), with
// the gaps between characters and words stretched for a lower effective speed (Farnsworth, as
// the ARRL gives it). The sounder, the wave generator, the tests and the benchmark read it here.

namespace morsetiming {

// The recorded sounds: a dit, a dah three times as long, each followed by a pause as long as
// itself and then a short silence file.
inline constexpr int kDitMs = 70;
inline constexpr int kDahMs = 3 * kDitMs;
inline constexpr int kSilenceMs = 20;
// Their tone, also the shape of synthesised tones.
inline constexpr int kRate = 44100;
inline constexpr double kPitchHz = 700;
inline constexpr double kRampMs = 5;
inline constexpr double kAmplitude = 0.5; // of full scale, at full volume

struct Timing
{
    double ditMs = 0;
    double dahMs = 0;
    double elementGapMs = 0;   // between the elements of a character
    double characterGapMs = 0; // between characters
    double wordGapMs = 0;      // between words
};

/** The overall speed that letters spaced as at `spacingWpm` give when sent at `wpm`: the spacing
 *  when it is positive and lower than the speed, else the speed itself (even spacing). */
constexpr int overallWpm(int wpm, int spacingWpm)
{
    return spacingWpm > 0 && spacingWpm < wpm ? spacingWpm : wpm;
}

/** The standard timing at `wpm` words a minute, with the gaps stretched to an overall speed of
 *  `effectiveWpm` when that is lower. `wpm` must be positive. */
constexpr Timing standard(int wpm, int effectiveWpm)
{
    const double c = wpm;
    const double s = overallWpm(wpm, effectiveWpm);
    const double dit = 1200.0 / c;
    // The whole extra time of a word at the lower speed, in ms; at equal speeds 19 dits.
    const double extra = 1000.0 * (60.0 * c - 37.2 * s) / (s * c);
    return {dit, 3 * dit, dit, 3 * extra / 19, 7 * extra / 19};
}

} // namespace morsetiming
