#pragma once
// The cards a practice round asks, fixed when it starts: the chosen courses' cards that are due,
// most overdue first, then new cards in teaching order up to what is left of the day's
// allowance. Within a round two cards of one item stand at least kSiblingGap questions apart
// where the round is long enough; when other cards are there to ask, the other directions of
// an item answered today wait until tomorrow. With nothing due, studying ahead takes the cards
// that fall due soonest, then new cards past the day's allowance.

#include "codes/courses.h"
#include "codes/deck.h"
#include "progress/records.h"

#include <QList>
#include <QSet>

namespace progress {
class Store;
}

namespace study {

/** What the store knows of a card that has been answered before. */
struct Known
{
    deck::Card card;
    bool isNew = true;      // never answered, or every answer taken back
    qint64 due = 0;         // UTC ms
    qint64 lastReview = -1; // UTC ms; -1 for never
};

struct Plan
{
    QList<deck::Card> cards;
    int due = 0;   // how many of them were due
    int fresh = 0; // how many are new
    int early = 0; // how many are asked before they fall due (studying ahead)
};

/** How far apart two cards of one item stand in a round, in questions. */
inline constexpr int kSiblingGap = 5;

/** The cards the deck asks among `rows`, as the sources know them. */
QList<Known> known(const QList<progress::CardRow>& rows);
/** Every card the store has, as the sources know them. */
QList<Known> known(progress::Store& store);
/** The items the learner has met: any of their cards has left New. */
QSet<QString> startedItems(const QList<Known>& known);

/** The cards of a round started at `now`, taken from `pool` (in teaching order): the chosen
 *  courses' cards, or every card. At most `limit`; at most `newLeft` new ones. */
Plan plan(const QList<Known>& known, qint64 now, int limit, int newLeft,
          const QList<deck::Card>& pool = deck::cardsInTeachingOrder());
/** Every card a round started at `now` could ask, however many: the plan without a limit. */
Plan available(const QList<Known>& known, qint64 now, int newLeft,
               const QList<deck::Card>& pool = deck::cardsInTeachingOrder());
/** Studying ahead at `now`: the cards of `pool` that fall due soonest, then new cards (past
 *  the day's allowance), at most `limit`. */
Plan ahead(const QList<Known>& known, qint64 now, int limit,
           const QList<deck::Card>& pool = deck::cardsInTeachingOrder());

/** `cards` reordered so that two cards of one item stand at least `gap` apart where they can,
 *  keeping the order otherwise. */
QList<deck::Card> spaced(const QList<deck::Card>& cards, int gap = kSiblingGap);

/** The cards among `cards` that the chosen courses ask, in their order. */
QList<deck::Card> withinCourses(const QList<deck::Card>& cards,
                                const QList<const courses::CourseRow*>& chosen);

} // namespace study
