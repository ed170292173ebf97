#include "study/contrastsource.h"

#include <QRandomGenerator>

#include <algorithm>

namespace study {

namespace {

constexpr int kShuffles = 200; // tries at a shuffle with no long run before taking turns

bool hasLongRun(const QList<FlagIndex>& sequence)
{
    int run = 1;
    for (qsizetype i = 1; i < sequence.size(); ++i) {
        run = sequence[i] == sequence[i - 1] ? run + 1 : 1;
        if (run > kLongestRunOfOneFlag)
            return true;
    }
    return false;
}

/** `count` flags, half of each of the pair, in a random order with no long run of one flag. */
QList<FlagIndex> order(const ContrastPair& pair, QRandomGenerator& random, int count)
{
    QList<FlagIndex> sequence;
    for (int k = 0; k < count; ++k)
        sequence << (k % 2 == 0 ? pair.first : pair.second);
    const QList<FlagIndex> inTurn = sequence;
    for (int attempt = 0; attempt < kShuffles; ++attempt) {
        std::shuffle(sequence.begin(), sequence.end(), random);
        if (!hasLongRun(sequence))
            return sequence;
    }
    return inTurn;
}

} // namespace

QList<Task> contrastTasks(const QList<ContrastPair>& pairs, const QList<FlagIndex>& thirds,
                          QRandomGenerator& random, int perPair)
{
    QList<QList<Task>> perPairTasks;
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        const ContrastPair& pair = pairs[i];
        const FlagIndex third = i < thirds.size() ? thirds[i] : FlagIndex(-1);
        QList<Task> tasks;
        int number = 0;
        for (FlagIndex asked : order(pair, random, perPair)) {
            QStringList choices{flagItemId(pair.first), flagItemId(pair.second)};
            if (++number % kThirdChoiceEvery == 0 && third >= 0 && !pair.has(third))
                choices << flagItemId(third);
            std::shuffle(choices.begin(), choices.end(), random);
            tasks << cardTask({deck::flagItem(asked), deck::Direction::Name}, choices);
        }
        perPairTasks << tasks;
    }
    QList<Task> all;
    for (int k = 0; k < perPair; ++k)
        for (const QList<Task>& tasks : perPairTasks)
            if (k < tasks.size())
                all << tasks[k];
    return all;
}

} // namespace study
