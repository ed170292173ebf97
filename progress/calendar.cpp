#include "progress/calendar.h"

#include <QDateTime>

namespace progress::calendar {

qint64 startOfDay(qint64 nowMs)
{
    return QDateTime::fromMSecsSinceEpoch(nowMs)
        .toLocalTime()
        .date()
        .startOfDay()
        .toMSecsSinceEpoch();
}

qint64 endOfTomorrow(qint64 nowMs)
{
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs).toLocalTime().date();
    return today.addDays(2).startOfDay().toMSecsSinceEpoch() - 1;
}

} // namespace progress::calendar
