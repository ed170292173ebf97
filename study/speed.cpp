#include "study/speed.h"

#include "learning/practicesettings.h"
#include "progress/store.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace study {

namespace {

qint64 ms(double seconds)
{
    return qRound64(seconds * 1000);
}

Pace cardPace(Kind kind, const deck::Card& card)
{
    if (kind == Kind::TypeKey)
        return deck::flags(card.item).size() > 1 ? Pace::TwoKeys : Pace::OneKey;
    switch (card.direction) {
    case deck::Direction::Name:
    case deck::Direction::Picture:
        return Pace::Pictures;
    case deck::Direction::Meaning:
    case deck::Direction::FromMeaning:
    case deck::Direction::LampMeaning:
        return Pace::Meanings;
    case deck::Direction::Morse:
    case deck::Direction::LampLetter:
        return Pace::Morse;
    case deck::Direction::Signal:
    case deck::Direction::Hoist:
        return Pace::Hoists;
    case deck::Direction::RaceMeaning:
    case deck::Direction::RaceSignal:
    case deck::Direction::RaceSounds:
    case deck::Direction::AtRace:
    case deck::Direction::InCode:
        // Race signals have no time limit of their own: they are graded by correctness only.
        return Pace::None;
    }
    return Pace::None;
}

} // namespace

Pace paceOf(const Task& task)
{
    if (task.kind != Kind::Choose && task.kind != Kind::TypeKey)
        return Pace::None;
    const std::optional<deck::Card> card = task.card();
    return card ? cardPace(task.kind, *card) : Pace::None;
}

Pace paceOf(const progress::Attempt& attempt)
{
    const std::optional<Kind> kind = kindFromWord(attempt.kind);
    const std::optional<deck::Item> item = deck::item(attempt.item);
    const std::optional<deck::Direction> direction = deck::directionFromWord(attempt.direction);
    if (!kind || !item || !direction || (*kind != Kind::Choose && *kind != Kind::TypeKey))
        return Pace::None;
    return cardPace(*kind, {*item, *direction});
}

SpeedLimits::SpeedLimits(const PracticeSettings& settings)
{
    const PracticeSettings::SlowSeconds slow = settings.clamped().slow;
    m_ms[int(Pace::Pictures)] = ms(slow.pictures);
    m_ms[int(Pace::Meanings)] = ms(slow.meanings);
    m_ms[int(Pace::Morse)] = ms(slow.morse);
    m_ms[int(Pace::Hoists)] = ms(slow.hoists);
    m_ms[int(Pace::OneKey)] = ms(slow.keys);
    m_ms[int(Pace::TwoKeys)] = ms(slow.keys + 1);
}

void SpeedLimits::personalise(const QList<QPair<Pace, qint64>>& rightTimes)
{
    std::array<QList<qint64>, 7> times;
    for (const auto& [pace, elapsed] : rightTimes)
        if (pace != Pace::None && elapsed > 0)
            times[int(pace)].append(elapsed);
    for (size_t i = 0; i < times.size(); ++i) {
        QList<qint64>& t = times[i];
        if (m_ms[i] == 0 || t.size() < kPersonalAfter)
            continue;
        // The median: the middle time, or the mean of the two middle ones.
        const auto middle = t.begin() + t.size() / 2;
        std::nth_element(t.begin(), middle, t.end());
        double median = double(*middle);
        if (t.size() % 2 == 0)
            median = (median + double(*std::max_element(t.begin(), middle))) / 2;
        m_ms[i] = std::max(m_ms[i], qint64(std::llround(kPersonalFactor * median)));
    }
}

qint64 SpeedLimits::limitMs(Pace pace) const
{
    return m_ms[int(pace)];
}

bool SpeedLimits::any() const
{
    return std::any_of(m_ms.begin(), m_ms.end(), [](qint64 x) { return x > 0; });
}

bool SpeedLimits::isSlow(const Task& task, qint64 elapsedMs) const
{
    const qint64 limit = limitMs(paceOf(task));
    return limit > 0 && elapsedMs > limit;
}

SpeedLimits speedLimits(const PracticeSettings& settings, progress::Store& store)
{
    SpeedLimits limits(settings);
    QList<QPair<Pace, qint64>> times;
    for (const progress::Attempt& a : store.rightAnswerTimes())
        times.append({paceOf(a), a.elapsedMs});
    limits.personalise(times);
    return limits;
}

bool fluent(const QList<progress::Attempt>& lastAnswers, const SpeedLimits& limits)
{
    if (lastAnswers.size() < kFluentRun)
        return false;
    return std::all_of(lastAnswers.begin(), lastAnswers.begin() + kFluentRun,
                       [&](const progress::Attempt& a) {
                           const qint64 limit = limits.limitMs(paceOf(a));
                           return a.correct && (limit == 0 || a.elapsedMs <= limit);
                       });
}

QSet<CardName> fluentCards(progress::Store& store, const SpeedLimits& limits)
{
    QHash<CardName, QList<progress::Attempt>> byCard;
    for (const progress::Attempt& a : store.lastCardAnswers(kFluentRun))
        byCard[{a.item, a.direction}].append(a);
    QSet<CardName> cards;
    for (auto it = byCard.cbegin(); it != byCard.cend(); ++it)
        if (fluent(it.value(), limits))
            cards.insert(it.key());
    return cards;
}

QSet<QString> fluentItems(const QList<deck::Card>& cards, const QSet<CardName>& fluent)
{
    QSet<QString> items;
    QSet<QString> notFluent;
    for (const deck::Card& card : cards) {
        const QString& id = card.item.id;
        if (fluent.contains({id, deck::directionWord(card.direction)}))
            items.insert(id);
        else
            notFluent.insert(id);
    }
    return items - notFluent;
}

QSet<QString> fluentItems(const QList<deck::Card>& cards, progress::Store& store,
                          const SpeedLimits& limits)
{
    return fluentItems(cards, fluentCards(store, limits));
}

} // namespace study
