#pragma once
// One entry of a device's log in the shared folder, and its line of text. A line is
//     <format> <checksum> <JSON object>\n
// where the format is a whole number (a line of a newer format is recognised before anything
// else is read from it) and the checksum is the first 8 hex digits of the MD5 of the JSON text,
// so that a line cut short or changed by hand is never taken for an answer. Used by the log
// reader and writer and by the merge.

#include "progress/records.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

namespace logsync {

/** The newest format of a line this program writes and reads. */
inline constexpr int kLogFormat = 1;

/** What a log entry says. */
enum class EntryKind {
    Answer, // an answer with its rating and the retention in force
    Undo,   // takes back one answer, named by its device and sequence number
    Reset,  // takes back every answer up to, for each device, the last entry merged then
    Name,   // the learner named the device
};

/** One entry of a device's log. `seq` counts the device's entries from 1 on. */
struct LogEntry
{
    EntryKind kind = EntryKind::Answer;
    qint64 seq = 0;
    qint64 at = 0;                 // when it was written, UTC ms
    progress::LoggedAnswer answer; // for an answer: its attempt and retention
    progress::LogId target;        // for an undo: the answer taken back
    QHash<QString, qint64> upTo;   // for a reset: each device's last entry merged
    QString name;                  // for a name
};

/** How a line was read. */
enum class LineStatus {
    Good,
    Newer,   // written in a newer format than kLogFormat
    Damaged, // not an entry: cut short, changed, or not ours at all
};

/** The line (with its newline) that holds `entry`. */
QByteArray encode(const LogEntry& entry);

/** Reads one line without its newline into `entry`. */
LineStatus decode(QByteArrayView line, LogEntry* entry);

} // namespace logsync
