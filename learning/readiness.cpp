#include "learning/readiness.h"

#include "progress/store.h"

#include <QDateTime>

#include <algorithm>

namespace readiness {

namespace {

constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

} // namespace

qint64 horizon(qint64 nowMs, const std::optional<QDate>& examDate)
{
    const qint64 tomorrow = nowMs + kDayMs;
    if (!examDate || !examDate->isValid())
        return tomorrow;
    return std::max(tomorrow, examDate->startOfDay().toMSecsSinceEpoch());
}

std::optional<int> daysLeft(qint64 nowMs, const std::optional<QDate>& examDate)
{
    if (!examDate || !examDate->isValid())
        return std::nullopt;
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs).toLocalTime().date();
    const qint64 days = today.daysTo(*examDate);
    if (days < 0)
        return std::nullopt;
    return int(days);
}

double cardValue(const std::optional<CardRecord>& record, qint64 horizonMs,
                 const fsrs::Scheduler& scheduler)
{
    if (!record || record->card.state == fsrs::State::New || record->card.lastReview < 0 ||
        !record->lastRight || record->card.stability <= 0)
        return 0;
    const double elapsedDays =
        std::max<double>(0, double(horizonMs - record->card.lastReview) / double(kDayMs));
    return scheduler.forgettingCurve(elapsedDays, record->card.stability);
}

Snapshot::Snapshot(QHash<QString, CardRecord> records, qint64 horizonMs)
    : m_records(std::move(records)), m_horizon(horizonMs)
{
}

Snapshot Snapshot::read(progress::Store& store, qint64 horizonMs)
{
    QHash<QString, bool> lastRight;
    for (const progress::CardStats& s : store.cardStats())
        lastRight.insert(key(s.item, s.direction), s.lastRight);
    QHash<QString, CardRecord> records;
    for (const progress::CardRow& row : store.cards()) {
        const QString k = key(row.item, row.direction);
        records.insert(k, CardRecord{row.card, lastRight.value(k, false)});
    }
    return Snapshot(std::move(records), horizonMs);
}

QString Snapshot::key(const QString& item, const QString& direction)
{
    return item + QLatin1Char('|') + direction;
}

double Snapshot::card(const deck::Card& card) const
{
    const auto found = m_records.constFind(key(card.item.id, deck::directionWord(card.direction)));
    return cardValue(found == m_records.cend() ? std::nullopt : std::optional(*found), m_horizon,
                     m_scheduler);
}

double Snapshot::course(const courses::CourseRow& course) const
{
    double sum = 0;
    int counted = 0;
    for (const deck::Card& c : courses::cards(course)) {
        if (m_excused.contains(c.item.id))
            continue;
        sum += card(c);
        ++counted;
    }
    return counted == 0 ? 0 : sum / counted;
}

ItemMastery Snapshot::item(const deck::Item& item,
                           const QList<const courses::CourseRow*>& chosen) const
{
    ItemMastery mastery;
    for (deck::Direction direction : deck::kDirections) {
        if (!deck::applies(item, direction))
            continue;
        const deck::Card c{item, direction};
        DirectionMastery entry{direction, std::nullopt};
        if (courses::asks(chosen, c)) {
            entry.value = card(c);
            mastery.weakest = std::min(mastery.weakest.value_or(1.0), *entry.value);
        }
        mastery.directions.append(entry);
    }
    return mastery;
}

} // namespace readiness
