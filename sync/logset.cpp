/*
 * Collects the entries of every device's log, keyed by device and sequence number, and records
 * undo targets and reset limits as they arrive, so whether an answer is taken back is decided from
 * everything read. plan compares the answers that stand with what the store holds. devices,
 * lastSeqs and entriesOf summarise what was added, and clear empties it all for a new folder.
 */
#include "sync/logset.h"

#include <algorithm>

namespace logsync {

int LogSet::add(const QString& device, QList<LogEntry> entries)
{
    int added = 0;
    for (LogEntry& entry : entries) {
        const progress::LogId id{device, entry.seq};
        // A duplicate is skipped before its undo or reset is recorded, so reading the same file
        // twice adds nothing.
        if (m_entries.contains(id))
            continue;
        if (entry.kind == EntryKind::Undo)
            m_undone.insert(entry.target);
        else if (entry.kind == EntryKind::Reset)
            m_resets.append(entry.upTo);
        // The answer's id is set from the file's device and the entry's number, so it always
        // matches the key in m_entries.
        entry.answer.id = id;
        m_entries.insert(id, std::move(entry));
        ++added;
    }
    return added;
}

bool LogSet::takenBack(const progress::LogId& id) const
{
    if (m_undone.contains(id))
        return true;
    // A reset takes back every answer whose number is at most that reset's limit for its device; a
    // device absent from the reset has limit 0 and keeps all. With upTo {A: 5}, A's entries 3 and
    // 5 are taken back, A's 6 stays.
    return std::any_of(m_resets.cbegin(), m_resets.cend(),
                       [&id](const auto& upTo) { return id.seq <= upTo.value(id.device, 0); });
}

MergePlan LogSet::plan(const QHash<progress::LogId, bool>& known, qint64 nowMs) const
{
    MergePlan plan;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (it->kind != EntryKind::Answer || takenBack(it.key()))
            continue;
        // An answer dated after now is listed in `future` and still added, so it counts as given
        // now.
        if (it->at > nowMs)
            plan.future.append(it.key());
        if (!known.contains(it.key()))
            plan.added.append(it->answer);
    }
    // Only answers the store still counts (false) are checked, so one already taken back is not
    // listed again.
    for (auto it = known.cbegin(); it != known.cend(); ++it)
        if (!it.value() && takenBack(it.key()))
            plan.takenBack.append(it.key());
    const auto byTime = [](const progress::LoggedAnswer& a, const progress::LoggedAnswer& b) {
        // Equal times are ordered by device and number, so the order never depends on the hash's
        // order.
        return std::tie(a.attempt.answeredAt, a.id.device, a.id.seq) <
               std::tie(b.attempt.answeredAt, b.id.device, b.id.seq);
    };
    std::sort(plan.added.begin(), plan.added.end(), byTime);
    const auto byId = [](const progress::LogId& a, const progress::LogId& b) {
        return std::tie(a.device, a.seq) < std::tie(b.device, b.seq);
    };
    std::sort(plan.takenBack.begin(), plan.takenBack.end(), byId);
    std::sort(plan.future.begin(), plan.future.end(), byId);
    return plan;
}

QList<DeviceSeen> LogSet::devices() const
{
    QHash<QString, DeviceSeen> seen;
    QHash<QString, qint64> namedAt; // the sequence number of each device's latest name
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        DeviceSeen& device = seen[it.key().device];
        device.id = it.key().device;
        device.lastSeq = std::max(device.lastSeq, it.key().seq);
        if (it->kind == EntryKind::Answer)
            device.lastAnswer = std::max(device.lastAnswer.value_or(it->at), it->at);
        // With >=, the highest-numbered name wins whatever order the hash visits the entries;
        // namedAt is kept aside because DeviceSeen has no field for it.
        if (it->kind == EntryKind::Name && it.key().seq >= namedAt.value(device.id, 0)) {
            namedAt.insert(device.id, it.key().seq);
            device.name = it->name;
        }
    }
    QList<DeviceSeen> list = seen.values();
    // Sorted by id because the hash's values come in no fixed order.
    std::sort(list.begin(), list.end(),
              [](const DeviceSeen& a, const DeviceSeen& b) { return a.id < b.id; });
    return list;
}

QHash<QString, qint64> LogSet::lastSeqs() const
{
    QHash<QString, qint64> last;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        last[it.key().device] = std::max(last.value(it.key().device, 0), it.key().seq);
    return last;
}

QList<LogEntry> LogSet::entriesOf(const QString& device) const
{
    QList<LogEntry> list;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        if (it.key().device == device)
            list.append(*it);
    return list;
}

void LogSet::clear()
{
    m_entries.clear();
    m_undone.clear();
    m_resets.clear();
}

} // namespace logsync
