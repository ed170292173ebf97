#pragma once
// The one writer of answers: every marked answer of a round, of any kind and mode, goes to the
// progress store as one attempt record in one transaction (a card's answer reschedules its card
// in the same transaction). A failed write says so, keeps nothing and leaves the card's
// schedule as it was; the round still moves on, its answer noted as not kept.

#include "study/round.h"

#include <QString>

namespace progress {
class Store;
}

namespace study {

class Recorder
{
public:
    /** Keeps the answers of rounds in `store`; `source` names the exam or drill (empty for
     *  practice). */
    explicit Recorder(progress::Store& store, QString source = {});

    /** Marks `given` as the answer to the round's current task, keeps it and moves the round
     *  on; null when the round takes no answer now. */
    const Answer* answer(Round& round, const QString& given, qint64 elapsedMs, qint64 nowMs);
    /** Keeps an answer already marked, and moves the round on. */
    const Answer* record(Round& round, const Mark& mark, qint64 nowMs);
    /** Takes back the round's last answer, in the store first; false when either refuses. */
    bool undo(Round& round);

    /** What went wrong with the last answer that was not kept; empty when it was. */
    QString problem() const { return m_problem; }

private:
    progress::Store& m_store;
    QString m_source;
    QString m_problem;
};

} // namespace study
