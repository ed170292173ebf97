#pragma once
// Plays a lamp timeline, without widgets: lights and darkens the lamp at each segment's start
// and, when sound goes with the light, queues a tone as long as each lit segment. It never waits:
// a step timer says when a segment ends. The program uses a precise QTimer; tests put in a
// virtual one and run a whole exam in moments. The drill window owns one for the exam.

#include "drill/timeline.h"
#include "morse/enginetimer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class WavePlayer;

namespace drill {

/** The clock and one-shot timer the lamp keeps time with: the Morse engine's kind. */
using StepTimer = EngineTimer;

/** A step timer on a precise QTimer of the thread that made it. */
class QtStepTimer : public StepTimer
{
public:
    QtStepTimer();
    qint64 now() const override { return m_clock.elapsed(); }
    void start(int ms, std::function<void()> done) override;
    void stop() override;

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
    std::function<void()> m_done;
};

class TimelinePlayer : public QObject
{
    Q_OBJECT
public:
    /** Plays with `timer`, which must outlive the player. */
    explicit TimelinePlayer(StepTimer& timer, QObject* parent = nullptr);
    ~TimelinePlayer() override;

    /** Sounds a tone of `hz` at `volume` percent through `player` with each flash; null for
     *  the light alone. The player must outlive the playing. */
    void setSound(WavePlayer* player, int hz = 700, int volume = 100);

    /** Plays `timeline` from its start, ending whatever was playing. */
    void play(const Timeline& timeline);
    /** Darkens the lamp and plays no more. */
    void stop();
    bool isPlaying() const { return m_playing; }
    bool isLit() const { return m_lit; }
    /** The segment under way (from 0), or the count of segments once over. */
    qsizetype position() const { return m_at; }

signals:
    void lampChanged(bool lit);
    /** The whole timeline has been played. */
    void finished();

private:
    void step();
    void setLit(bool lit);

    StepTimer& m_timer;
    WavePlayer* m_sound = nullptr;
    int m_hz = 700;
    int m_volume = 100;
    Timeline m_timeline;
    qsizetype m_at = 0;
    qint64 m_endsAt = 0; // when the segment under way ends, on the timer's clock
    bool m_playing = false;
    bool m_lit = false;
};

} // namespace drill
