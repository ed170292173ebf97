#include "study/round.h"

#include "codes/signtext.h"

#include <algorithm>

namespace study {

namespace {

// What a task left unanswered could have scored.
int possible(const Task& task)
{
    if (task.kind == Kind::SendGroup)
        return int(signtext::characters(task.item).size());
    return task.kind == Kind::TypeGroup || task.kind == Kind::ReadLamp ? int(task.item.size()) : 1;
}

} // namespace

QString modeWord(Mode mode)
{
    switch (mode) {
    case Mode::Practice:
        return QStringLiteral("practice");
    case Mode::Exam:
        return QStringLiteral("exam");
    case Mode::Drill:
        return QStringLiteral("drill");
    }
    return QStringLiteral("practice");
}

Round::Round(Mode mode, QList<Task> tasks, Options options)
    : m_mode(mode), m_options(std::move(options)), m_firstRound(int(tasks.size()))
{
    for (Task& task : tasks)
        m_pending.append({std::move(task), m_nextOrigin++, false, false});
}

const Task* Round::current() const
{
    return finished() ? nullptr : &m_pending.front().task;
}

bool Round::finished() const
{
    return m_endMs >= 0 || m_pending.isEmpty();
}

bool Round::needsIntroduction() const
{
    const Task* task = current();
    return m_mode == Mode::Practice && task && task->isCard() &&
           !m_options.startedItems.contains(task->item) && !m_introduced.contains(task->item);
}

void Round::introduced()
{
    if (const Task* task = current())
        m_introduced.insert(task->item);
}

bool Round::isRepeat() const
{
    return !finished() && (m_pending.front().repeat || m_pending.front().seen);
}

bool Round::answerSeen() const
{
    return !finished() && m_pending.front().seen;
}

Mark Round::grade(Mark mark) const
{
    const Task* task = current();
    mark.slow = task && mark.right && m_options.speed.isSlow(*task, mark.elapsedMs);
    if (mark.slow && m_options.slowIsWrong) {
        mark.right = false;
        mark.points = 0;
    }
    return mark;
}

const Answer* Round::answer(const Mark& mark, qint64 attemptId, bool saved, qint64 nowMs)
{
    if (finished() || (m_mode == Mode::Exam && timeUp(nowMs)))
        return nullptr;
    Given given{m_pending.takeFirst(), -1};
    const bool comesBack = m_mode == Mode::Practice && !mark.right && !given.entry.repeat;
    if (comesBack) {
        given.requeued = m_nextOrigin++;
        m_pending.append({given.entry.task, given.requeued, true, false});
    }
    m_answers.append({given.entry.task, mark, rating(mark.right, given.entry.seen, mark.slow),
                      attemptId, saved, given.entry.repeat});
    m_given.append(given);
    return &m_answers.last();
}

bool Round::canUndo() const
{
    return m_mode == Mode::Practice && !m_answers.isEmpty() && m_endMs < 0;
}

std::optional<Answer> Round::undo()
{
    if (!canUndo())
        return std::nullopt;
    const Given given = m_given.takeLast();
    if (given.requeued >= 0)
        m_pending.removeIf([&](const Entry& e) { return e.origin == given.requeued; });
    Entry again = given.entry;
    again.seen = true;
    m_pending.append(again);
    return m_answers.takeLast();
}

void Round::append(const Task& task)
{
    m_pending.append({task, m_nextOrigin++, false, false});
    ++m_firstRound;
}

void Round::skip()
{
    if (finished())
        return;
    if (!m_pending.takeFirst().repeat)
        --m_firstRound;
}

int Round::repeatsLeft() const
{
    return int(std::count_if(m_pending.begin(), m_pending.end(),
                             [](const Entry& e) { return e.repeat || e.seen; }));
}

bool Round::timeUp(qint64 nowMs) const
{
    return m_options.limitMs > 0 && nowMs - m_options.startMs >= m_options.limitMs;
}

std::optional<qint64> Round::remaining(qint64 nowMs) const
{
    if (m_options.limitMs <= 0)
        return std::nullopt;
    return std::max<qint64>(0, m_options.startMs + m_options.limitMs - nowMs);
}

void Round::finish(qint64 nowMs)
{
    if (m_endMs >= 0)
        return;
    m_endMs =
        m_options.limitMs > 0 ? std::min(nowMs, m_options.startMs + m_options.limitMs) : nowMs;
}

qint64 Round::takenMs(qint64 nowMs) const
{
    return (m_endMs >= 0 ? m_endMs : nowMs) - m_options.startMs;
}

QList<Task> Round::unanswered() const
{
    QList<Task> list;
    for (const Entry& e : m_pending)
        if (!e.repeat)
            list.append(e.task);
    return list;
}

int Round::rightCount() const
{
    return int(std::count_if(m_answers.begin(), m_answers.end(),
                             [](const Answer& a) { return a.mark.right; }));
}

int Round::unsavedCount() const
{
    return int(std::count_if(m_answers.begin(), m_answers.end(),
                             [](const Answer& a) { return !a.saved; }));
}

int Round::points() const
{
    int sum = 0;
    for (const Answer& a : m_answers)
        sum += a.mark.points;
    return sum;
}

int Round::outOf() const
{
    int sum = 0;
    for (const Answer& a : m_answers)
        sum += a.mark.outOf;
    for (const Task& task : unanswered())
        sum += possible(task);
    return sum;
}

QList<Answer> Round::missed() const
{
    QList<Answer> list;
    for (qsizetype i = 0; i < m_answers.size(); ++i)
        if (!m_answers[i].mark.right && (m_mode != Mode::Practice || m_given[i].requeued >= 0))
            list.append(m_answers[i]);
    return list;
}

int Round::passMark() const
{
    return study::passMark(m_firstRound, m_options.passPercent);
}

bool Round::passed() const
{
    return rightCount() >= passMark();
}

} // namespace study
