#pragma once
// A flag's Morse pattern ("0" dah, "1" dit) written for people: spelled out as the main window
// writes it ("dah-di-di-dit") and as dashes and dots ("−···"). The practice, exam and printing
// code show the one form.

#include <QString>

#include <string_view>

namespace morsetext {

/** Whether the text is a Morse pattern: one or more of "0" and "1". */
bool isPattern(std::string_view pattern);

/** "dah-di-di-dit": "dah" or "dit" for the last element, "dah" or "di" before it; empty when
 *  the text is no pattern. */
QString spelled(std::string_view pattern);

/** "−···": a minus sign for each dah and a middle dot for each dit; empty when no pattern. */
QString symbols(std::string_view pattern);

/** The same for a pattern held as text. */
QString spelled(const QString& pattern);
QString symbols(const QString& pattern);

} // namespace morsetext
