#pragma once
// One answer as the store reads it back from the attempts table: the columns to select, first in
// a query, and the Attempt they make.

#include "progress/records.h"

class QSqlQuery;

namespace progress {

/** The columns of an answer that readAttempt() reads, in its order. */
inline constexpr auto kAttemptColumns =
    "id, kind, mode, source, sitting, item, direction, given, expected, correct, rating, "
    "elapsed_ms, answered_at, needs, figures";

/** How many columns kAttemptColumns names: a query's further columns come after them. */
inline constexpr int kAttemptColumnCount = 15;

/** The answer in the query's current row, whose first columns are kAttemptColumns. */
Attempt readAttempt(const QSqlQuery& query);

} // namespace progress
