#pragma once
// The pairs of flags the learner is to tell apart, as practice and the progress window use them:
// from the learner's mix-ups (or the likely pairs), less those that look the same to the colour
// vision the learner gave in Preferences.

#include "study/contrastpairs.h"

#include <QSet>

namespace progress {
class Store;
}

/** The learner's pairs at nowMs, live and retired. */
QList<study::ContrastPair> learnersPairs(progress::Store& store, qint64 nowMs);

/** The ids of the flags that the learner's colour vision leaves no cue to tell from another:
 *  readiness does not count them against the learner. */
QSet<QString> itemsLookingTheSame();
