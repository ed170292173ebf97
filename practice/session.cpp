#include "practice/session.h"

#include <algorithm>

namespace session {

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
