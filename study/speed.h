#pragma once
// How long a right answer may take before it counts as slow. Each kind of question has a limit
// of its own, counted from the moment the question could be answered (its picture drawn, its
// sound or lamp ended): a flag's picture or name 3 s, a meaning 6 s, a flag from its Morse 3 s,
// a hoist and its signal 4 s, one key typed 2 s and two keys 3 s. The learner may set each in
// the settings file, and once they have answered a kind right often enough, its limit grows to
// half as long again as their own usual time for it, so that a slow reader or a mouse user is
// not marked down for how they answer. A slow right answer reschedules its card as Hard; a card
// is fluent when its last three answers were right and within the limit. Widget-free.

#include "study/task.h"

#include <QList>
#include <QSet>
#include <QString>

#include <array>

struct PracticeSettings;

namespace progress {
struct Attempt;
class Store;
} // namespace progress

namespace study {

/** A kind of question as far as its time goes; None has no limit (a group to type, the lamp
 *  to read, a hoist to make or read in the drills). */
enum class Pace { None, Pictures, Meanings, Morse, Hoists, OneKey, TwoKeys };

Pace paceOf(const Task& task);
/** The pace of a stored answer (its kind, item and direction). */
Pace paceOf(const progress::Attempt& attempt);

/** Right answers of a kind after which the learner's own times set its limit. */
inline constexpr int kPersonalAfter = 50;
/** A personal limit is this many times the learner's median right-answer time. */
inline constexpr double kPersonalFactor = 1.5;
/** Answers in a row that make a card fluent, each right and within its limit. */
inline constexpr int kFluentRun = 3;

class SpeedLimits
{
public:
    /** No limits: no answer is slow. */
    SpeedLimits() = default;
    /** The limits the settings give (each in seconds, in their range). */
    explicit SpeedLimits(const PracticeSettings& settings);

    /** Raises each kind's limit to kPersonalFactor times the median of `rightTimes` (ms), once
     *  a kind has kPersonalAfter of them. */
    void personalise(const QList<QPair<Pace, qint64>>& rightTimes);

    /** The limit of `pace` in ms; 0 for none. */
    qint64 limitMs(Pace pace) const;
    bool any() const;
    /** Whether a right answer to `task` that took `elapsedMs` is slow. */
    bool isSlow(const Task& task, qint64 elapsedMs) const;

private:
    std::array<qint64, 7> m_ms{}; // per Pace
};

/** The limits of `settings`, personalised by the right answers kept in `store`. Whether they
 *  grade answers is the round's choice (see Round::Options::speed). */
SpeedLimits speedLimits(const PracticeSettings& settings, progress::Store& store);

/** Whether a card is fluent by its last answers, newest first: kFluentRun of them, each right
 *  and within its limit. */
bool fluent(const QList<progress::Attempt>& lastAnswers, const SpeedLimits& limits);

/** A card as the store names it: its item id and its direction's word. */
using CardName = QPair<QString, QString>;

/** The cards whose last answers in the store make them fluent. */
QSet<CardName> fluentCards(progress::Store& store, const SpeedLimits& limits);
/** The items of `cards` whose every card is among `fluent`. */
QSet<QString> fluentItems(const QList<deck::Card>& cards, const QSet<CardName>& fluent);
/** The same, by the last answers the store keeps. */
QSet<QString> fluentItems(const QList<deck::Card>& cards, progress::Store& store,
                          const SpeedLimits& limits);

} // namespace study
