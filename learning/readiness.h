#pragma once
// How ready the learner is: the share of a course's cards they would answer right at the exam.
// A card counts its chance of recall at the horizon (one day from now, or the exam day when that
// is later), and 0 while it was never answered or its last answer was wrong. A course's readiness
// is the mean over its cards; an item's mastery is its weakest direction among those the chosen
// courses ask. The home and the progress window's map both show these figures, computed here.

#include "codes/courses.h"
#include "scheduler/fsrs.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace progress {
class Store;
}

namespace readiness {

/** From this share on a course is labelled "exam ready". */
inline constexpr double kExamReady = 0.90;

/** What is known of one card that was answered: its schedule and whether the last answer was
 *  right. */
struct CardRecord
{
    fsrs::Card card;
    bool lastRight = false;
};

/** The moment readiness looks at, UTC ms: one day after nowMs, or the start of the exam day
 *  (local time) when that is later. */
qint64 horizon(qint64 nowMs, const std::optional<QDate>& examDate);

/** Whole days from the local day of nowMs to the exam day; none without a date or once it has
 *  passed. */
std::optional<int> daysLeft(qint64 nowMs, const std::optional<QDate>& examDate);

/** One card's chance of being answered right at horizonMs: its FSRS retrievability after the
 *  fractional days since its last review, or 0 when it was never answered or last answered
 *  wrong. */
double cardValue(const std::optional<CardRecord>& record, qint64 horizonMs,
                 const fsrs::Scheduler& scheduler = fsrs::Scheduler());

/** One direction of an item: its value, or none when no chosen course asks it ("not in your
 *  courses"). */
struct DirectionMastery
{
    deck::Direction direction = deck::Direction::Name;
    std::optional<double> value;
};

/** One item: every direction that applies to it, and the weakest asked one (none when no chosen
 *  course asks the item at all). */
struct ItemMastery
{
    std::optional<double> weakest;
    QList<DirectionMastery> directions;
};

/** The figures of every card at one horizon, read once and asked many times. */
class Snapshot
{
public:
    /** A snapshot of `records` (by item id and direction word) at horizonMs. */
    Snapshot(QHash<QString, CardRecord> records, qint64 horizonMs);
    /** Reads every answered card from the store. */
    static Snapshot read(progress::Store& store, qint64 horizonMs);

    /** The key of a card in the records: "flag:a|name". */
    static QString key(const QString& item, const QString& direction);

    qint64 horizonMs() const { return m_horizon; }
    /** One card's value (see cardValue). */
    double card(const deck::Card& card) const;
    /** Leaves the cards of these items (by id) out of every course's readiness: flags that the
     *  learner's colour vision leaves no cue to tell apart are not counted against them. */
    void excuse(QSet<QString> items) { m_excused = std::move(items); }
    /** The mean value of the course's cards, less those of excused items. */
    double course(const courses::CourseRow& course) const;
    /** An item's mastery over the directions that the chosen courses ask. */
    ItemMastery item(const deck::Item& item, const QList<const courses::CourseRow*>& chosen) const;

private:
    QHash<QString, CardRecord> m_records;
    QSet<QString> m_excused;
    qint64 m_horizon = 0;
    fsrs::Scheduler m_scheduler;
};

} // namespace readiness
