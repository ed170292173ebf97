#pragma once
// The plain records the progress store hands to the practice and progress windows: a card with
// its schedule, the outcome of an answer, and the figures of the progress window. All times are
// UTC milliseconds since the epoch.

#include "scheduler/fsrs.h"

#include <QDate>
#include <QHashFunctions>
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

/** One answer to anything asked, as the store keeps it: a card (which the store then
 *  reschedules), a group read from the lamp, a hoist made or read. */
struct Attempt
{
    qint64 id = -1;
    QString kind;        // what was asked: "choose", "type-key", "read-lamp", "make-hoist", ...
    QString mode;        // "practice", "exam" or "drill"
    QString source;      // the exam's or drill's name; empty for practice
    qint64 sitting = -1; // when the exam or contrast round began, UTC ms; -1 otherwise
    QString item;        // the deck item asked, or the group
    QString direction;   // the card's direction; empty when no card was asked
    QString given;       // the item given or the text typed
    QString expected;    // the right answer
    bool correct = false;
    fsrs::Rating rating = fsrs::Rating::Again; // for a card: how it is rescheduled
    qint64 elapsedMs = 0;
    qint64 answeredAt = 0;
    int needs = 0;   // for a hoist: the rules its question needed, one bit each
    QString figures; // a text sent with the key: how it was keyed; a flash answer: how long its
                     // picture showed (and the round's thresholds); empty otherwise
    bool isCard() const { return !direction.isEmpty(); }
};

/** Where an answer stands in the logs of a shared folder: the device that gave it and its
 *  sequence number in that device's log. */
struct LogId
{
    QString device;
    qint64 seq = -1;
    bool operator==(const LogId&) const = default;
};

inline size_t qHash(const LogId& id, size_t seed = 0)
{
    return qHashMulti(seed, id.device, id.seq);
}

/** An answer as the logs of a shared folder carry it between computers: the attempt, the
 *  retention the scheduler aimed at when it was given, and its place in its device's log (no
 *  device when it was never written to one). */
struct LoggedAnswer
{
    Attempt attempt;
    double retention = 0.9;
    LogId id;
    bool undone = false;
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

/** Answers over a span of days: to the cards of one direction (whatever the task that asked
 *  them), or to the tasks of one kind that ask no card (hoists, lamp groups). */
struct DirectionScore
{
    QString direction; // empty for answers that asked no card
    QString kind;      // the kind of task of those; empty for a card's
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
    // The flashing-light exam: its number and the points of its two parts (sent and right
    // are then the points out of 39); -1 for a drill of groups.
    int examNumber = -1;
    int plainPoints = 0;
    int codePoints = 0;
    // How the lamp sent, so that results compare like with like.
    bool handSent = false;
    bool acrossWater = false;
    int letterSpacingWpm = 0; // the overall speed the gaps were stretched to; 0 for none

    bool isExam() const { return examNumber >= 0; }
};

/** One answer of a hoist drill: the group asked, what the learner gave, and the rules that the
 *  question's hoist needed. */
struct HoistAnswer
{
    qint64 id = -1;
    qint64 answeredAt = 0;
    QString kind;   // "make" (the learner typed the hoist) or "read" (typed the group)
    QString group;  // the group asked, '.' for the decimal point
    QString answer; // keys for "make", the group for "read"
    bool correct = false;
    bool firstSubstitute = false;
    bool secondSubstitute = false;
    bool thirdSubstitute = false;
    bool decimalPoint = false;
    QString exam; // the exam's name, empty for a drill
};

/** Answers to hoist questions that needed one rule, and how many were right. */
struct RuleScore
{
    QString rule; // "first substitute", "second substitute", "third substitute", "decimal point"
    int answers = 0;
    int right = 0;
};

/** A sitting of a drill whose answers are kept as attempts (a start sequence): when it began,
 *  its answers not taken back, and how many were right. */
struct SittingScore
{
    qint64 startedAt = 0;
    int answers = 0;
    int right = 0;
};

/** A text sent with the key, and how it was keyed. */
struct SentText
{
    qint64 answeredAt = 0;
    QString item;  // what was asked
    QString given; // what was read
    bool correct = false;
    QString figures; // as the key reader writes them
};

} // namespace progress
