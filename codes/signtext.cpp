/*
 * Splits stored text into Morse characters, where a procedure sign written "<AR>" counts as one
 * character. It converts between those characters, Morse patterns, display text with barred
 * letters and a compact form of one QChar per character. words() is the single splitter behind
 * characters(), shownText() and compact(), and signIndex() recognises a sign only in its
 * upper-case bracketed form. Patterns come from the flag table; a sign's pattern is built from its
 * letters'.
 */
#include "codes/signtext.h"

#include "codes/flagtable.h"

namespace signtext {

namespace {

// Procedure signs in compact text: one private-use character each, in table order.
constexpr char16_t kFirstCompactSign = 0xE000;
// Appended after each letter of a sign, so "<AR>" shows as A and R each followed by U+0305, which
// draws a bar over the letter before it.
constexpr QChar kCombiningOverline(0x0305);

QString latin(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The index of the procedure sign stored as `character` ("<AR>"), or -1.
int signIndex(const QString& character)
{
    // The comparison is exact, so callers pass upper-case text: "<ar>" gives -1.
    for (std::size_t i = 0; i < kProcedureSigns.size(); ++i)
        if (character == procedureSign(kProcedureSigns[i]))
            return int(i);
    return -1;
}

} // namespace

QString procedureSign(std::string_view letters)
{
    return QLatin1Char('<') + latin(letters) + QLatin1Char('>');
}

QStringList characters(const QString& text)
{
    QStringList list;
    for (const QStringList& word : words(text))
        list << word;
    return list;
}

QList<QStringList> words(const QString& text)
{
    QList<QStringList> list;
    QStringList word;
    const auto endWord = [&] {
        if (!word.isEmpty())
            list << word;
        word.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i].toUpper();
        if (c.isSpace()) {
            endWord();
        } else if (c == QLatin1Char('<')) {
            // An unclosed '<', or a bracketed text that is no known sign, drops only the '<';
            // scanning goes on with the characters after it.
            const qsizetype close = text.indexOf(QLatin1Char('>'), i);
            const QString sign = close < 0 ? QString() : text.mid(i, close - i + 1).toUpper();
            if (signIndex(sign) >= 0) {
                word << sign;
                i = close;
            }
        } else if (c == kUnreadable || flagForCodeChar(char(c.toLatin1())) >= 0) {
            word << QString(c);
        }
    }
    endWord();
    return list;
}

QByteArray patternOf(const QString& character)
{
    const int sign = signIndex(character.toUpper());
    if (sign >= 0) {
        QByteArray pattern;
        // A sign's pattern is its letters' patterns joined with no gap, so "<AR>" gives A's
        // pattern followed by R's.
        for (char letter : kProcedureSigns[std::size_t(sign)])
            pattern += patternOf(QString(QLatin1Char(letter)));
        return pattern;
    }
    if (character.size() != 1)
        return {};
    const FlagIndex flag = flagForCodeChar(char(character[0].toUpper().toLatin1()));
    if (flag < 0)
        return {};
    const std::string_view pattern = flagCell(FlagColumn::Pattern, flag);
    return QByteArray(pattern.data(), qsizetype(pattern.size()));
}

QString characterOf(const QByteArray& pattern)
{
    if (pattern.isEmpty())
        return {};
    // Signs are tried before letters and figures, so a pattern that a sign and a single character
    // both produce reads as the sign.
    for (std::string_view sign : kProcedureSigns)
        if (patternOf(procedureSign(sign)) == pattern)
            return procedureSign(sign);
    for (char c = 'A'; c <= 'Z'; ++c)
        if (patternOf(QString(QLatin1Char(c))) == pattern)
            return QString(QLatin1Char(c));
    for (char c = '0'; c <= '9'; ++c)
        if (patternOf(QString(QLatin1Char(c))) == pattern)
            return QString(QLatin1Char(c));
    return {};
}

QString shown(const QString& character)
{
    const int sign = signIndex(character);
    if (sign < 0)
        return character;
    QString text;
    for (char letter : kProcedureSigns[std::size_t(sign)])
        text += QLatin1Char(letter) + kCombiningOverline;
    return text;
}

QString shownText(const QString& text)
{
    QStringList shownWords;
    for (const QStringList& word : words(text)) {
        QString w;
        for (const QString& character : word)
            w += shown(character);
        shownWords << w;
    }
    return shownWords.join(QLatin1Char(' '));
}

QString compact(const QString& text)
{
    QString result;
    for (const QString& character : characters(text)) {
        const int sign = signIndex(character);
        // Sign index i becomes U+E000 + i: "<AR>" is U+E000 and "<SOS>" U+E001; any other
        // character is already one QChar.
        result += sign >= 0 ? QChar(char16_t(kFirstCompactSign + sign)) : character[0];
    }
    return result;
}

QString expand(QChar c)
{
    // Ordinary characters lie below U+E000 and give a negative index, so they come back unchanged.
    const int sign = c.unicode() - kFirstCompactSign;
    if (sign >= 0 && sign < int(kProcedureSigns.size()))
        return procedureSign(kProcedureSigns[std::size_t(sign)]);
    return QString(c);
}

} // namespace signtext
