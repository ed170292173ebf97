#pragma once
// The languages the program speaks and the translators that make it speak them. The language is
// the learner's choice (the setting "language" of the file's [General] section, which a person
// may write as [general]) or, when none is chosen, the system's. English
// is the language of the source texts, so for it no translator is loaded at all.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <string_view>
#include <vector>

class QSettings;
class QTranslator;

namespace language {

/** A language offered: its code and its own name for itself, as a menu lists it. */
struct LanguageRow
{
    std::string_view code;
    std::u16string_view autonym;
};

/** The languages offered; English, the source texts' own, comes first. */
inline constexpr LanguageRow kLanguages[] = {
    {"en", u"English"},
    {"fr", u"Français"},
    {"es", u"Español"},
    {"de", u"Deutsch"},
};

/** The language codes of kLanguages, as strings. */
QStringList codes();

/** The language's own name for itself ("Français"), or the code itself for one not offered. */
QString autonym(const QString& code);

/** The language chosen in the settings: a code of kLanguages, or empty for the system's (a
 *  value that is none of them counts as no choice). */
QString chosen(const QSettings& settings);

/** Saves `code` as the chosen language (empty for the system's), where chosen() reads it first. */
void choose(QSettings& settings, const QString& code);

/** The language to speak for a choice: the choice itself, or for none the first of the
 *  system's UI languages that is offered, else English. */
QString resolve(const QString& choice, const QLocale& system = QLocale::system());

/** The translators that make the program speak `code`: its own and Qt's (for the standard
 *  buttons and the command line's own messages). None for English, nor for a code that has no
 *  translation. Qt's is left out when the system has none for that language. */
std::vector<std::unique_ptr<QTranslator>> load(const QString& code);

/** Loads the translators for `code` and installs them in the running application, which owns
 *  them from then on, and makes locale(code) the default locale, so that numbers and dates
 *  follow the language. Returns how many translators were installed. */
int install(const QString& code);

/** The locale of a language: the system's when it speaks that language (its country's
 *  conventions kept), else the language's own. */
QLocale locale(const QString& code, const QLocale& system = QLocale::system());

/** The format of a date in the language the program speaks: its locale's short format with the
 *  year in full ("dd/MM/yyyy" in French), for date fields. */
QString dateFormat();

/** A day, or a moment to the minute, as the language the program speaks writes it, short and
 *  with the year in full: "14/01/2027", "14/01/2027 09:30". Every window shows dates so. */
QString date(const QDate& day);
QString date(const QDateTime& moment);

/** The language the program speaks: the code whose translators install() last put in place, or
 *  "en" while none has been. */
QString current();

} // namespace language
