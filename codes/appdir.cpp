/*
 * Builds paths to data files in the program's directory, or in the directory set by
 * overrideDirectory(), which is kept in a function-local static. path() tries the exact name
 * first, then scans the directory for a name that differs only in case.
 */
#include "codes/appdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace appdir {

namespace {
QString& overridden()
{
    // An empty value means no override is set, so directory() falls back to the application's
    // path.
    static QString dir;
    return dir;
}
} // namespace

QString directory()
{
    return overridden().isEmpty() ? QCoreApplication::applicationDirPath() : overridden();
}

void overrideDirectory(const QString& dir)
{
    overridden() = dir;
}

QString path(const QString& fileName)
{
    const QString dir = directory();
    const QString exact = dir + QLatin1Char('/') + fileName;
    if (QFileInfo::exists(exact))
        return exact;
    // Files copied from other systems may differ in case ("Dit.WAV", "Bravo.bmp").
    const QStringList entries = QDir(dir).entryList(QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir + QLatin1Char('/') + entry;
    }
    // When nothing matches, the exact path is still returned even though no such file exists.
    return exact;
}

} // namespace appdir
