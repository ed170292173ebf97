#pragma once
// The learner's calendar days in local time, for the figures that count cards by day. A day
// starts at its first moment, which is not midnight where daylight saving begins at midnight.
// Used by the practice and progress windows.

#include <QtGlobal>

namespace progress::calendar {

/** The first millisecond of nowMs's day, local time, as UTC ms. */
qint64 startOfDay(qint64 nowMs);
/** The last millisecond of tomorrow, local time, as UTC ms; tomorrow is the day after nowMs's. */
qint64 endOfTomorrow(qint64 nowMs);

} // namespace progress::calendar
