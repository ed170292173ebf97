#pragma once
// The classic windows (the flag board, the two-flag signals, the help) show the tables' texts
// letter for letter, slips of the pen included. Everywhere else a learner reads them (practice,
// exams, the progress window, the hoists, flashcards and the sheet) they are shown mended, by
// this one function. The translations translate the mended sense, so it leaves them as they are.

#include <QString>

namespace slips {

/** `text` with the known slips of the fixed tables mended ("assitance" to "assistance"). */
QString mended(QString text);

} // namespace slips
