#pragma once
// Text sent in Morse, character by character: letters, figures and the procedure signs sent as
// one character, their letters run together (AR, the ending signal, and SOS). Such a sign is
// written "<AR>" in stored text and shown with a bar over its letters. Patterns come from the
// flag table, a procedure sign's from its letters; nothing here repeats them. The sending drills,
// the key reader and the marking of what was sent use it.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

namespace signtext {

/** The procedure signs sent as one character, by the letters that run together. */
inline constexpr auto kProcedureSigns = std::to_array<std::string_view>({"AR", "SOS"});

/** What stands for a character that no pattern reads. */
inline constexpr QChar kUnreadable = u'?';

/** The characters of `text`, spaces left out: "A", "7", "<AR>", "?". Lower-case letters come
 *  upper-case; anything else that is no character is left out. */
QStringList characters(const QString& text);

/** The words of `text`, split at spaces, each as its characters. */
QList<QStringList> words(const QString& text);

/** A character's Morse pattern ("0" dah, "1" dit); empty for none. */
QByteArray patternOf(const QString& character);

/** The character a pattern reads as: a letter, a figure or a procedure sign; empty for none. */
QString characterOf(const QByteArray& pattern);

/** A procedure sign as stored ("<AR>") from its letters ("AR"). */
QString procedureSign(std::string_view letters);

/** A character as shown: a procedure sign's letters with a bar over them. */
QString shown(const QString& character);
/** Every character of `text` as shown, words apart. */
QString shownText(const QString& text);

/** Each character of `text` as one QChar (a procedure sign as a private-use one), spaces left
 *  out, so that texts can be compared character by character. */
QString compact(const QString& text);
/** The character a QChar of compact() stands for. */
QString expand(QChar c);

} // namespace signtext
