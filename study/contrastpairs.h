#pragma once
// The pairs of flags a learner mixes up, for contrast rounds: from their own answers (a pair given
// for each other twice or more in the last 30 days, either way round, ranked by how often and how
// recently), or for a learner with no mix-ups yet, pairs likely to be mixed up. A pair is retired
// once told apart right five times in a row over at least two days, and comes back when it is
// mixed up again. Widget-free: the windows and the practice read it.

#include "codes/flagtable.h"
#include "progress/records.h"

#include <QList>
#include <QString>

#include <utility>
#include <vector>

namespace study {

/** The source of the answers of contrast rounds in the progress store. */
inline const QString kContrastSource = QStringLiteral("contrast");

inline constexpr int kMixUpDays = 30;    // mix-ups older than this do not make a pair
inline constexpr int kMixUpsForPair = 2; // mix-ups that make a pair
inline constexpr int kRightToRetire = 5; // right answers in a row that retire a pair
inline constexpr int kDaysToRetire = 2;  // over at least this many calendar days

struct ContrastPair
{
    FlagIndex first = 0; // the lower index
    FlagIndex second = 0;
    int mixUps = 0;          // in the last kMixUpDays, either way round
    qint64 lastMixUpAt = -1; // UTC ms; -1 if never
    int rounds = 0;          // contrast rounds that asked it
    bool retired = false;
    bool likely = false; // not from the learner's mix-ups: a pair likely to be mixed up

    bool live() const { return !retired; }
    bool has(FlagIndex flag) const { return flag == first || flag == second; }
    /** The other flag of the pair. */
    FlagIndex partner(FlagIndex flag) const { return flag == first ? second : first; }
    bool operator==(const ContrastPair&) const = default;
};

/** The pairs in `answers` (the store's answers, any order; answers taken back left out) at
 *  nowMs: from mix-ups, most mixed up first, then the most recent. With no pair from mix-ups,
 *  `likely` (pairs of flag indices) in their order. Each with its rounds and whether it is
 *  retired. */
QList<ContrastPair> contrastPairs(const QList<progress::Attempt>& answers, qint64 nowMs,
                                  const std::vector<std::pair<int, int>>& likely = {});

/** The item ids of the flags paired with `itemId` in `pairs`, most mixed up first. */
QStringList partnersOf(const QList<ContrastPair>& pairs, const QString& itemId);

/** The live pairs among `pairs`. */
QList<ContrastPair> livePairs(const QList<ContrastPair>& pairs);

/** The item id of a flag ("flag:b"), and the flag of an item id, or -1. */
QString flagItemId(FlagIndex flag);
FlagIndex flagOfItem(const QString& id);

} // namespace study
