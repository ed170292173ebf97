#pragma once
// The questions of the hoist drills, made anew each time: "Make the hoist" shows a group and
// asks for its hoist in the main window's keys; "Read the hoist" shows a hoist and asks for the
// group. Groups are of the kinds examinations use (numbers, numbers with a decimal point, call
// signs, short words, two-flag signals with a numeral complement); about a third need a
// substitute and some of those two. The drill window and the exam window ask them.

#include "codes/hoistrules.h"

#include <QList>
#include <QString>

class QRandomGenerator;

namespace hoistdrill {

enum class Kind { Make, Read };

/** Where a group comes from. */
enum class Source { Number, Decimal, CallSign, Word, Signal };
inline constexpr int kSourceCount = 5;

/** The rules a hoist needs: each substitute, and the answering pennant as a decimal point. */
struct Rules
{
    bool firstSubstitute = false;
    bool secondSubstitute = false;
    bool thirdSubstitute = false;
    bool decimalPoint = false;
};

struct Question
{
    Kind kind = Kind::Make;
    Source source = Source::Number;
    QString group;       // upper case, '.' for the decimal point
    hoists::Hoist hoist; // the hoist of one set that makes it
};

/** The rules a valid hoist needs. */
Rules rulesOf(const hoists::Hoist& hoist);

/** How many substitutes a valid hoist uses. */
int substitutesIn(const hoists::Hoist& hoist);

/** A new question of the given kind. */
Question generate(QRandomGenerator& random, Kind kind);

/** `count` new questions, the two kinds taking turns, "Make the hoist" first. */
QList<Question> generateSet(QRandomGenerator& random, int count);

/** The exam set of hoists: its name as stored, and its number of questions. */
inline constexpr const char* kExamName = "Substitutes";
inline constexpr int kExamQuestions = 10;

/** The questions of the exam set from `seed`: the same seed gives the same exam. */
QList<Question> examPaper(quint32 seed);

/** Whether an answer is right: for Make any valid hoist (keys, either case) that reads the
 *  group; for Read the group itself (either case, spaces around ignored). */
bool isRight(const Question& question, const QString& answer);

} // namespace hoistdrill
