#pragma once
// A practice session on cards fixed when it starts (study/cardsource.h plans them). A card
// answered wrong comes back once at the end. The session can take back its last answer.

#include "codes/deck.h"

#include <QList>

#include <optional>

namespace session {

/** The questions of a running session, in order, and the answers given so far. */
class Session
{
public:
    struct Answer
    {
        deck::Card card;
        bool right = false;
        QString given; // what the learner gave, as shown to them
        qint64 reviewId = -1;
    };

    explicit Session(QList<deck::Card> cards);

    /** The card asked now, or none once the session is over. */
    std::optional<deck::Card> current() const;
    /** Records the answer to the current card and moves on; a wrong one comes back at the end,
     *  once. */
    void answer(bool right, const QString& given, qint64 reviewId);
    /** Takes back the last answer and returns it; the session asks its card again. */
    std::optional<Answer> undo();

    /** 1-based number of the current question, and how many there are now. */
    int number() const { return int(m_position) + 1; }
    int count() const { return int(m_queue.size()); }
    /** How many cards the session started with, and how many asked again after a wrong answer
     *  are still to come (the current one included when it is one). */
    int firstRound() const { return int(m_firstRound); }
    int repeatsLeft() const;
    bool finished() const { return m_position >= m_queue.size(); }
    /** Whether the current card is asked again after a wrong answer. */
    bool isRepeat() const;

    const QList<Answer>& answers() const { return m_answers; }
    int rightCount() const;
    /** The cards missed at their first asking, in the order they were asked. */
    QList<Answer> missed() const;

private:
    QList<deck::Card> m_queue;
    qsizetype m_firstRound = 0; // cards before this index are first askings
    qsizetype m_position = 0;
    QList<Answer> m_answers;
    QList<bool> m_requeued; // per answer: whether it added a repeat at the end
};

} // namespace session
