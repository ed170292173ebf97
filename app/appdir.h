#pragma once
// The program reads its flag bitmaps and wave files from its own directory, looked up afresh
// each time a path is built.

#include <QString>

namespace appdir {

/** The directory that holds the program file, without a trailing separator. */
QString directory();

/** The full path of a data file in the program's directory. */
QString path(const QString& fileName);

} // namespace appdir
