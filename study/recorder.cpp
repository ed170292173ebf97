#include "study/recorder.h"

#include "progress/store.h"
#include "study/contrastpairs.h"
#include "study/startsequence.h"

namespace study {

Recorder::Recorder(progress::Store& store, QString source)
    : m_store(store), m_source(std::move(source))
{
}

const Answer* Recorder::answer(Round& round, const QString& given, qint64 elapsedMs, qint64 nowMs)
{
    const Task* task = round.current();
    if (!task)
        return nullptr;
    return record(round, mark(*task, given, elapsedMs), nowMs);
}

const Answer* Recorder::record(Round& round, const Mark& given, qint64 nowMs)
{
    const Task* task = round.current();
    const Mark mark = round.grade(given);
    if (!task || (round.mode() == Mode::Exam && round.timeUp(nowMs)))
        return nullptr;
    progress::Attempt attempt;
    attempt.kind = kindWord(task->kind);
    attempt.mode = modeWord(round.mode());
    attempt.source = m_source;
    // An exam's answers, a contrast round's and a start sequence's say which sitting they
    // belong to.
    const bool sitting =
        round.mode() == Mode::Exam || m_source == kContrastSource || m_source == start::kSource;
    attempt.sitting = sitting ? round.startedAt() : -1;
    attempt.item = task->item;
    attempt.direction = task->direction;
    attempt.given = mark.given;
    attempt.expected = mark.expected;
    attempt.correct = mark.right;
    attempt.rating = round.ratingFor(mark);
    attempt.elapsedMs = mark.elapsedMs;
    attempt.answeredAt = nowMs;
    attempt.needs = task->needs;
    attempt.figures = mark.figures;
    const progress::AnswerResult stored = m_store.record(attempt);
    m_problem = stored.saved ? QString() : m_store.problem();
    return round.answer(mark, stored.reviewId, stored.saved, nowMs);
}

bool Recorder::undo(Round& round)
{
    if (!round.canUndo())
        return false;
    const Answer& last = round.answers().last();
    if (last.attemptId >= 0 && !m_store.undo(last.attemptId))
        return false;
    return round.undo().has_value();
}

} // namespace study
