#pragma once
// The figures the progress window shows, read from the progress store in one go: each item's
// readiness (the one measure of the learning library: its weakest direction among those the
// chosen courses ask, at the horizon), each card's answers, the due and learnt counts, the right
// answers per direction, the answers per day and the confusions. Widget-free; the progress window
// and its tests use it.

#include "codes/deck.h"
#include "learning/practicesettings.h"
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
    bool lastRight = false;           // the last answer not taken back was right
    double stabilityDays = 0;         // the scheduler's stability; 0 when not answered
    // Readiness at the horizon (0 when never answered or last answered wrong); none when no
    // chosen course asks this direction.
    std::optional<double> recall;
    QList<qint64> lastTimesMs; // the times of the last answers, newest first
    bool fluent = false;       // the last answers right and in time
};

/** One item: its cards, and its readiness, the weakest of the directions the chosen courses ask
 *  (none when it was never practised or no chosen course asks it). */
struct ItemMastery
{
    deck::Item item;
    std::optional<double> recall;
    bool inCourses = true;              // some chosen course asks the item
    std::optional<bool> fluent;         // every card the courses ask fluent; none if unpractised
    QList<DirectionFigures> directions; // every direction that applies to the item, in order
};

/** The chosen courses' cards due by three moments, and those learnt (study::learnt) out of
 *  all. */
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
    qint64 horizon = 0;       // the moment readiness looks at, UTC ms
    double readiness = 0;     // the mean readiness of the chosen courses' cards
    QList<ItemMastery> items; // in deck::items() order
    Counts counts;
    QList<progress::DirectionScore> byDirection; // last 30 days
    QList<progress::DayCount> perDay;            // last 30 days, oldest first
    QList<progress::Confusion> confusions;       // the ten most frequent
};

inline constexpr int kRecentDays = 30;
inline constexpr int kConfusionCount = 10;

/** Reads the overview from the store at nowMs, for the courses and exam date of the practice
 *  settings `settings` (the application's settings when none are given). */
Overview read(progress::Store& store, qint64 nowMs,
              const std::optional<PracticeSettings>& settings = std::nullopt);

/** The entry of `id` in the overview, or null. */
const ItemMastery* find(const Overview& overview, const QString& id);

/** Whether the race signals belong on the progress map: a chosen course asks them, or the
 *  learner has answered some of their cards. */
bool racingShown(const Overview& overview);

/** Every card of the items named in the confusions, in teaching order. */
QList<deck::Card> confusionCards(const QList<progress::Confusion>& confusions);

} // namespace mastery
