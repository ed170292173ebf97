#include "learning/home.h"

#include "learning/readiness.h"
#include "progress/store.h"

#include <algorithm>

namespace home {

QString cardKey(const deck::Card& card)
{
    return readiness::Snapshot::key(card.item.id, deck::directionWord(card.direction));
}

Figures read(progress::Store& store, const PracticeSettings& settings, qint64 nowMs,
             const QSet<QString>& excused)
{
    Figures figures;
    const QList<const courses::CourseRow*> chosen = settings.chosen();
    readiness::Snapshot snapshot =
        readiness::Snapshot::read(store, readiness::horizon(nowMs, settings.examDate));
    snapshot.excuse(excused);
    for (const courses::CourseRow& course : courses::kCourses)
        figures.courses.append({&course, snapshot.course(course), chosen.contains(&course)});

    QSet<QString> started;
    for (const progress::CardRow& row : store.cards()) {
        if (row.card.state == fsrs::State::New)
            continue;
        started.insert(readiness::Snapshot::key(row.item, row.direction));
        const std::optional<deck::Item> item = deck::item(row.item);
        const std::optional<deck::Direction> direction = deck::directionFromWord(row.direction);
        if (!item || !direction || !courses::asks(chosen, deck::Card{*item, *direction}))
            continue;
        if (row.card.due <= nowMs)
            ++figures.due;
        else if (!figures.nextDue || row.card.due < *figures.nextDue)
            figures.nextDue = row.card.due;
    }

    const QList<deck::Card> pool = courses::cards(chosen);
    const int unstarted = int(std::count_if(pool.begin(), pool.end(), [&](const deck::Card& c) {
        return !started.contains(cardKey(c));
    }));
    const int allowance = std::max(0, settings.newPerDay - store.newCardsToday(nowMs));
    figures.newLeft = std::min(allowance, unstarted);
    figures.nextItems = nextNewItems(pool, started, kNextItems);

    const QList<progress::DayCount> year = store.reviewsPerDay(nowMs, kStreakDays);
    figures.streak = streak(year);
    figures.days = year.mid(std::max<qsizetype>(0, year.size() - kStripDays));
    figures.daysLeft = readiness::daysLeft(nowMs, settings.examDate);
    return figures;
}

int streak(const QList<progress::DayCount>& perDay)
{
    qsizetype i = perDay.size() - 1;
    // Today not practised yet does not break the run of days before it.
    if (i >= 0 && perDay[i].reviews == 0)
        --i;
    int days = 0;
    for (; i >= 0 && perDay[i].reviews > 0; --i)
        ++days;
    return days;
}

QList<deck::Item> nextNewItems(const QList<deck::Card>& pool, const QSet<QString>& started,
                               int count)
{
    QList<deck::Item> items;
    for (const deck::Card& card : pool) {
        if (items.size() >= count)
            break;
        if (!started.contains(cardKey(card)) && !items.contains(card.item))
            items.append(card.item);
    }
    return items;
}

} // namespace home
