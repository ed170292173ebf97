#pragma once
// A round of study: the tasks asked one after another in one of three modes, and the answers
// given. In practice an item never met is introduced before its first question, each answer is
// told at once, a wrong one comes back once at the end, and the last answer can be taken back
// (its task then goes to the end, asked afresh, and counts at most Hard since its answer was
// seen). An exam is a fixed paper: nothing is told until the end, nothing comes back, an
// optional time limit ends it, and it passes at a mark. A drill asks generated tasks, tells
// each answer at once, and can go on as long as the learner likes. Widget-free.

#include "study/rules.h"
#include "study/speed.h"
#include "study/task.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace study {

enum class Mode { Practice, Exam, Drill };

/** The word the store keeps for a mode: "practice", "exam" or "drill". */
QString modeWord(Mode mode);

/** One answer given in a round. */
struct Answer
{
    Task task;
    Mark mark;
    fsrs::Rating rating = fsrs::Rating::Again;
    qint64 attemptId = -1; // the stored record; -1 when it was not kept
    bool saved = false;
    bool repeat = false; // asked again after a wrong answer
};

class Round
{
public:
    struct Options
    {
        qint64 startMs = 0;
        qint64 limitMs = 0;             // an exam's time limit; 0 for none
        int passPercent = kPassPercent; // an exam's pass mark
        QSet<QString> startedItems;     // items the learner has met: never introduced
        SpeedLimits speed;              // when a right answer is slow; none: never
        bool slowIsWrong = false;       // an exam's choice: a slow answer counts as wrong
    };

    Round(Mode mode, QList<Task> tasks, Options options);
    Round(Mode mode, QList<Task> tasks) : Round(mode, std::move(tasks), Options{}) {}

    Mode mode() const { return m_mode; }
    /** Whether each answer is told at once (not in an exam). */
    bool tellsAtOnce() const { return m_mode != Mode::Exam; }

    /** The task asked now, or null once the round is over. */
    const Task* current() const;
    bool finished() const;

    /** Whether the current task's item must be introduced before it is asked: in practice,
     *  an item the learner never met, once a round. */
    bool needsIntroduction() const;
    /** Notes that the current task's item has been introduced. */
    void introduced();

    /** Whether the current task is asked again after a wrong answer, or after being taken
     *  back (its answer then was seen). */
    bool isRepeat() const;
    bool answerSeen() const;
    /** `mark` of the current task graded by the round's time limits: a right answer slower
     *  than its limit is slow, and wrong when the round counts slow answers as wrong. */
    Mark grade(Mark mark) const;
    /** How a graded answer to the current task reschedules its card. */
    fsrs::Rating ratingFor(const Mark& mark) const
    {
        return rating(mark.right, answerSeen(), mark.slow);
    }
    const Options& options() const { return m_options; }

    /** Keeps the marked answer to the current task and moves on; nothing once the round is
     *  over or an exam's time is up. */
    const Answer* answer(const Mark& mark, qint64 attemptId, bool saved, qint64 nowMs = 0);
    /** Whether the last answer can be taken back: in practice, while the round runs. */
    bool canUndo() const;
    /** Takes back the last answer; its task goes to the end of the round, asked afresh. */
    std::optional<Answer> undo();
    /** Adds a task at the end (a drill that goes on). */
    void append(const Task& task);
    /** Passes over the current task unanswered (a drill moving to another kind of task). */
    void skip();

    /** 1-based number of the current task, the tasks asked at first, and the tasks now. */
    int number() const { return int(m_answers.size()) + 1; }
    int firstRound() const { return m_firstRound; }
    int count() const { return int(m_answers.size() + m_pending.size()); }
    int repeatsLeft() const;

    /** Whether the time limit has passed at nowMs; the time left, or none without a limit. */
    bool timeUp(qint64 nowMs) const;
    std::optional<qint64> remaining(qint64 nowMs) const;
    /** Ends the round at nowMs; with a limit, never later than the limit. */
    void finish(qint64 nowMs);
    /** How long the round took; up to now while it runs. */
    qint64 takenMs(qint64 nowMs) const;
    qint64 startedAt() const { return m_options.startMs; }

    const QList<Answer>& answers() const { return m_answers; }
    /** The tasks never answered (an exam ended early). */
    QList<Task> unanswered() const;
    int rightCount() const;
    int unsavedCount() const;
    /** The points scored and possible over every answer (a group's characters count each). */
    int points() const;
    int outOf() const;
    /** Practice: the answers wrong at their first asking; otherwise every wrong answer. */
    QList<Answer> missed() const;

    /** An exam's pass mark as a share, the questions needed, and whether it passed. */
    int passPercent() const { return m_options.passPercent; }
    int passMark() const;
    bool passed() const;

private:
    struct Entry
    {
        Task task;
        int origin = 0;      // the first asking this entry comes from
        bool repeat = false; // asked again after a wrong answer
        bool seen = false;   // taken back after its answer was shown
    };
    struct Given
    {
        Entry entry;
        int requeued = -1; // the origin of the repeat this answer added, if any
    };

    Mode m_mode;
    Options m_options;
    QList<Entry> m_pending;
    QList<Answer> m_answers;
    QList<Given> m_given; // per answer
    QSet<QString> m_introduced;
    int m_firstRound = 0;
    int m_nextOrigin = 0;
    qint64 m_endMs = -1;
};

} // namespace study
