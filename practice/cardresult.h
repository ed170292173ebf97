#pragma once
// A card's question as a row of a round's result, in the terms its question used: a question that
// showed a picture shows it small, one that asked for a picture shows the pictures given.

#include "app/resulttable.h"
#include "codes/deck.h"

#include <optional>

namespace study {
struct Answer;
struct Task;
} // namespace study

/** The row of an answer to a card's question. */
ResultRow cardResultRow(const study::Answer& answer, qreal devicePixelRatio);
/** The row of a card's question that was never answered. */
ResultRow unansweredCardRow(const study::Task& task, qreal devicePixelRatio);
