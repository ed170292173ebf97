#pragma once
// The questions of a contrast round: which of two flags a learner mixes up is this one, the two
// asked in turn in a shuffled order, and now and then a third similar flag among the choices.

#include "study/contrastpairs.h"
#include "study/task.h"

#include <QList>

class QRandomGenerator;

namespace study {

inline constexpr int kContrastQuestionsPerPair = 8;
inline constexpr int kThirdChoiceEvery = 3; // every third question of a pair offers the third flag
inline constexpr int kLongestRunOfOneFlag = 2; // never more questions in a row on one flag

/** `perPair` questions for each pair (its flag's picture, the flag's name to choose), half on
 *  each flag; every kThirdChoiceEvery-th also offers `thirds[i]` for pair i when it is a flag
 *  (-1: none). The pairs' questions take turns. */
QList<Task> contrastTasks(const QList<ContrastPair>& pairs, const QList<FlagIndex>& thirds,
                          QRandomGenerator& random, int perPair = kContrastQuestionsPerPair);

} // namespace study
