#include "study/cardsource.h"

#include "progress/calendar.h"
#include "progress/store.h"

#include <QHash>

#include <algorithm>
#include <limits>

namespace study {

namespace {

QString keyOf(const deck::Card& card)
{
    return card.item.id + QLatin1Char('|') + deck::directionWord(card.direction);
}

// What the sources need to know of the learner's cards at one moment.
struct Situation
{
    QSet<QString> inPool;
    QSet<QString> started;
    QHash<QString, QSet<deck::Direction>> answeredToday; // item -> directions answered today

    Situation(const QList<Known>& known, qint64 now, const QList<deck::Card>& pool)
    {
        for (const deck::Card& card : pool)
            inPool.insert(keyOf(card));
        const qint64 dayStart = progress::calendar::startOfDay(now);
        for (const Known& k : known) {
            if (k.isNew)
                continue;
            started.insert(keyOf(k.card));
            if (k.lastReview >= dayStart)
                answeredToday[k.card.item.id].insert(k.card.direction);
        }
    }

    // Another direction of the card's item was answered today.
    bool buried(const deck::Card& card) const
    {
        const auto found = answeredToday.constFind(card.item.id);
        return found != answeredToday.cend() &&
               std::any_of(found->cbegin(), found->cend(),
                           [&](deck::Direction d) { return d != card.direction; });
    }
};

// The started cards of the pool, sorted by when they fall due; only those due at `now`, or
// only those not yet due.
QList<deck::Card> byDue(const QList<Known>& known, const Situation& s, qint64 now, bool dueNow)
{
    QList<Known> list;
    for (const Known& k : known)
        if (!k.isNew && s.inPool.contains(keyOf(k.card)) && (k.due <= now) == dueNow)
            list.append(k);
    std::stable_sort(list.begin(), list.end(),
                     [](const Known& a, const Known& b) { return a.due < b.due; });
    QList<deck::Card> cards;
    for (const Known& k : list)
        cards.append(k.card);
    return cards;
}

QList<deck::Card> unstarted(const Situation& s, const QList<deck::Card>& pool)
{
    QList<deck::Card> cards;
    for (const deck::Card& card : pool)
        if (!s.started.contains(keyOf(card)))
            cards.append(card);
    return cards;
}

// The plan from `first` (started cards) then `fresh` (new cards), at most `limit` in all and
// `newLeft` new ones. Siblings of items answered today wait unless nothing else is left.
Plan take(const Situation& s, const QList<deck::Card>& first, const QList<deck::Card>& fresh,
          int limit, int newLeft, int Plan::*firstCount)
{
    Plan result;
    for (const bool withBuried : {false, true}) {
        for (const deck::Card& card : first) {
            if (result.cards.size() >= limit)
                break;
            if (s.buried(card) == withBuried) {
                result.cards.append(card);
                ++(result.*firstCount);
            }
        }
        for (const deck::Card& card : fresh) {
            if (result.cards.size() >= limit || result.fresh >= newLeft)
                break;
            if (s.buried(card) == withBuried) {
                result.cards.append(card);
                ++result.fresh;
            }
        }
        if (!result.cards.isEmpty())
            break;
    }
    result.cards = spaced(result.cards);
    return result;
}

} // namespace

QList<Known> known(const QList<progress::CardRow>& rows)
{
    QList<Known> list;
    for (const progress::CardRow& row : rows) {
        const std::optional<deck::Item> item = deck::item(row.item);
        const std::optional<deck::Direction> direction = deck::directionFromWord(row.direction);
        // A card the deck does not ask (a file written by hand or by another program) is left
        // out rather than asked wrongly.
        if (!item || !direction || !deck::applies(*item, *direction))
            continue;
        list.append({{*item, *direction},
                     row.card.state == fsrs::State::New,
                     row.card.due,
                     row.card.lastReview});
    }
    return list;
}

QList<Known> known(progress::Store& store)
{
    return known(store.cards());
}

QSet<QString> startedItems(const QList<Known>& known)
{
    QSet<QString> items;
    for (const Known& k : known)
        if (!k.isNew)
            items.insert(k.card.item.id);
    return items;
}

Plan plan(const QList<Known>& known, qint64 now, int limit, int newLeft,
          const QList<deck::Card>& pool)
{
    const Situation s(known, now, pool);
    return take(s, byDue(known, s, now, true), unstarted(s, pool), limit, newLeft, &Plan::due);
}

Plan available(const QList<Known>& known, qint64 now, int newLeft, const QList<deck::Card>& pool)
{
    return plan(known, now, std::numeric_limits<int>::max(), newLeft, pool);
}

Plan ahead(const QList<Known>& known, qint64 now, int limit, const QList<deck::Card>& pool)
{
    const Situation s(known, now, pool);
    return take(s, byDue(known, s, now, false), unstarted(s, pool), limit,
                std::numeric_limits<int>::max(), &Plan::early);
}

QList<deck::Card> spaced(const QList<deck::Card>& cards, int gap)
{
    QList<deck::Card> rest = cards;
    QHash<QString, int> left;     // cards of each item still to place
    QHash<QString, qsizetype> at; // where each item was placed last
    for (const deck::Card& card : cards)
        ++left[card.item.id];
    QList<deck::Card> order;
    while (!rest.isEmpty()) {
        // How far back the card's item was last placed, up to the gap wanted.
        auto distance = [&](const deck::Card& card) {
            const auto found = at.constFind(card.item.id);
            return found == at.cend() ? qsizetype(gap)
                                      : std::min<qsizetype>(gap, order.size() - *found);
        };
        // The card whose item is furthest back (far enough is far enough), then the one of the
        // item with most cards left, so that no item is left crowded at the end; then the
        // first in order.
        qsizetype pick = 0;
        for (qsizetype i = 1; i < rest.size(); ++i) {
            const qsizetype d = distance(rest[i]), best = distance(rest[pick]);
            if (d > best ||
                (d == best && left.value(rest[i].item.id) > left.value(rest[pick].item.id)))
                pick = i;
        }
        const deck::Card card = rest.takeAt(pick);
        --left[card.item.id];
        at[card.item.id] = order.size();
        order.append(card);
    }
    return order;
}

QList<deck::Card> withinCourses(const QList<deck::Card>& cards,
                                const QList<const courses::CourseRow*>& chosen)
{
    QList<deck::Card> list;
    for (const deck::Card& card : cards)
        if (courses::asks(chosen, card))
            list.append(card);
    return list;
}

} // namespace study
