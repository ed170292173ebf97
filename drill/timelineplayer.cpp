#include "drill/timelineplayer.h"

#include "morse/morsetiming.h"
#include "morse/tone.h"
#include "morse/wavefile.h"
#include "morse/waveplayer.h"

#include <algorithm>

namespace drill {

QtStepTimer::QtStepTimer()
{
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
        if (auto done = std::exchange(m_done, nullptr))
            done();
    });
}

void QtStepTimer::start(int ms, std::function<void()> done)
{
    m_done = std::move(done);
    m_timer.start(ms);
}

void QtStepTimer::stop()
{
    m_timer.stop();
    m_done = nullptr;
}

TimelinePlayer::TimelinePlayer(StepTimer& timer, QObject* parent) : QObject(parent), m_timer(timer)
{
}

TimelinePlayer::~TimelinePlayer()
{
    m_timer.stop();
}

void TimelinePlayer::setSound(WavePlayer* player, int hz, int volume)
{
    m_sound = player;
    m_hz = hz;
    m_volume = volume;
}

void TimelinePlayer::play(const Timeline& timeline)
{
    stop();
    m_timeline = timeline;
    m_at = 0;
    m_playing = true;
    m_endsAt = m_timer.now();
    step();
}

void TimelinePlayer::stop()
{
    m_timer.stop();
    m_playing = false;
    setLit(false);
}

void TimelinePlayer::step()
{
    if (!m_playing)
        return;
    if (m_at >= m_timeline.size()) {
        m_playing = false;
        setLit(false);
        emit finished();
        return;
    }
    const Segment segment = m_timeline[m_at];
    // Each end is due where the timeline puts it, from the start, so that a timer that fires
    // late makes one edge late and not every edge after it; and it is due before anything is
    // played, so that a player that takes its time cannot stretch the timeline.
    m_endsAt += segment.durationMs;
    m_timer.start(int(std::max<qint64>(0, m_endsAt - m_timer.now())), [this] {
        ++m_at;
        step();
    });
    setLit(segment.lit);
    if (segment.lit && m_sound) {
        tone::Shape shape;
        shape.frequency = m_hz;
        shape.lengthMs = segment.durationMs;
        Wave wave{shape.rate, 1, tone::sine(shape)};
        m_sound->play(withVolume(std::move(wave), m_volume));
    }
}

void TimelinePlayer::setLit(bool lit)
{
    if (lit == m_lit)
        return;
    m_lit = lit;
    emit lampChanged(lit);
}

} // namespace drill
