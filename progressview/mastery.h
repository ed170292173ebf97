#pragma once
// The figures the progress window shows, read from the progress store in one go: how likely each
// item is to be recalled now, each card's answers, the due and learnt counts, the right answers
// per direction, the answers per day and the confusions. Widget-free; the progress window and
// its tests use it.

#include "codes/deck.h"
#include "progress/records.h"

#include <QList>
#include <QString>

#include <optional>

namespace progress {
class Store;
}

namespace mastery {

/** What the store knows of one card of an item. */
struct DirectionFigures
{
    deck::Direction direction = deck::Direction::Name;
    bool answered = false; // ever answered (and not every answer taken back)
    int reviews = 0;
    int right = 0;
    std::optional<qint64> lastReview; // UTC ms
    qint64 due = 0;                   // UTC ms; meaningful only when answered
    double recall = 0;                // probability of recall now; 0 when not answered
};

/** One item: its cards, and the lowest recall among those answered (none if never practised). */
struct ItemMastery
{
    deck::Item item;
    std::optional<double> recall;
    QList<DirectionFigures> directions; // every direction that applies to the item, in order
};

/** Cards due by three moments, and the cards learnt (in review) out of every card. */
struct Counts
{
    int dueNow = 0;
    int dueTomorrow = 0; // by the end of tomorrow, local time, those due now included
    int dueWeek = 0;     // within seven days from now, those due now included
    int learnt = 0;
    int total = 0;
};

/** Everything the progress window shows. */
struct Overview
{
    qint64 now = 0;
    QList<ItemMastery> items; // in deck::items() order
    Counts counts;
    QList<progress::DirectionScore> byDirection; // last 30 days
    QList<progress::DayCount> perDay;            // last 30 days, oldest first
    QList<progress::Confusion> confusions;       // the ten most frequent
};

inline constexpr int kRecentDays = 30;
inline constexpr int kConfusionCount = 10;

/** Reads the overview from the store at nowMs. */
Overview read(progress::Store& store, qint64 nowMs);

/** The entry of `id` in the overview, or null. */
const ItemMastery* find(const Overview& overview, const QString& id);

/** Every card of the items named in the confusions, in teaching order. */
QList<deck::Card> confusionCards(const QList<progress::Confusion>& confusions);

} // namespace mastery
