#pragma once
// The race committee's horn: the sounds that go with a race signal (one, two or three short
// blasts, repetitive blasts, one long blast) as one sound in memory at a low pitch, for the
// program's queued wave player. Not Morse: its lengths are the horn's own.

#include "codes/racesignals.h"
#include "morse/morsetiming.h"
#include "morse/wavefile.h"

#include <QList>

namespace horn {

inline constexpr double kPitchHz = 196; // a low horn, well below the Morse tone
inline constexpr int kShortMs = 500;
inline constexpr int kLongMs = 2000;
inline constexpr int kGapMs = 350; // between two blasts
inline constexpr int kRepetitiveBlasts = 6;
inline constexpr double kRampMs = 20; // a horn swells and fades rather than clicks

/** The blasts of a sound, each its length in ms; none for no sound. */
QList<int> blasts(racing::Sound sound);
/** How long the sound lasts, gaps included, in ms. */
int lengthMs(racing::Sound sound);
/** The sound as mono samples at `rate`; empty for no sound. */
Wave wave(racing::Sound sound, int rate = morsetiming::kRate);

} // namespace horn
