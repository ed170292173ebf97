#pragma once
// The keys that pick one of the numbered choices of a question: the keys 1 to 4 of the top row,
// found by their place on the keyboard so that every layout works without Shift (AZERTY types
// & é " ' there), and the digits of the keypad. The flag keys of the main window are characters
// and do not come here.

#include <QString>

class QKeyEvent;

namespace answerkeys {

/** The choice (1 to `count`) a key press picks, or 0 for none. `platform` is the windowing
 *  system's name, which says what the key's native scan code means. */
int choiceNumber(const QKeyEvent& event, int count, const QString& platform);

/** As above, on the running application's windowing system. */
int choiceNumber(const QKeyEvent& event, int count);

} // namespace answerkeys
