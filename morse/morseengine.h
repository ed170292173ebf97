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
//
// A presentation with priority (the flashing-light exam) stands apart from the stack: it is never
// cut short by another, and while it sends every other presentation still shows, writes its Morse
// and flashes its lamp, but sounds nothing. Synthesised Morse is timed by the one timeline builder
// (morse/timeline.h), every boundary due where the timeline puts it from the presentation's start.

#include "morse/enginetimer.h"
#include "morse/morsesettings.h"
#include "morse/timeline.h"

#include <QList>
#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class MorseSounder;

class MorseEngine : public QObject
{
    Q_OBJECT
public:
    struct Presentation
    {
        QList<morse::Word> words; // played one after another, a word gap between words
        bool priority = false;    // sent over every other presentation, which then is silent
        std::optional<quint32> handSentSeed;  // synthesised lengths drawn as by hand from this seed
        morse::Frame frame;                   // the gaps around it, when synthesised
        std::function<void()> onShow;         // when it is taken, before its first element
        std::function<void(int word)> onWord; // as each word's first element starts
        std::function<void()> onFinish;       // when it comes off the stack (or is stopped)
    };

    /** The timeline `presentation` is sent on when synthesised with `settings`. */
    static morse::Timeline timeline(const Presentation& presentation,
                                    const MorseSettings& settings);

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
    bool isBusy() const { return !m_stack.empty() || !m_waiting.empty() || m_priority; }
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
        QList<morse::Pattern> patterns; // the words' characters, one after another
        QList<int> wordOf;              // the word of each character
        int pattern = 0;                // which pattern
        int element = -1;               // which element of it, from 0
        bool recorded = true;           // how the element under way is played
        Stage stage = Stage::Fresh;
        bool cut = false;
        // Synthesised: the timeline, when each of its segments ends (from its start), what it
        // was built with, when it started on the timer's clock and the segment under way.
        morse::Timeline timeline;
        QList<qint64> ends;
        std::optional<MorseSettings> timedWith;
        qint64 startedAt = 0;
        qsizetype segment = -1;
        int word = -1; // the word whose start was last told
    };

    static Entry entry(quint64 id, MorseSounder& voice, Presentation presentation);
    void takeWaiting();
    void take(Entry entry);
    void step();
    void onTimer(quint64 owner);
    void startElement(Entry& e);
    void startSilence(Entry& e);
    bool moreElements(const Entry& e) const;
    void finishTop();
    Entry* find(quint64 id);
    void startTimer(int ms, quint64 owner);
    void startTimerAt(qint64 due, quint64 owner);
    void stopTimer();
    void arm();
    void onTick();
    void timeElement(Entry& e, int element);
    bool muted(const Entry& e) const;
    void tellWord(Entry& e, int word);
    void takePriority(Entry entry);
    void advancePriority();
    void finishPriority(bool tell);

    std::unique_ptr<EngineTimer> m_timer;
    std::vector<Entry> m_stack;  // bottom first
    std::deque<Entry> m_waiting; // asked for while a sound plays
    std::optional<Entry> m_priority;
    quint64 m_nextId = 1;
    quint64 m_timerOwner = 0;         // the entry whose step the stack's time times; 0 when none
    std::optional<qint64> m_stackDue; // when the stack's next step is due
    std::optional<qint64> m_priorityDue;
    bool m_inStep = false;
};
