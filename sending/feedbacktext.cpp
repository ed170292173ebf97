/*
 * Turns a keyed answer, one keying's figures and a finished round into the text the sending page
 * shows, translated in the SendingPage context. comparison sets the characters asked beside
 * drill::score's verdict for each position. figures sets each measured timing beside a fixed
 * standard and leaves out any that is zero or less. result heads the round with its count and
 * percentage, lists each sent group, and ends with the figures averaged over every keying. Every
 * function is static, keeps no state and builds a fresh string.
 */
#include "sending/feedbacktext.h"

#include "codes/signtext.h"
#include "study/scoring.h"

#include <QLocale>
#include <QStringList>

namespace {

// Standard Morse proportions, shown beside the measured figures: a dah of three dits, three dits
// between letters and seven between words.
constexpr int kStandardRatio = 3;
constexpr int kStandardLetterGap = 3;
constexpr int kStandardWordGap = 7;

// One decimal in the default locale, so 2.96 shows as 3.0 in English and as 3,0 where a comma
// marks decimals.
QString number(double value)
{
    return QLocale().toString(value, 'f', 1);
}

} // namespace

QString SendingFeedback::comparison(const study::Answer& answer)
{
    const QString asked = signtext::compact(answer.task.item);
    // Both texts are compacted before scoring, so score.readAs and score.sentRight are indexed by
    // position in the compacted asked text; that is why the loop walks asked and not the raw item.
    const drill::GroupScore score = drill::score(asked, signtext::compact(answer.mark.given));
    QStringList marks;
    for (qsizetype i = 0; i < asked.size(); ++i) {
        const QString character = signtext::shown(signtext::expand(asked[i]));
        // Past the end of readAs a character counts as not read: the null QChar selects the second
        // branch below.
        const QChar readAs = i < score.readAs.size() ? score.readAs[i] : QChar();
        // sentRight is read through value() rather than [], so a position it does not reach is
        // taken as not right.
        if (score.sentRight.value(i))
            marks << QStringLiteral("%1 %2").arg(character, kRight);
        else if (readAs.isNull())
            marks << tr("%1 %2 not read").arg(character, kWrong);
        else
            marks << tr("%1 %2 read as %3")
                         .arg(character, kWrong, signtext::shown(signtext::expand(readAs)));
    }
    // The first line gives both whole texts in display form; the marks follow on a second line,
    // three spaces apart.
    return tr("Asked: %1. Read: %2.")
               .arg(signtext::shownText(answer.task.item), signtext::shownText(answer.mark.given)) +
           QLatin1Char('\n') + marks.join(QStringLiteral("   "));
}

// Speed is always shown; every other line appears only when its figure is above zero, so an
// unmeasured figure is never set as 0.0 against its standard.
QString SendingFeedback::figures(const keying::KeyingFigures& f, int askedWpm)
{
    QStringList lines;
    lines << tr("Speed: %1 words a minute (%2 asked).").arg(number(f.wpm)).arg(askedWpm);
    if (f.dahDitRatio > 0)
        lines << tr("Dah to dit: %1 to 1 (%2 to 1 is standard).")
                     .arg(number(f.dahDitRatio))
                     .arg(kStandardRatio);
    if (f.letterSpacingDits > 0)
        lines << tr("Letter spacing: %1 dits (%2 is standard).")
                     .arg(number(f.letterSpacingDits))
                     .arg(kStandardLetterGap);
    if (f.wordSpacingDits > 0)
        lines << tr("Word spacing: %1 dits (%2 is standard).")
                     .arg(number(f.wordSpacingDits))
                     .arg(kStandardWordGap);
    // A spread needs two of a kind: a text of one dit or no dahs has none to tell.
    if (f.ditSpreadPercent > 0 && f.dahSpreadPercent > 0)
        lines << tr("Evenness: your dits vary by %1 %, your dahs by %2 %.")
                     .arg(number(f.ditSpreadPercent), number(f.dahSpreadPercent));
    else if (f.ditSpreadPercent > 0)
        lines << tr("Evenness: your dits vary by %1 %.").arg(number(f.ditSpreadPercent));
    else if (f.dahSpreadPercent > 0)
        lines << tr("Evenness: your dahs vary by %1 %.").arg(number(f.dahSpreadPercent));
    return lines.join(QLatin1Char('\n'));
}

QString SendingFeedback::result(const study::Round& round, bool test,
                                const QList<keying::KeyingFigures>& keyed, int askedWpm)
{
    QStringList lines;
    // Integer percent, truncated: 7 of 9 gives 700 / 9 = 77; an empty round gives 0 instead of
    // dividing by zero.
    const int percent = round.outOf() > 0 ? 100 * round.points() / round.outOf() : 0;
    if (test)
        lines << tr("%1 of %2 characters read right in their place (%3 %; %4 % passes).")
                     .arg(round.points())
                     .arg(round.outOf())
                     .arg(percent)
                     .arg(round.passPercent());
    else
        lines << tr("%1 of %2 characters read right (%3 %).")
                     .arg(round.points())
                     .arg(round.outOf())
                     .arg(percent);
    for (const study::Answer& a : round.answers()) {
        // Only SendGroup answers get a line; Choose answers and any other kind are skipped in this
        // list.
        if (a.task.kind != study::Kind::SendGroup)
            continue;
        lines << tr("%1 %2 read as %3")
                     .arg(a.mark.right ? kRight : kWrong)
                     .arg(signtext::shownText(a.task.item),
                          a.mark.given.isEmpty() ? tr("nothing")
                                                 : signtext::shownText(a.mark.given));
    }
    // The averaged figures come after a blank line, and only when something was keyed, so
    // keying::mean is never handed an empty list from here.
    if (!keyed.isEmpty())
        lines << QString() << tr("On average:") << figures(keying::mean(keyed), askedWpm);
    return lines.join(QLatin1Char('\n'));
}
