#pragma once
// Reads what a learner keyed: the times the key went down and up, read as Morse the way a
// listener reads a hand they have not heard before. The sender's own rhythm sets the scale: dits
// and dahs are told apart by their own lengths, the sender's dit is learnt from them, and the
// gaps are split into those inside a letter, between letters and between words by the sender's
// own spacing (a hand taught wide letter spacing may leave more than five dits between letters).
// The one reader of the sending drills and the sending test; widget-free.

#include "morse/timeline.h"

#include <QList>
#include <QString>

#include <optional>

namespace keying {

/** One press of the key, in ms on any one clock. */
struct Press
{
    qint64 downMs = 0;
    qint64 upMs = 0;
};

/** How the sender keyed, in their own dits (the unit their speed gives). */
struct KeyingFigures
{
    double wpm = 0;               // the speed of their elements, in words a minute
    double dahDitRatio = 0;       // mean dah over mean dit; 0 without both
    double letterSpacingDits = 0; // mean gap between letters; 0 without one
    double wordSpacingDits = 0;   // mean gap between words; 0 without one
    double ditSpreadPercent = 0;  // standard deviation of the dits over their mean
    double dahSpreadPercent = 0;  // the same of the dahs
    bool operator==(const KeyingFigures&) const = default;
};

/** Each figure's mean over `figures` (all zero for none). */
KeyingFigures mean(const QList<KeyingFigures>& figures);

/** The figures as stored with an answer ("wpm=8.1 ratio=3.02 ..."), and read back. */
QString figuresText(const KeyingFigures& figures);
std::optional<KeyingFigures> figuresFromText(const QString& text);

/** One element or gap of what was keyed, beside its ideal length at the sender's speed. */
struct KeyedPart
{
    morse::Mark mark = morse::Mark::Dit;
    qint64 ms = 0;      // as keyed
    double idealMs = 0; // the standard length of what it was read as, at the sender's speed
    bool worst = false; // among the few furthest from their ideal
    bool lit() const { return mark == morse::Mark::Dit || mark == morse::Mark::Dah; }
};

/** One character read. */
struct ReadCharacter
{
    QString character;  // as in sign text: "A", "7", "<AR>", or "?" for no character
    QByteArray pattern; // as keyed ("0" dah, "1" dit)
    bool wordStart = false;
};

struct Reading
{
    QString text; // the characters read, words apart, procedure signs as "<AR>"
    QList<ReadCharacter> characters;
    QList<KeyedPart> stretches; // every element and the gap after it, in order
    double ditMs = 0;           // the sender's mean dit (a dah's third when no dits)
    double unitMs = 0;          // the sender's dit as their speed gives it
    KeyingFigures figures;
};

/** How many of the stretches furthest from their ideal are marked as the worst. */
inline constexpr int kWorstMarked = 3;
/** A stretch is only marked among the worst when it is this far from its ideal (a fraction). */
inline constexpr double kWorstAtLeast = 0.25;

/** Reads `presses` (in order). `expectedDitMs` is the dit of the speed asked for: it decides
 *  only when every element is as long as every other and the gaps do not tell dits from dahs
 *  (a lone "T", "TTTT"); 0 reads such elements as dits. */
Reading read(const QList<Press>& presses, double expectedDitMs = 0);

} // namespace keying
