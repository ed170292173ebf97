#pragma once
// The groups the signal lamp sends in a drill: characters drawn from letters, numerals or both.

#include <QString>

class QRandomGenerator;

namespace drill {

enum class Characters { Letters, Numerals, Both };

inline constexpr int kGroupLength = 3;

/** The characters a drill of `characters` draws from, in order. */
QString alphabet(Characters characters);
/** The word the progress store keeps for `characters`: "letters", "numerals" or "both". */
QString storedWord(Characters characters);
/** A random group of `length` characters of `characters`. */
QString randomGroup(Characters characters, QRandomGenerator& random, int length = kGroupLength);

} // namespace drill
