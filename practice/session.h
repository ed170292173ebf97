#pragma once
// A practice session, fixed when it starts: the cards of the chosen courses that are due, most
// overdue first, then new cards in teaching order up to what is left of the day's allowance, at
// most `limit` in all. A card answered wrong comes back once at the end. The session can take back
// its last answer.

#include "codes/deck.h"

#include <QList>

#include <optional>

namespace session {

/** What the store knows of a card that has been answered before. */
struct Known
{
    deck::Card card;
    bool isNew = true; // never answered, or every answer taken back
    qint64 due = 0;    // UTC ms
};

struct Plan
{
    QList<deck::Card> cards;
    int due = 0;   // how many of them were due
    int fresh = 0; // how many are new
};

/** The cards of a session started at `now`, taken from `pool` (in teaching order): the chosen
 *  courses' cards, or every card. */
Plan plan(const QList<Known>& known, qint64 now, int limit, int newLeft,
          const QList<deck::Card>& pool = deck::cardsInTeachingOrder());
/** Every card a session started at `now` could ask, however many: the plan without a limit. */
Plan available(const QList<Known>& known, qint64 now, int newLeft,
               const QList<deck::Card>& pool = deck::cardsInTeachingOrder());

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
