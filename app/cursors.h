#pragma once
// The program's own mouse pointer: a grey hand with the index finger raised, shown over every
// control that reacts to clicks.

#include <QCursor>

namespace cursors {

/** The hand pointer, rendered crisply for the screen's pixel ratio. */
QCursor hand();

} // namespace cursors
