#include "practice/session.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace session {

namespace {

QString keyOf(const deck::Card& card)
{
    return card.item.id + QLatin1Char('|') + deck::directionWord(card.direction);
}

} // namespace

Plan plan(const QList<Known>& known, qint64 now, int limit, int newLeft,
          const QList<deck::Card>& pool)
{
    Plan result;
    QSet<QString> inPool;
    for (const deck::Card& card : pool)
        inPool.insert(keyOf(card));
    QSet<QString> started;
    QList<Known> due;
    for (const Known& k : known) {
        if (k.isNew)
            continue;
        started.insert(keyOf(k.card));
        if (k.due <= now && inPool.contains(keyOf(k.card)))
            due.append(k);
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const Known& a, const Known& b) { return a.due < b.due; });
    for (const Known& k : due) {
        if (result.cards.size() >= limit)
            break;
        result.cards.append(k.card);
        ++result.due;
    }
    for (const deck::Card& card : pool) {
        if (result.cards.size() >= limit || result.fresh >= newLeft)
            break;
        if (started.contains(keyOf(card)))
            continue;
        result.cards.append(card);
        ++result.fresh;
    }
    return result;
}

Plan available(const QList<Known>& known, qint64 now, int newLeft, const QList<deck::Card>& pool)
{
    return plan(known, now, std::numeric_limits<int>::max(), newLeft, pool);
}

Session::Session(QList<deck::Card> cards) : m_queue(std::move(cards)), m_firstRound(m_queue.size())
{
}

std::optional<deck::Card> Session::current() const
{
    if (finished())
        return std::nullopt;
    return m_queue[m_position];
}

bool Session::isRepeat() const
{
    return m_position >= m_firstRound;
}

int Session::repeatsLeft() const
{
    return int(m_queue.size() - std::max(m_position, m_firstRound));
}

void Session::answer(bool right, const QString& given, qint64 reviewId)
{
    if (finished())
        return;
    const bool requeue = !right && !isRepeat();
    m_answers.append({m_queue[m_position], right, given, reviewId});
    m_requeued.append(requeue);
    if (requeue)
        m_queue.append(m_queue[m_position]);
    ++m_position;
}

std::optional<Session::Answer> Session::undo()
{
    if (m_answers.isEmpty())
        return std::nullopt;
    if (m_requeued.takeLast())
        m_queue.removeLast();
    --m_position;
    return m_answers.takeLast();
}

int Session::rightCount() const
{
    return int(
        std::count_if(m_answers.begin(), m_answers.end(), [](const Answer& a) { return a.right; }));
}

QList<Session::Answer> Session::missed() const
{
    QList<Answer> list;
    for (qsizetype i = 0; i < m_answers.size(); ++i)
        if (!m_answers[i].right && m_requeued[i])
            list.append(m_answers[i]);
    return list;
}

} // namespace session
