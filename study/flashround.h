#pragma once
// A flash round: a flag or a two-flag hoist shown for a moment, then covered, and named by its key
// (or the signal's two letters). The items come from the learner's chosen courses; how long each
// is shown follows a staircase of its own for single flags and for hoists, so that a round of
// both measures each. A round ends after kFlashItems answers or once kFlashLimitMs have passed
// at an answer. Every answer is kept through the recorder with the time its picture was shown,
// and the round's last answer also with the thresholds the round found. No card is asked: a
// glimpse too short to read on purpose must not reschedule a card. Widget-free.

#include "codes/courses.h"
#include "study/round.h"
#include "study/staircase.h"
#include "study/task.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

class QRandomGenerator;

namespace progress {
class Store;
}

namespace study {

class Recorder;

/** The name kept with a flash round's answers. */
inline const QString kFlashSource = QStringLiteral("flash");
/** Answers in a round, and the time after which the next answer ends it. */
inline constexpr int kFlashItems = 60;
inline constexpr qint64 kFlashLimitMs = 2 * 60 * 1000;

/** What a flash round shows. */
enum class FlashShows { Flags, Hoists, Both };

/** What a staircase measures: single flags or two-flag hoists. */
enum class Glimpse { Flag, Hoist };

/** The items of a round that shows `shows`: the flags, and the signals of two flags, that the
 *  `chosen` courses take; every flag (or every two-flag signal) when they take none. */
QList<deck::Item> flashItems(const QList<const courses::CourseRow*>& chosen, FlashShows shows);
/** A flash question on `item`. */
Task flashTask(const deck::Item& item);
/** `count` flash questions over `items` in a random order, no item twice in a row where there
 *  are two or more. */
QList<Task> flashTasks(const QList<deck::Item>& items, QRandomGenerator& random,
                       int count = kFlashItems);
/** Whether a task shows a hoist (else a single flag). */
Glimpse glimpseOf(const Task& task);

/** What is kept with a flash answer: the time its picture was shown, how it was seen (a word
 *  such as "far"; empty for the clear drawing) and, with a round's last answer, the threshold of
 *  each kind it showed (a kind that did not settle has none). */
struct FlashFigures
{
    double shownMs = 0;
    QString seen;
    bool roundEnd = false;
    std::array<bool, 2> asked{};                      // per Glimpse, at the round's end
    std::array<std::optional<double>, 2> threshold{}; // per Glimpse, at the round's end
};
QString flashFiguresText(const FlashFigures& figures);
/** The figures kept as text; none when the text holds no display time. */
std::optional<FlashFigures> flashFiguresFromText(const QString& text);

/** The thresholds of one day's flash rounds that settled, per Glimpse: the best (shortest) and
 *  the geometric mean; none for a kind with no settled round that day. */
struct FlashDay
{
    QDate day; // local calendar day
    std::array<std::optional<double>, 2> best{};
    std::array<std::optional<double>, 2> mean{};
};

/** The days on which a flash round kept in `store` settled, oldest first. */
QList<FlashDay> flashDays(progress::Store& store);

class FlashDrill
{
public:
    struct Options
    {
        qint64 startMs = 0;
        double frameMs = kDefaultFrameMs; // the shortest display time
        qint64 limitMs = kFlashLimitMs;
    };

    FlashDrill(QList<Task> tasks, Options options);

    /** The question to show now, or null once the round is over. */
    const Task* current() const { return m_round.current(); }
    bool finished() const { return m_round.finished(); }
    /** How long the current question's picture is shown, ms. */
    double displayMs() const;

    /** Marks `given` as the answer to the current question, given `elapsedMs` after its picture
     *  was first shown as `seen` (empty: clear), keeps it through `recorder` and moves on (ending
     *  the round after the last question or once its time has passed at nowMs); null when the
     *  round is over. */
    const Answer* answer(Recorder& recorder, const QString& given, qint64 elapsedMs, qint64 nowMs,
                         const QString& seen = {});

    /** Whether the round shows this kind at all. */
    bool shows(Glimpse glimpse) const { return m_asked[std::size_t(glimpse)]; }
    const Staircase& staircase(Glimpse glimpse) const { return m_staircases[std::size_t(glimpse)]; }
    /** The display time of each answer, in order. */
    const QList<double>& shownMs() const { return m_shown; }
    const Round& round() const { return m_round; }

private:
    Round m_round;
    std::array<Staircase, 2> m_staircases;
    std::array<bool, 2> m_asked{};
    QList<double> m_shown;
};

} // namespace study
