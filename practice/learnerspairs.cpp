#include "practice/learnerspairs.h"

#include "codes/deck.h"
#include "learning/visionsettings.h"
#include "pictures/alikeflags.h"
#include "progress/store.h"

QList<study::ContrastPair> learnersPairs(progress::Store& store, qint64 nowMs)
{
    const colourvision::Deficiency mine = colourvision::fromKey(VisionSettings::load().mine);
    QList<study::ContrastPair> pairs =
        study::contrastPairs(store.flagCardAnswers(), nowMs, alikeflags::likelyPairs());
    pairs.removeIf([mine](const study::ContrastPair& p) {
        return alikeflags::noCueLeft(p.first, p.second, mine);
    });
    return pairs;
}

QSet<QString> itemsLookingTheSame()
{
    QSet<QString> items;
    for (const auto& [a, b] :
         alikeflags::noCuePairs(colourvision::fromKey(VisionSettings::load().mine)))
        for (const int flag : {a, b})
            items.insert(deck::flagItem(FlagIndex(flag)).id);
    return items;
}
