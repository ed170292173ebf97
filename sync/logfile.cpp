/*
 * Reads and writes the log files of the shared folder. readLines splits bytes into whole lines and
 * sorts each decoded line into entries, a count of newer lines or a count of damaged ones;
 * readFile applies it from a byte offset, so a caller can resume where `consumed` stopped.
 * parseLogName and isDeviceId recognise log names and conflict copies, and appendLines adds
 * encoded lines to a device's own file and forces them to the disk.
 */
#include "sync/logfile.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace logsync {

namespace {

constexpr int kDeviceIdLength = 16;
const QString kLogSuffix = QStringLiteral(".log");

} // namespace

LogRead readLines(QByteArrayView data)
{
    LogRead read;
    qsizetype start = 0;
    while (start < data.size()) {
        const qsizetype end = data.indexOf('\n', start);
        // With no newline left, the tail is a line still being written, so `consumed` stays at the
        // end of the last whole line and the next reading starts there.
        if (end < 0) {
            read.cutShort = true;
            break;
        }
        const QByteArrayView line = data.sliced(start, end - start);
        start = end + 1;
        // Blank and damaged lines are counted as consumed too, so they are not read again; for
        // "a\n\nb" consumed is 3 and cutShort is set.
        read.consumed = start;
        if (line.trimmed().isEmpty())
            continue;
        LogEntry entry;
        switch (decode(line, &entry)) {
        case LineStatus::Good:
            read.entries.append(std::move(entry));
            break;
        case LineStatus::Newer:
            ++read.newer;
            break;
        case LineStatus::Damaged:
            ++read.damaged;
            break;
        }
    }
    return read;
}

bool readFile(const QString& path, qint64 offset, LogRead* read)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return false;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    *read = readLines(data);
    // readLines counts from the start of the bytes it was given, so the offset is added back to
    // make `consumed` a position in the file.
    read->consumed += offset;
    return true;
}

bool isDeviceId(const QString& id)
{
    if (id.size() != kDeviceIdLength)
        return false;
    for (QChar c : id)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    return true;
}

std::optional<LogName> parseLogName(const QString& fileName)
{
    // The length check comes before first(), so a name such as "abc.log" is refused before 16
    // characters are taken from it.
    if (!fileName.endsWith(kLogSuffix) || fileName.size() < kDeviceIdLength + kLogSuffix.size())
        return std::nullopt;
    const QString device = fileName.first(kDeviceIdLength);
    if (!isDeviceId(device))
        return std::nullopt;
    // Anything between the id and the suffix is a synchronisation tool's mark of a conflict
    // copy: "<id>.sync-conflict-20270114-101500-ABCDEFG.log", "<id> (conflicted copy).log".
    return LogName{device, fileName.size() > kDeviceIdLength + kLogSuffix.size()};
}

QString logFileName(const QString& device)
{
    return device + kLogSuffix;
}

QString logFolder(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("pennolo"));
}

bool appendLines(const QString& path, const QByteArray& lines, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append)) {
        *error = file.errorString();
        return false;
    }
    QByteArray text = lines;
    // A line left cut short by a program stopped while writing is closed, so that the next
    // entry starts a line of its own.
    if (file.size() > 0) {
        char last = '\n';
        if (!file.seek(file.size() - 1) || !file.getChar(&last)) {
            *error = file.errorString();
            return false;
        }
        if (last != '\n')
            text.prepend('\n');
    }
    // fsync after flush takes the bytes past the system's cache, so a caller that saves its
    // sequence number after this returns does not count lines a power loss could drop.
    if (file.write(text) != text.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace logsync
