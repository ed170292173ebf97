#pragma once
// The program reads its flag bitmaps and wave files from its own directory, looked up afresh
// each time a path is built.

#include <QString>

namespace appdir {

/** The directory that holds the program file, without a trailing separator. */
QString directory();

/** Makes directory() answer `dir` instead (tests and tools); an empty text undoes it. */
void overrideDirectory(const QString& dir);

/** The full path of a data file in the program's directory; the name matches regardless of
 *  case when no file has it exactly. */
QString path(const QString& fileName);

} // namespace appdir
