#include "progress/attemptrow.h"

#include <QSqlQuery>
#include <QVariant>

namespace progress {

Attempt readAttempt(const QSqlQuery& query)
{
    Attempt a;
    a.id = query.value(0).toLongLong();
    a.kind = query.value(1).toString();
    a.mode = query.value(2).toString();
    a.source = query.value(3).toString();
    a.sitting = query.value(4).isNull() ? -1 : query.value(4).toLongLong();
    a.item = query.value(5).toString();
    a.direction = query.value(6).toString();
    a.given = query.value(7).toString();
    a.expected = query.value(8).toString();
    a.correct = query.value(9).toBool();
    a.rating =
        query.value(10).isNull() ? fsrs::Rating::Again : fsrs::Rating(query.value(10).toInt());
    a.elapsedMs = query.value(11).toLongLong();
    a.answeredAt = query.value(12).toLongLong();
    a.needs = query.value(13).toInt();
    a.figures = query.value(14).toString();
    return a;
}

} // namespace progress
