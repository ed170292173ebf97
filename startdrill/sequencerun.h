#pragma once
// A start sequence played in time: the steps of the script one after another on a timer, in
// real time or compressed, each flag raised or lowered on the committee boat's mast with its horn
// through the queued wave player, and at each of the script's stops a question that holds the
// sequence until it is answered. Nothing waits: the timer says when the next step is due. The
// start drill page shows it; tests drive it with a virtual timer and a recording player.

#include "study/startsequence.h"

#include <QObject>
#include <QStringList>

#include <optional>

class EngineTimer;
class WavePlayer;

class SequenceRun : public QObject
{
    Q_OBJECT
public:
    /** How many times faster than real time a compressed sequence runs: a minute in six
     *  seconds. */
    static constexpr int kCompressed = 10;

    /** Plays `options`'s sequence through `player` on `timer`, `speed` times real time. */
    SequenceRun(const study::start::Options& options, int speed, EngineTimer& timer,
                WavePlayer& player, QObject* parent = nullptr);
    ~SequenceRun() override;

    /** Starts from the first warning signal. */
    void start();
    /** Ends it at once: no more steps, no more horns. */
    void stop();
    /** Answers the question asked with `key`; the sequence goes on. */
    study::Mark answer(const QString& key);

    const QList<study::start::Step>& steps() const { return m_steps; }
    /** The moments at which it asks, in order. */
    const QList<study::start::Stop>& stops() const { return m_stops; }
    /** The signals on the mast now, raised first first. */
    const QStringList& flying() const { return m_flying; }
    /** The question waiting for an answer, if any. */
    const study::start::Stop* asking() const;
    /** The steps made so far. */
    int stepsDone() const { return m_next; }
    /** The answers given, in order. */
    const QList<study::Mark>& marks() const { return m_marks; }
    bool finished() const { return m_finished; }

signals:
    /** The question asked was answered, marked as `mark`; the sequence goes on after this. */
    void answered(const study::Mark& mark);
    /** A step was made: its flags are up or down and its horn sounds. */
    void stepMade(int step);
    /** A question waits for an answer. */
    void asked(const study::start::Stop& stop);
    /** Every step is made and every question answered. */
    void finishedRun();

private:
    void advance();
    void make(int step);
    bool askIfDue(bool before);

    study::start::Options m_options;
    int m_speed = 1;
    EngineTimer& m_timer;
    WavePlayer& m_player;
    QList<study::start::Step> m_steps;
    QList<study::start::Stop> m_stops;
    QStringList m_flying;
    QList<study::Mark> m_marks;
    int m_next = 0;     // the next step to make
    int m_nextStop = 0; // the next stop to ask
    std::optional<int> m_asking;
    qint64 m_askedAt = 0;
    qint64 m_madeAt = 0;    // the sequence time of the last step made
    bool m_reached = false; // the next step's time has come
    bool m_running = false;
    bool m_finished = false;
};
