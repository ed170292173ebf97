/*
 * Builds data file paths beside the program file, asking Qt for its directory on every call.
 */
#include "app/appdir.h"

#include <QCoreApplication>

namespace appdir {

QString directory()
{
    return QCoreApplication::applicationDirPath();
}

QString path(const QString& fileName)
{
    return directory() + QLatin1Char('/') + fileName;
}

} // namespace appdir
