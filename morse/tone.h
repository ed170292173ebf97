#pragma once
// Tones and silences as 16-bit samples, for the Morse wave files that the build writes and for
// the player's own default sound. A tone rises and falls along a raised cosine, so that it starts
// and ends at zero without a click.

#include "morse/morsetiming.h"

#include <cstdint>
#include <vector>

namespace tone {

struct Shape
{
    int rate = morsetiming::kRate;            // samples a second
    double frequency = morsetiming::kPitchHz; // Hz
    double lengthMs = morsetiming::kDitMs;
    double rampMs = morsetiming::kRampMs;       // rise at the start and fall at the end
    double amplitude = morsetiming::kAmplitude; // of full scale
};

/** The number of samples that `ms` milliseconds take at `rate`. */
int sampleCount(int rate, double ms);

/** A sine tone with a raised-cosine rise and fall; its first and last samples are zero. */
std::vector<std::int16_t> sine(const Shape& shape);

/** `ms` milliseconds of silence at `rate`. */
std::vector<std::int16_t> silence(int rate, double ms);

} // namespace tone
