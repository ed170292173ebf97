#pragma once
// The plain records the progress store hands to the practice and progress windows: a card with
// its schedule, the outcome of an answer, and the figures of the progress window. All times are
// UTC milliseconds since the epoch.

#include "scheduler/fsrs.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace progress {

/** One card: an item asked in one direction, with its schedule. */
struct CardRow
{
    qint64 id = -1;
    QString item;
    QString direction;
    fsrs::Card card;
};

/** What became of one answer. */
struct AnswerResult
{
    bool saved = false; // written to the store's database (on disk unless saving() is false)
    qint64 reviewId = -1;
    fsrs::Card before; // the card's schedule before the answer
    fsrs::Card after;  // and after it
};

/** The figures of one card for the progress window. */
struct CardStats
{
    QString item;
    QString direction;
    fsrs::State state = fsrs::State::New;
    int reviews = 0; // answers not taken back
    int right = 0;
    std::optional<qint64> lastReview;
    qint64 due = 0;
    bool lastRight = false; // whether the last answer not taken back was right
};

/** Answers given on one local calendar day. */
struct DayCount
{
    QDate day;
    int reviews = 0;
    int right = 0;
};

/** Answers in one direction over a span of days. */
struct DirectionScore
{
    QString direction;
    int reviews = 0;
    int right = 0;
};

/** An item the learner gave for another, and how often. */
struct Confusion
{
    QString asked;
    QString answered;
    int count = 0;
};

/** One question of an exam that was answered wrongly. */
struct MissedQuestion
{
    QString item;
    QString direction;
    QString answer; // what the learner gave
    qint64 reviewedAt = 0;
};

/** The most recent exam: its name, when it ran, its score and what was missed. */
struct ExamSummary
{
    QString exam;
    qint64 startedAt = 0;
    qint64 endedAt = 0;
    int questions = 0;
    int right = 0;
    QList<MissedQuestion> missed;
};

/** One signal-lamp drill. */
struct Drill
{
    qint64 id = -1;
    qint64 takenAt = 0;
    double wpm = 0;
    QString characters; // "letters", "numerals" or "both"
    int sent = 0;
    int right = 0;
    QString missed; // the characters most often missed, most first
    bool lightOnly = false;
};

} // namespace progress
