#pragma once
// Reads Morse as a listener does, for tests: from a run of lit and dark stretches, an element
// longer than two dits is a dah, a gap longer than two dits ends a letter and one longer than five
// ends a word. Letters and numerals are read with the flag table; ·−·−· is the end of message.

#include "codes/flagtable.h"

#include <QList>
#include <QString>
#include <QStringList>

struct Stretch
{
    bool lit = false;
    double ms = 0;
};

struct Decoded
{
    QStringList words;    // "?" for a character it cannot read
    QList<Stretch> marks; // every element and gap, in order, as measured
};

inline QString readCharacter(const QString& pattern)
{
    if (pattern == QLatin1String("10101"))
        return QStringLiteral("AR");
    for (char c : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
        const FlagIndex flag = flagForCodeChar(c);
        const std::string_view p = flagCell(FlagColumn::Pattern, flag);
        if (QString::fromLatin1(p.data(), qsizetype(p.size())).trimmed() == pattern)
            return QString(QLatin1Char(c));
    }
    return QStringLiteral("?");
}

/** Reads `stretches` sent with dits of `ditMs`; dark stretches before the first flash and after
 *  the last are ignored. */
inline Decoded decodeMorse(const QList<Stretch>& stretches, double ditMs)
{
    Decoded out;
    QString word, pattern;
    auto endLetter = [&] {
        if (!pattern.isEmpty())
            word += readCharacter(pattern);
        pattern.clear();
    };
    auto endWord = [&] {
        endLetter();
        if (!word.isEmpty())
            out.words << word;
        word.clear();
    };
    bool started = false;
    for (const Stretch& s : stretches) {
        if (s.lit) {
            started = true;
            pattern += s.ms > 2 * ditMs ? QLatin1Char('0') : QLatin1Char('1');
        } else if (started) {
            if (s.ms > 5 * ditMs)
                endWord();
            else if (s.ms > 2 * ditMs)
                endLetter();
        }
        if (started)
            out.marks << s;
    }
    while (!out.marks.isEmpty() && !out.marks.constLast().lit)
        out.marks.removeLast();
    endWord();
    return out;
}
