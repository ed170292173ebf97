#pragma once
// The figures of the practice home, read from the progress store for the chosen courses: each
// course's readiness, what is due, the new cards left today, when the next card falls due, the
// days practised in a row, the next new items and the answers of the last fourteen days.
// Widget-free; the home page and its tests use it.

#include "codes/courses.h"
#include "learning/practicesettings.h"
#include "progress/records.h"

#include <QList>
#include <QSet>

#include <optional>

namespace progress {
class Store;
}

namespace home {

inline constexpr int kStripDays = 14;
inline constexpr int kNextItems = 5;
// How far back the days practised in a row are counted.
inline constexpr int kStreakDays = 366;

struct CourseReadiness
{
    const courses::CourseRow* course = nullptr;
    double readiness = 0; // 0..1
    bool chosen = false;
};

struct Figures
{
    QList<CourseReadiness> courses; // every course, in table order
    int due = 0;                    // cards of the chosen courses due now
    int newLeft = 0;                // new cards that can still be taught today
    std::optional<qint64> nextDue;  // when the next card of the chosen courses falls due
    int streak = 0;                 // days practised in a row, up to today
    QList<deck::Item> nextItems;    // the items that the next new cards teach
    QList<progress::DayCount> days; // answers of the last kStripDays days, oldest first
    std::optional<int> daysLeft;    // days to the exam date, if one is set and not past
};

/** Reads the home's figures at nowMs for `settings`; the readiness leaves out the cards of the
 *  `excused` items (see readiness::Snapshot::excuse). */
Figures read(progress::Store& store, const PracticeSettings& settings, qint64 nowMs,
             const QSet<QString>& excused = {});

/** Days with at least one answer in a row, ending today or, while today has none yet, ending
 *  yesterday; `perDay` is oldest first and ends today. */
int streak(const QList<progress::DayCount>& perDay);

/** The distinct items of the first cards of `pool` not in `started`, up to `count`. */
QList<deck::Item> nextNewItems(const QList<deck::Card>& pool, const QSet<QString>& started,
                               int count);

/** The key of a card among the started ones: "flag:a|name". */
QString cardKey(const deck::Card& card);

} // namespace home
