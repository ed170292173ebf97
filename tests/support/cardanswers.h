#pragma once
// An answer to a card kept as a practice round or a card exam keeps it: one attempt record of
// the "choose" kind that reschedules its card. For tests that fill a progress file.

#include "progress/store.h"

/** Keeps `given` as the answer to the card `item`/`direction` at nowMs, rated `rating`; with
 *  `exam`, as an answer of that exam's sitting begun at `sitting`. */
inline progress::AnswerResult answerCard(progress::Store& store, const QString& item,
                                         const QString& direction, fsrs::Rating rating,
                                         bool correct, const QString& given, qint64 elapsedMs,
                                         qint64 nowMs, const QString& exam = {},
                                         qint64 sitting = -1)
{
    progress::Attempt attempt;
    attempt.kind = QStringLiteral("choose");
    attempt.mode = exam.isEmpty() ? QStringLiteral("practice") : QStringLiteral("exam");
    attempt.source = exam;
    attempt.sitting = exam.isEmpty() ? -1 : sitting;
    attempt.item = item;
    attempt.direction = direction;
    attempt.given = given;
    attempt.expected = item;
    attempt.correct = correct;
    attempt.rating = rating;
    attempt.elapsedMs = elapsedMs;
    attempt.answeredAt = nowMs;
    return store.record(attempt);
}
