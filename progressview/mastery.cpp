#include "progressview/mastery.h"

#include "learning/readiness.h"
#include "progress/calendar.h"
#include "progress/store.h"
#include "scheduler/fsrs.h"
#include "study/rules.h"
#include "study/speed.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace mastery {

namespace {

constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;
constexpr qint64 kWeekMs = 7 * kDayMs;

QString key(const QString& item, const QString& direction)
{
    return item + QLatin1Char('|') + direction;
}

} // namespace

Overview read(progress::Store& store, qint64 nowMs, const std::optional<PracticeSettings>& settings)
{
    Overview overview;
    overview.now = nowMs;
    const PracticeSettings practice = settings ? settings->clamped() : PracticeSettings::load();
    const QList<const courses::CourseRow*> chosen = practice.chosen();
    overview.horizon = readiness::horizon(nowMs, practice.examDate);
    const readiness::Snapshot snapshot = readiness::Snapshot::read(store, overview.horizon);

    QHash<QString, fsrs::Card> cards;
    for (const progress::CardRow& row : store.cards())
        cards.insert(key(row.item, row.direction), row.card);
    QHash<QString, progress::CardStats> stats;
    for (const progress::CardStats& s : store.cardStats())
        stats.insert(key(s.item, s.direction), s);

    const qint64 endOfTomorrow = progress::calendar::endOfTomorrow(nowMs);
    const study::SpeedLimits limits = study::speedLimits(practice, store);
    QHash<QString, QList<progress::Attempt>> lastAnswers;
    for (const progress::Attempt& a : store.lastCardAnswers(study::kFluentRun))
        lastAnswers[key(a.item, a.direction)].append(a);

    for (const deck::Item& item : deck::items()) {
        ItemMastery entry{item, std::nullopt, true, {}};
        const readiness::ItemMastery measure = snapshot.item(item, chosen);
        entry.inCourses = measure.weakest.has_value();
        bool practised = false;
        for (const readiness::DirectionMastery& d : measure.directions) {
            DirectionFigures figures;
            figures.direction = d.direction;
            figures.recall = d.value;
            const QString k = key(item.id, deck::directionWord(d.direction));
            const auto card = cards.constFind(k);
            if (card != cards.cend() && card->state != fsrs::State::New) {
                figures.answered = true;
                figures.due = card->due;
                figures.stabilityDays = card->stability;
                practised = practised || d.value.has_value();
            }
            const auto s = stats.constFind(k);
            if (s != stats.cend()) {
                figures.reviews = s->reviews;
                figures.right = s->right;
                figures.lastReview = s->lastReview;
                figures.lastRight = s->lastRight;
            }
            const QList<progress::Attempt> last = lastAnswers.value(k);
            for (const progress::Attempt& a : last)
                figures.lastTimesMs.append(a.elapsedMs);
            figures.fluent = study::fluent(last, limits);
            entry.directions.append(figures);
        }
        // The tint of an item never practised in the chosen courses stays grey.
        if (practised) {
            entry.recall = measure.weakest;
            entry.fluent = std::all_of(
                entry.directions.cbegin(), entry.directions.cend(),
                [](const DirectionFigures& d) { return !d.recall.has_value() || d.fluent; });
        }
        overview.items.append(entry);
    }

    const QList<deck::Card> asked = courses::cards(chosen);
    for (const deck::Card& card : asked)
        overview.readiness += snapshot.card(card) / double(asked.size());

    // Counted over the chosen courses' cards, as the home counts them: a card of another course,
    // or a row the deck no longer has, is not part of what the learner is studying.
    for (const deck::Card& card : asked) {
        ++overview.counts.total;
        const auto found = cards.constFind(key(card.item.id, deck::directionWord(card.direction)));
        if (found == cards.cend() || found->state == fsrs::State::New)
            continue;
        overview.counts.learnt += study::learnt(found->state);
        overview.counts.dueNow += found->due <= nowMs;
        overview.counts.dueTomorrow += found->due <= std::max(endOfTomorrow, nowMs);
        overview.counts.dueWeek += found->due <= nowMs + kWeekMs;
    }

    overview.byDirection = store.rightByDirection(nowMs, kRecentDays);
    overview.perDay = store.reviewsPerDay(nowMs, kRecentDays);
    overview.confusions = store.confusions(kConfusionCount);
    return overview;
}

const ItemMastery* find(const Overview& overview, const QString& id)
{
    for (const ItemMastery& entry : overview.items)
        if (entry.item.id == id)
            return &entry;
    return nullptr;
}

bool racingShown(const Overview& overview)
{
    return std::any_of(overview.items.cbegin(), overview.items.cend(), [](const ItemMastery& e) {
        return e.item.isRace() &&
               (e.inCourses ||
                std::any_of(e.directions.cbegin(), e.directions.cend(),
                            [](const DirectionFigures& d) { return d.reviews > 0 || d.answered; }));
    });
}

QList<deck::Card> confusionCards(const QList<progress::Confusion>& confusions)
{
    QSet<QString> ids;
    for (const progress::Confusion& c : confusions)
        ids << c.asked << c.answered;
    QList<deck::Card> cards;
    for (const deck::Card& card : deck::cardsInTeachingOrder())
        if (ids.contains(card.item.id))
            cards.append(card);
    return cards;
}

} // namespace mastery
