#pragma once
// The flashing-light exam, without widgets: what is sent (drawn from the exam number), what the
// learner typed and chose, the score out of 39 and the result the progress store keeps.
// Part one: DE and a four-letter identity, five groups of five letters and numerals each sent
// twice, then AR as one character. Part two: YU and five code groups, single-letter signals and
// two-flag signals, whose meanings are chosen from four once the sending has ended. A character
// read right scores one point (aligned as the drill aligns them), a meaning two; 28 points pass.

#include "drill/drillsession.h"
#include "morse/timeline.h"
#include "progress/records.h"
#include "study/round.h"
#include "study/scoring.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace study {
class Recorder;
}

namespace drill::exam {

/** The name the exam's answers are kept under. */
inline constexpr const char* kExamName = "Flashing-light exam";

// An exam's number is read and typed as a drill's is.
inline constexpr quint32 kMaxNumber = drill::kMaxNumber;
inline constexpr int kIdentityLength = 4;
inline constexpr int kGroups = 5;
inline constexpr int kGroupLength = 5;
inline constexpr int kCodeGroups = 5;
inline constexpr int kChoices = 4;
inline constexpr int kPointsPerMeaning = 2;
inline constexpr int kPlainPoints = kIdentityLength + kGroups * kGroupLength; // 29
inline constexpr int kCodePoints = kCodeGroups * kPointsPerMeaning;           // 10
inline constexpr int kTotalPoints = kPlainPoints + kCodePoints;               // 39
inline constexpr int kPassPercent = 70;
inline constexpr int kMinWpm = 4;
inline constexpr int kMaxWpm = 8;

/** The points that pass: the least reaching 70 % of the total. */
constexpr int passMark()
{
    return (kTotalPoints * kPassPercent + 99) / 100;
}
static_assert(passMark() == 28);

/** One code group: the signal sent, its meaning, and the four meanings offered. */
struct CodeGroup
{
    QString code;        // "K", "NC"
    QString meaning;     // the right meaning
    QStringList choices; // kChoices meanings, the right one among them
    int rightChoice = -1;
    QString item;            // the deck item of the signal sent
    QStringList choiceItems; // the deck items of the meanings offered, in the same places
};

/** What one exam sends, all drawn from its number. */
struct Plan
{
    quint32 number = 0;
    QString identity;
    QStringList groups;     // kGroups, each sent twice
    QList<CodeGroup> codes; // kCodeGroups

    /** The words sent, in order, the procedure characters included. */
    QStringList sentWords() const;
    /** The same as patterns, AR as one character. */
    QList<morse::Word> sentPatterns() const;
};

/** The exam of number `number` (0 to 999999; larger numbers are brought into range). */
Plan plan(quint32 number);

/** The learner's answers; empty or -1 for what was not answered. */
struct Answers
{
    QString identity;
    QStringList groups; // as typed, one a group
    QList<int> choices; // the index of the meaning chosen for each code group, or -1
};

struct Score
{
    GroupScore identity;
    QList<GroupScore> groups;
    QList<bool> meaningsRight;
    int plainPoints = 0; // of kPlainPoints
    int codePoints = 0;  // of kCodePoints
    int points() const { return plainPoints + codePoints; }
    bool passed() const { return points() >= passMark(); }
};

/** Scores `answers` against `plan`. */
Score score(const Plan& plan, const Answers& answers);

/** The exam's questions in the order they are sent: the identity and each group read from the
 *  lamp, then each code group's meaning chosen among the four offered. */
QList<study::Task> tasks(const Plan& plan);
/** What `answers` gives for each of tasks(plan): the characters typed, or the deck item whose
 *  meaning was chosen (empty when none was). */
QStringList given(const Plan& plan, const Answers& answers);
/** Marks `answers` as the answers to the exam's round (of tasks(plan)) and keeps each through
 *  `recorder` at `nowMs`; returns how many could not be kept. */
int keep(const Plan& plan, const Answers& answers, study::Round& round, study::Recorder& recorder,
         qint64 nowMs);

/** The exam's options that the result keeps, so that like is compared with like. */
struct Conditions
{
    morse::Sending sending;
    bool lightOnly = true;
    bool acrossWater = false;
};

/** The exam as the progress store keeps it, taken at `takenAtMs` (UTC). */
progress::Drill result(const Plan& plan, const Score& score, const Conditions& conditions,
                       qint64 takenAtMs);

} // namespace drill::exam
