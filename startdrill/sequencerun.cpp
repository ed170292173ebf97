#include "startdrill/sequencerun.h"

#include "morse/enginetimer.h"
#include "morse/horn.h"
#include "morse/waveplayer.h"

using namespace study::start;

SequenceRun::SequenceRun(const Options& options, int speed, EngineTimer& timer, WavePlayer& player,
                         QObject* parent)
    : QObject(parent), m_options(options), m_speed(std::max(1, speed)), m_timer(timer),
      m_player(player), m_steps(script(options)), m_stops(study::start::stops(m_steps, options))
{
}

SequenceRun::~SequenceRun()
{
    stop();
}

void SequenceRun::start()
{
    m_running = true;
    advance();
}

void SequenceRun::stop()
{
    if (m_running)
        m_timer.stop();
    m_running = false;
}

const Stop* SequenceRun::asking() const
{
    return m_asking ? &m_stops.at(*m_asking) : nullptr;
}

study::Mark SequenceRun::answer(const QString& key)
{
    if (!m_asking)
        return {};
    const Stop& stop = m_stops.at(*m_asking);
    const study::Mark mark = study::mark(stop.task, key, m_timer.now() - m_askedAt);
    m_marks.append(mark);
    m_asking.reset();
    emit answered(mark);
    advance();
    return mark;
}

bool SequenceRun::askIfDue(bool before)
{
    if (m_nextStop >= m_stops.size())
        return false;
    const Stop& stop = m_stops.at(m_nextStop);
    const int step = before ? m_next : m_next - 1;
    if (stop.step != step || stop.before != before)
        return false;
    m_asking = m_nextStop++;
    m_askedAt = m_timer.now();
    emit asked(stop);
    return true;
}

void SequenceRun::advance()
{
    if (!m_running || m_asking)
        return;
    if (m_next >= m_steps.size()) {
        m_running = false;
        m_finished = true;
        emit finishedRun();
        return;
    }
    if (!m_reached) {
        // The next step comes when the sequence's clock reaches it; the time spent answering
        // does not count, as the drill holds the sequence while it asks.
        const qint64 wait = (m_steps.at(m_next).atMs - m_madeAt) / m_speed;
        m_timer.start(int(wait), [this] {
            m_reached = true;
            advance();
        });
        return;
    }
    // At the step's moment: what happens now is asked before it happens.
    if (askIfDue(true))
        return;
    make(m_next);
}

void SequenceRun::make(int index)
{
    const Step& step = m_steps.at(index);
    m_madeAt = step.atMs;
    for (const QString& signal : step.lowered)
        m_flying.removeAll(signal);
    if (step.raised)
        m_flying.append(step.signal);
    else
        m_flying.removeAll(step.signal);
    if (step.sound != racing::Sound::None)
        m_player.play(horn::wave(step.sound));
    m_next = index + 1;
    m_reached = false;
    emit stepMade(index);
    if (!askIfDue(false))
        advance();
}
