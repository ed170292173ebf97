#pragma once
// Every entry read from the logs of a shared folder, and what they come to: the answers that
// stand (neither undone nor reset), those taken back, and each device's name and last answer.
// Merging the same entries in any order, all at once or a few at a time, gives the same
// result. Used by the synchronizer.

#include "sync/logentry.h"

#include <QHash>
#include <QList>
#include <QSet>

namespace logsync {

/** One device found in the logs. */
struct DeviceSeen
{
    QString id;
    QString name;                     // the latest name it was given; empty when never named
    std::optional<qint64> lastAnswer; // when its last answer was given, UTC ms
    qint64 lastSeq = 0;               // its last entry
};

/** What a merge has to do to the store. */
struct MergePlan
{
    QList<progress::LoggedAnswer> added; // answers that stand and the store lacks, in time order
    QList<progress::LogId> takenBack;    // answers the store holds that were undone or reset
    QList<progress::LogId> future;       // answers that stand, dated after the merge
};

class LogSet
{
public:
    /** Adds the entries of the log of `device`; an entry already held (the same device and
     *  sequence number) is kept as first read. Returns how many were new. */
    int add(const QString& device, QList<LogEntry> entries);

    /** What the store, holding the answers `known` (each with whether it is taken back), needs
     *  at nowMs. */
    MergePlan plan(const QHash<progress::LogId, bool>& known, qint64 nowMs) const;

    /** Whether the answer `id` is taken back by an undo or a reset. */
    bool takenBack(const progress::LogId& id) const;

    /** The devices found, by id. */
    QList<DeviceSeen> devices() const;
    /** The last entry of each device. */
    QHash<QString, qint64> lastSeqs() const;
    /** The entries of `device`. */
    QList<LogEntry> entriesOf(const QString& device) const;

    /** Forgets everything read. */
    void clear();

private:
    QHash<progress::LogId, LogEntry> m_entries;
    QSet<progress::LogId> m_undone;
    QList<QHash<QString, qint64>> m_resets;
};

} // namespace logsync
