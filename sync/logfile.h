#pragma once
// The log files of a shared folder: their names (one per device, `<device id>.log` in the
// folder's `pennolo` subfolder, and the conflict copies a synchronisation tool may leave beside
// one), reading the whole lines of a file from where the last reading stopped, and appending to
// this device's own file. Used by the synchronizer, the tests and the fuzz target.

#include "sync/logentry.h"

#include <QList>
#include <QString>

#include <optional>

namespace logsync {

/** What was read from the lines of a log. */
struct LogRead
{
    QList<LogEntry> entries;
    qint64 consumed = 0;   // bytes up to the end of the last whole line read
    int damaged = 0;       // whole lines that are not entries
    int newer = 0;         // lines of a newer format
    bool cutShort = false; // the text ends inside a line, left for the next reading
};

/** Reads the whole lines of `data`; a last line without its newline is left unread. */
LogRead readLines(QByteArrayView data);

/** Reads the file at `path` from byte `offset` on; false when it cannot be read. */
bool readFile(const QString& path, qint64 offset, LogRead* read);

/** A log file's name read: its device and whether it is a conflict copy. */
struct LogName
{
    QString device;
    bool conflictCopy = false;
};

/** The device of a log file's name; nothing for a file that is not a log. */
std::optional<LogName> parseLogName(const QString& fileName);

/** Whether `id` has the shape of a device id: 16 lower-case hex digits. */
bool isDeviceId(const QString& id);

/** The name of the log file of `device`. */
QString logFileName(const QString& device);

/** The folder of the logs inside the shared folder chosen. */
QString logFolder(const QString& folder);

/** Appends `lines` to the file at `path` (starting on a new line when the file ends inside one)
 *  and flushes them to the disk; false, with what went wrong, when it fails. */
bool appendLines(const QString& path, const QByteArray& lines, QString* error);

} // namespace logsync
