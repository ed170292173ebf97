#pragma once
// Reads Morse as a listener does, for tests: from a run of lit and dark stretches, an element
// longer than two dits is a dah, a gap longer than two dits ends a letter and one longer than five
// ends a word. Letters and numerals are read with the flag table; ·−·−· is the end of message.

#include "codes/flagtable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <vector>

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

/** A recording as sound and silence: sound wherever a sample passed the threshold within the
 *  last two milliseconds (a tone crosses zero twice a cycle). */
inline QList<Stretch> heard(const std::vector<std::int16_t>& samples, int rate = 44100)
{
    constexpr int kThreshold = 300;
    const qsizetype hold = rate * 2 / 1000;
    QList<Stretch> out;
    qsizetype lastLoud = -hold - 1;
    bool lit = false;
    qsizetype since = 0;
    for (qsizetype i = 0; i < qsizetype(samples.size()); ++i) {
        if (std::abs(int(samples[std::size_t(i)])) > kThreshold)
            lastLoud = i;
        const bool now = i - lastLoud <= hold;
        if (now != lit) {
            // A tone ends at its last loud sample, not when the hold runs out.
            const qsizetype at = now ? i : lastLoud + 1;
            out << Stretch{lit, 1000.0 * double(at - since) / rate};
            since = at;
            lit = now;
        }
    }
    out << Stretch{lit, 1000.0 * double(qsizetype(samples.size()) - since) / rate};
    return out;
}
