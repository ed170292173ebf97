#pragma once
// Exams: fixed sets of questions, each set in one direction, asked in a random order drawn from
// a seed, so that the same seed sits the same exam again (same order, same choices). Answers
// are choices, whether the card is learnt or not; nothing is told until the end; an optional
// time limit ends the exam, and questions left unanswered then count as missed. Widget-free;
// the exam window and its tests use it.

#include "codes/courses.h"
#include "codes/deck.h"
#include "practice/quiz.h"
#include "progress/records.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace exam {

enum class Set {
    Flags,     // all forty flags, by name
    Meanings,  // the single-flag meanings, flag from meaning
    Numerals,  // the numeral pennants and the substitutes, by name
    Emergency, // the emergency signals, hoist to signal
    Signals,   // all two-flag signals, hoist to signal
    Morse,     // the flags that have Morse, flag from Morse
    Missed,    // the questions missed in the last exam, each in its own direction
};

inline constexpr auto kSets =
    std::to_array<Set>({Set::Flags, Set::Meanings, Set::Numerals, Set::Emergency, Set::Signals,
                        Set::Morse, Set::Missed});

/** The name an exam of this set is stored under ("flags"). */
QString setName(Set set);
/** The set stored under this name, if any. */
std::optional<Set> setFromName(const QString& name);
/** A title for people ("All forty flags by name"). */
QString setTitle(Set set);
/** What each question of a set asks, in a sentence. */
QString setQuestion(Set set);

/** The cards of a set, in the deck's order; Missed takes the wrong answers of `last`. */
QList<deck::Card> setCards(Set set, const std::optional<progress::ExamSummary>& last = {});

/** The name an exam of a course is stored under ("course:small-boat"); its cards are the
 *  course's, every one once, each in its own direction. */
QString courseExamName(const courses::CourseRow& course);
/** The course of an exam stored under this name, or null. */
const courses::CourseRow* courseFromExamName(const QString& name);

/** The time limits offered, in minutes; 0 is none. */
inline constexpr auto kLimitsMinutes = std::to_array<int>({0, 5, 10, 20});

/** The questions on `cards` from `seed`: their order and choices depend on nothing else. */
QList<quiz::Question> paper(const QList<deck::Card>& cards, quint32 seed);

/** One exam being sat, and its result once it is over. */
class Exam
{
public:
    /** What became of one question. */
    struct Answer
    {
        quiz::Question question;
        std::optional<deck::Item> given; // none when it was not answered
        bool right = false;
    };

    /** An exam named `name` (the set's name) on `cards` from `seed`, started at `startMs`, with
     *  a limit of `limitMs` (0 for none). */
    Exam(QString name, const QList<deck::Card>& cards, quint32 seed, qint64 startMs,
         qint64 limitMs = 0);

    const QString& name() const { return m_name; }
    quint32 seed() const { return m_seed; }
    qint64 limitMs() const { return m_limitMs; }
    /** When the sitting began, UTC ms. */
    qint64 startedAt() const { return m_startMs; }

    /** The question asked now, or null once the exam is over. */
    const quiz::Question* current() const;
    /** 1-based number of the current question, and how many there are. */
    int number() const { return m_position + 1; }
    int count() const { return int(m_answers.size()); }
    bool finished() const { return m_endMs >= 0; }

    /** Whether the time limit has passed at nowMs. */
    bool timeUp(qint64 nowMs) const;
    /** Time left at nowMs (never below 0), or none without a limit. */
    std::optional<qint64> remaining(qint64 nowMs) const;

    /** Answers the current question at nowMs; false, with nothing recorded, when the exam is
     *  over or its time is up. */
    bool answer(const deck::Item& given, qint64 nowMs);
    /** Ends the exam at nowMs (the last question answered, the time up, or the learner stops);
     *  with a limit, it never ends later than the limit. */
    void finish(qint64 nowMs);

    /** Every question in the order asked, answered or not. */
    const QList<Answer>& answers() const { return m_answers; }
    int rightCount() const;
    /** How long the exam took; up to now while it runs. */
    qint64 takenMs(qint64 nowMs) const;
    /** The cards answered wrongly or not at all, in the order asked. */
    QList<deck::Card> missedCards() const;

private:
    QString m_name;
    quint32 m_seed = 0;
    qint64 m_startMs = 0;
    qint64 m_limitMs = 0;
    qint64 m_endMs = -1;
    int m_position = 0;
    QList<Answer> m_answers;
};

} // namespace exam
