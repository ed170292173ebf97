#pragma once
// The program's one Morse engine. Every window that sounds Morse does so through a sounder of its
// own (its voice: text, lamp, settings), and every sounder hands its presentations to this
// engine. It never waits: a sound is handed to the player, which queues it and returns, and the
// end of each element, pause and silence is a timer event that takes the next step.
//
// Presentations form an explicit stack. A new one is taken in the next pause (at once when
// nothing plays): it shows, every presentation below it is cut short, and its Morse starts when
// that pause ends and plays in full. Then the one below plays the rest of the element it was in
// (the silence after a recorded element) and nothing more, and finishes; and so on down. A
// presentation finishes as it comes off the stack, so of overlapping ones the first stays
// current.

#include "morse/enginetimer.h"

#include <QObject>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class MorseSounder;

class MorseEngine : public QObject
{
    Q_OBJECT
public:
    struct Presentation
    {
        QStringList patterns;           // "0" a dah, "1" a dit; played one after another
        std::function<void()> onShow;   // when it is taken, before its first element
        std::function<void()> onFinish; // when it comes off the stack (or is stopped)
    };

    explicit MorseEngine(std::unique_ptr<EngineTimer> timer = {}, QObject* parent = nullptr);
    ~MorseEngine() override;

    /** The engine every sounder uses unless given another. */
    static MorseEngine& shared();

    /** Puts in another clock and timer (tests: virtual time); only while nothing plays. */
    void setTimer(std::unique_ptr<EngineTimer> timer);
    EngineTimer& timer() { return *m_timer; }

    /** Asks for `presentation` in `voice`; returns at once. */
    void present(MorseSounder& voice, Presentation presentation);
    /** Lets the presentations of `voice` finish the element they are in and play no more. */
    void cutShort(const MorseSounder& voice);
    /** Ends the presentations of `voice` at once; each still finishes (onFinish). */
    void stop(MorseSounder& voice);
    /** Forgets `voice` and its presentations without a word (it is going away). */
    void forget(const MorseSounder& voice);

    /** Whether `voice` has a presentation asked for, on the stack or under way. */
    bool isBusy(const MorseSounder& voice) const;
    /** Whether anything is asked for or plays. */
    bool isBusy() const { return !m_stack.empty() || !m_waiting.empty(); }
    /** How many presentations are on the stack. */
    int depth() const { return int(m_stack.size()); }

signals:
    /** A presentation came off the stack, or the engine fell idle. */
    void presentationFinished();
    void idle();

private:
    // An element: its sound, then a pause (recorded: as long as the element, lamp lit; else the
    // gap after the tone, lamp dark), then for a recorded one a short silence.
    enum class Stage { Fresh, Sound, Pause, PauseDone, Silence, ElementDone, Done };
    struct Entry
    {
        quint64 id = 0;
        MorseSounder* voice = nullptr;
        Presentation presentation;
        int pattern = 0;      // which pattern
        int element = -1;     // which element of it, from 0
        bool recorded = true; // how the element under way is played
        Stage stage = Stage::Fresh;
        bool cut = false;
    };

    void takeWaiting();
    void take(Entry entry);
    void step();
    void onTimer();
    void advanceTop();
    void startElement(Entry& e);
    void startSilence(Entry& e);
    bool moreElements(const Entry& e) const;
    void finishTop();
    Entry* find(quint64 id);
    void startTimer(int ms, quint64 owner);

    std::unique_ptr<EngineTimer> m_timer;
    std::vector<Entry> m_stack;  // bottom first
    std::deque<Entry> m_waiting; // asked for while a sound plays
    quint64 m_nextId = 1;
    quint64 m_timerOwner = 0; // the entry whose step the timer times; 0 when none runs
    bool m_inStep = false;
};
