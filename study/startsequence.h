#pragma once
// The start of a sailing race as a drill: the race committee's signals of the start sequence
// (warning, preparatory, one-minute and starting signals, five, four, one and no minutes before
// the start) and what may follow them (an individual recall, a general recall that starts the
// sequence again, a postponement during the sequence), as a script of steps in time; and the
// questions asked at its moments, each a task of four choices for the study flow. Widget-free:
// the start drill page plays the script on a timer with the horns, and the tests run it by hand.

#include "codes/racesignals.h"
#include "study/task.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace study::start {

/** The name its answers are kept under in the progress store, as a drill's source. */
inline const QString kSource = QStringLiteral("start-sequence");

/** What the race committee gets wrong, or must deal with, in a sequence. */
enum class Fault {
    None,
    IndividualRecall, // some boats were over the line at the start
    GeneralRecall,    // too many to tell: the start is called back and the sequence begins again
    Postponement,     // the sequence is stopped and begun again later
};

/** What happens at a step of the script. */
enum class Event {
    Warning,           // the class flag goes up
    Preparatory,       // the preparatory flag goes up
    OneMinute,         // the preparatory flag comes down
    Start,             // the class flag comes down
    IndividualRecall,  // X goes up
    RecallOver,        // X comes down
    GeneralRecall,     // the first substitute goes up
    GeneralRecallDown, // it comes down: the warning signal follows a minute later
    Postponement,      // AP goes up, the sequence's flags come down
    PostponementDown,  // AP comes down: the warning signal follows a minute later
};

/** One moment of the script. */
struct Step
{
    qint64 atMs = 0; // from the first warning signal, in real time
    Event event = Event::Warning;
    QString signal;     // the race signal raised or lowered: "class", "P", "X", "1st-sub", "AP"
    bool raised = true; // displayed, or removed
    racing::Sound sound = racing::Sound::None;
    QStringList lowered;             // signals taken down with it, without a sound of their own
    std::optional<qint64> toStartMs; // how long to the start after it; none while none is due

    bool operator==(const Step&) const = default;
};

/** What a stop asks. */
enum class Ask {
    WhatNext,    // "What happens now?"
    HowLong,     // "How long to the start?"
    OverTheLine, // "What does this mean for you, over the line at the start?"
};

/** A moment at which the drill stops and asks. */
struct Stop
{
    int step = 0;        // the step it stands at
    bool before = false; // asked before the step happens, or just after it
    Ask ask = Ask::WhatNext;
    Task task; // four choices: item is the right answer's key, choices the keys offered
};

struct Options
{
    QString preparatory = QStringLiteral("P"); // P, I, Z, Z+I, U or black
    Fault fault = Fault::None;
    quint32 seed = 0; // the choices' order and the wrong answers offered
};

/** The preparatory signals a sequence may use, in the rules' order. */
QStringList preparatorySignals();

/** The steps of a sequence, in time order. Rule 29.1's individual recall is not made where the
 *  preparatory signal puts rule 30.3 or 30.4 in force (U, black flag): there is none then. */
QList<Step> script(const Options& options);
/** The moments at which a drill over `steps` asks, in order. */
QList<Stop> stops(const QList<Step>& steps, const Options& options);

/** The question of a stop, translated. */
QString askText(Ask ask);
/** The text of an answer key, translated: what happens, how long, or what it means for you. */
QString answerText(const QString& key);
/** What a step does, in words ("P goes up with one sound: the preparatory signal."). */
QString stepText(const Step& step);
/** The key of what happens at a step (the right answer to "What happens now?"). */
QString eventKey(Event event);

} // namespace study::start
