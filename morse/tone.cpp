/*
 * Builds sample buffers. sampleCount turns milliseconds into a sample count of zero or more, and
 * sine() and silence() size their output by it.
 */
#include "tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tone {

int sampleCount(int rate, double ms)
{
    return std::max(0, static_cast<int>(std::lround(rate * ms / 1000.0)));
}

std::vector<std::int16_t> sine(const Shape& shape)
{
    const int count = sampleCount(shape.rate, shape.lengthMs);
    // The ramp reaches full height at sample `ramp`; a tone shorter than two ramps peaks midway.
    const int ramp = std::min(sampleCount(shape.rate, shape.rampMs), (count - 1) / 2);
    const double peak = std::clamp(shape.amplitude, 0.0, 1.0) * INT16_MAX;
    const double step = 2 * std::numbers::pi * shape.frequency / shape.rate;

    std::vector<std::int16_t> samples(count);
    for (int i = 0; i < count; ++i) {
        const int fromEdge = std::min(i, count - 1 - i);
        const double envelope =
            fromEdge >= ramp ? 1.0 : 0.5 * (1 - std::cos(std::numbers::pi * fromEdge / ramp));
        samples[i] = static_cast<std::int16_t>(std::lround(peak * envelope * std::sin(step * i)));
    }
    return samples;
}

std::vector<std::int16_t> silence(int rate, double ms)
{
    return std::vector<std::int16_t>(sampleCount(rate, ms), 0);
}

} // namespace tone
