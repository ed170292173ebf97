#include "morse/horn.h"

#include "morse/tone.h"

namespace horn {

QList<int> blasts(racing::Sound sound)
{
    switch (sound) {
    case racing::Sound::None:
        return {};
    case racing::Sound::One:
        return {kShortMs};
    case racing::Sound::Two:
        return {kShortMs, kShortMs};
    case racing::Sound::Three:
        return {kShortMs, kShortMs, kShortMs};
    case racing::Sound::Repetitive:
        return QList<int>(kRepetitiveBlasts, kShortMs);
    case racing::Sound::OneLong:
        return {kLongMs};
    }
    return {};
}

int lengthMs(racing::Sound sound)
{
    const QList<int> list = blasts(sound);
    int total = list.isEmpty() ? 0 : kGapMs * int(list.size() - 1);
    for (int ms : list)
        total += ms;
    return total;
}

Wave wave(racing::Sound sound, int rate)
{
    Wave result{rate, 1, {}};
    const QList<int> list = blasts(sound);
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0) {
            const std::vector<std::int16_t> gap = tone::silence(rate, kGapMs);
            result.samples.insert(result.samples.end(), gap.begin(), gap.end());
        }
        tone::Shape shape;
        shape.rate = rate;
        shape.frequency = kPitchHz;
        shape.lengthMs = list[i];
        shape.rampMs = kRampMs;
        const std::vector<std::int16_t> blast = tone::sine(shape);
        result.samples.insert(result.samples.end(), blast.begin(), blast.end());
    }
    return result;
}

} // namespace horn
