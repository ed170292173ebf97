#pragma once
// The rules of a hoist made from one set of flags: the group a hoist reads (letters, digits and
// '.' for the answering pennant used as a decimal point), and the hoist that makes a group.
// A hoist is read from the top. Each flag of the set is hoisted at most once; the n-th
// substitute repeats the n-th flag, counted from the top, of the unbroken run of flags of one
// class (letters or numerals) right above it, a substitute in that run standing for the flag it
// repeats. The answering pennant used as a decimal point stands only between two digits and is
// disregarded when counting the run. Where a group or a hoist breaks a rule, a Problem says
// which flag and why.

#include "codes/flagtable.h"

#include <QList>
#include <QString>

#include <optional>

namespace hoists {

inline constexpr FlagIndex kFirstSubstitute = 36;
inline constexpr FlagIndex kAnsweringPennant = 39;
inline constexpr int kSubstituteCount = 3;

/** Why a group cannot be made, or a hoist is not valid. */
struct Problem
{
    enum class Kind {
        Empty,           // no characters, or no flags
        BadCharacter,    // a character that is not a letter, a digit or '.' (or not a key)
        FlagUsed,        // reading: a flag or pennant hoisted a second time
        SubstituteUsed,  // a substitute needed or hoisted a second time
        NothingToRepeat, // reading: the run above a substitute is shorter than its number
        NotInRun,        // making: a character again, not among the first three of its run
        DecimalPlace,    // the decimal point not between two digits
        DecimalUsed,     // making: a second decimal point
    };
    Kind kind = Kind::Empty;
    int place = 0;             // 1-based place in the group or the hoist, from the top
    QChar character;           // the character (making) or key (reading) at that place
    int substitute = 0;        // 1 to 3 for the kinds about a substitute
    bool numeralClass = false; // NothingToRepeat, NotInRun: the class of the run above
    FlagIndex flag = -1;       // the flag at fault at that place, or -1 for a character of none
};

/** One flag of a hoist and the character of the group it stands for. */
struct Step
{
    FlagIndex flag = -1;
    QChar stands; // 'A'-'Z', '0'-'9', or '.' for the decimal point

    friend bool operator==(const Step&, const Step&) = default;
};

/** A hoist with the group it reads, or the problem that stops it. */
struct Hoist
{
    QList<Step> steps; // top first; with a problem, the steps before it
    std::optional<Problem> problem;

    bool ok() const { return !problem.has_value(); }
    /** The group read, upper case, '.' for the decimal point. */
    QString group() const;
    /** The flags as the main window's keys, lower case, top first ("v,"). */
    QString keys() const;
    QList<FlagIndex> flags() const;
};

/** The hoist of one set that makes `group` (letters in either case, digits, '.'). */
Hoist make(const QString& group);

/** What a hoist reads, top first. */
Hoist read(const QList<FlagIndex>& flags);

/** What a hoist typed with the main window's keys reads (letters in either case). */
Hoist readKeys(const QString& keys);

/** 1 to 3 for a substitute, 0 for any other flag. */
constexpr int substituteNumber(FlagIndex flag)
{
    return flag >= kFirstSubstitute && flag < kFirstSubstitute + kSubstituteCount
               ? flag - kFirstSubstitute + 1
               : 0;
}

/** A substitute's label: "2nd substitute: repeats 3, the second numeral from the top". */
QString substituteLabel(const Step& step);

/** A sentence saying what is wrong, for the windows and the command line. */
QString describe(const Problem& problem);

/** A flag's name as a hoist is read aloud: "Lima", "numeral 2", "second substitute". */
QString spokenName(FlagIndex flag);

/** The flags of a hoist in words, top first: "Lima, numeral 2, second substitute". */
QString inWords(const Hoist& hoist);

/** For keys typed as a number with a decimal point ("0.05"), where '.' is the second
 *  substitute: a sentence saying that the answering pennant, '#', is the decimal point, with the
 *  hoist of that number when one set can make it; otherwise nothing. */
QString decimalPointHint(const QString& keys);

} // namespace hoists
