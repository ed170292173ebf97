#pragma once
// The flags that a colour vision makes hard to tell apart: two flags drawn the same height at the
// hoist on the sky of the flag pictures, one over the other from the hoist, and compared as that
// vision sees them, point by point over the area either covers, by the CIEDE2000 difference (so a
// pennant and a flag differ by their shapes too).

#include "pictures/colourvision.h"

#include <QImage>

#include <utility>
#include <vector>

namespace alikeflags {

/** Below this mean difference two flags look alike. */
inline constexpr double kAlikeBelow = 10.0;

struct FlagPair
{
    int a = 0; // the lower index
    int b = 0;
    double difference = 0; // mean CIEDE2000 difference
};

/** The mean CIEDE2000 difference of flags `a` and `b` as seen with `vision`. */
double meanDifference(int a, int b, colourvision::Deficiency vision);

/** The pairs of flags whose mean difference as seen with `vision` is below kAlikeBelow, the
 *  most alike first. Worked out once per vision. */
const std::vector<FlagPair>& alikePairs(colourvision::Deficiency vision);

/** Whether `vision` makes flags `a` and `b` look alike (either order). */
bool looksAlike(int a, int b, colourvision::Deficiency vision);

/** Whether `vision` leaves no cue to tell flags `a` and `b` apart: they look alike to it and
 *  share shape and layout, so that only hues they do not see tell them apart. */
bool noCueLeft(int a, int b, colourvision::Deficiency vision);

/** The pairs that `vision` leaves no cue to tell apart (see noCueLeft), none for typical vision. */
std::vector<std::pair<int, int>> noCuePairs(colourvision::Deficiency vision);

/** Pairs likely to be mixed up by a learner who has not answered yet, most likely first: the
 *  flags of one layout with colours swapped or changed (P and S, H and K, L and U, D and J), the
 *  pennants that differ from a flag by their shape alone, then the most alike by likeness(). */
std::vector<std::pair<int, int>> likelyPairs();

/** The two flags side by side, `height` pixels high, as seen with `vision`. */
QImage sideBySide(int a, int b, int height, colourvision::Deficiency vision);

} // namespace alikeflags
