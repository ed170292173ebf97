#include "study/contrastpairs.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace study {

namespace {

constexpr qint64 kDayMs = 24 * 60 * 60 * 1000;

using Key = std::pair<FlagIndex, FlagIndex>;

Key keyOf(FlagIndex a, FlagIndex b)
{
    return a < b ? Key{a, b} : Key{b, a};
}

/** The answers to a flag's cards, oldest first. */
QList<progress::Attempt> flagAnswers(const QList<progress::Attempt>& answers)
{
    QList<progress::Attempt> list;
    for (const progress::Attempt& a : answers)
        if (a.isCard() && flagOfItem(a.item) >= 0)
            list << a;
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& x, const auto& y) { return x.answeredAt < y.answeredAt; });
    return list;
}

/** Whether the flag answers after the pair's last mix-up end in kRightToRetire or more right
 *  answers to either flag, over kDaysToRetire calendar days or more. */
bool isRetired(const QList<progress::Attempt>& answers, const ContrastPair& pair)
{
    QSet<QDate> days;
    int run = 0;
    for (auto it = answers.crbegin(); it != answers.crend(); ++it) {
        if (!pair.has(flagOfItem(it->item)))
            continue;
        if (!it->correct)
            break;
        ++run;
        days.insert(QDateTime::fromMSecsSinceEpoch(it->answeredAt).date());
    }
    return run >= kRightToRetire && days.size() >= kDaysToRetire;
}

/** Whether kMixUpsForPair of these mix-ups (oldest first) ever fell within kMixUpDays. */
bool wasMade(const QList<qint64>& times)
{
    for (qsizetype i = 0; i + kMixUpsForPair - 1 < times.size(); ++i)
        if (times[i + kMixUpsForPair - 1] - times[i] < kMixUpDays * kDayMs)
            return true;
    return false;
}

int roundsOf(const QList<progress::Attempt>& answers, const ContrastPair& pair)
{
    QSet<qint64> sittings;
    for (const progress::Attempt& a : answers)
        if (a.source == kContrastSource && pair.has(flagOfItem(a.item)) &&
            pair.has(flagOfItem(a.given.isEmpty() ? a.expected : a.given)))
            sittings.insert(a.sitting);
    return int(sittings.size());
}

} // namespace

QString flagItemId(FlagIndex flag)
{
    return QStringLiteral("flag:") + QChar::fromLatin1(kFlagKeys.at(std::size_t(flag)));
}

FlagIndex flagOfItem(const QString& id)
{
    if (id.size() != 6 || !id.startsWith(QLatin1String("flag:")))
        return -1;
    return flagForKey(std::string_view(id.right(1).toLatin1().constData(), 1));
}

QList<ContrastPair> contrastPairs(const QList<progress::Attempt>& all, qint64 nowMs,
                                  const std::vector<std::pair<int, int>>& likely)
{
    const QList<progress::Attempt> answers = flagAnswers(all);
    QHash<Key, ContrastPair> found;
    QHash<Key, QList<qint64>> mixedAt; // every mix-up of a pair, oldest first
    for (const progress::Attempt& a : answers) {
        const FlagIndex asked = flagOfItem(a.item);
        const FlagIndex given = flagOfItem(a.given);
        if (a.correct || given < 0 || given == asked)
            continue;
        const Key key = keyOf(asked, given);
        ContrastPair& pair = found[key];
        pair.first = key.first;
        pair.second = key.second;
        mixedAt[key] << a.answeredAt;
        if (a.answeredAt > nowMs - kMixUpDays * kDayMs)
            ++pair.mixUps;
        pair.lastMixUpAt = std::max(pair.lastMixUpAt, a.answeredAt);
    }
    QList<ContrastPair> pairs;
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        ContrastPair pair = it.value();
        // A pair made once stays one: mixed up again, it comes back even with one recent mix-up.
        const bool made =
            pair.mixUps >= kMixUpsForPair || (pair.mixUps >= 1 && wasMade(mixedAt.value(it.key())));
        if (!made)
            continue;
        pair.retired = isRetired(answers, pair);
        pair.rounds = roundsOf(all, pair);
        pairs << pair;
    }
    std::sort(pairs.begin(), pairs.end(), [](const ContrastPair& x, const ContrastPair& y) {
        if (x.mixUps != y.mixUps)
            return x.mixUps > y.mixUps;
        if (x.lastMixUpAt != y.lastMixUpAt)
            return x.lastMixUpAt > y.lastMixUpAt;
        return std::pair(x.first, x.second) < std::pair(y.first, y.second);
    });
    if (!pairs.isEmpty())
        return pairs;
    for (const auto& [a, b] : likely) {
        const Key key = keyOf(FlagIndex(a), FlagIndex(b));
        ContrastPair pair;
        pair.first = key.first;
        pair.second = key.second;
        pair.likely = true;
        pair.retired = isRetired(answers, pair);
        pair.rounds = roundsOf(all, pair);
        pairs << pair;
    }
    return pairs;
}

QStringList partnersOf(const QList<ContrastPair>& pairs, const QString& itemId)
{
    QStringList ids;
    const FlagIndex flag = flagOfItem(itemId);
    for (const ContrastPair& pair : pairs)
        if (flag >= 0 && pair.has(flag))
            ids << flagItemId(pair.partner(flag));
    return ids;
}

QList<ContrastPair> livePairs(const QList<ContrastPair>& pairs)
{
    QList<ContrastPair> live;
    std::copy_if(pairs.begin(), pairs.end(), std::back_inserter(live),
                 [](const ContrastPair& p) { return p.live(); });
    return live;
}

} // namespace study
