#pragma once
// Reading one value of the application's settings file: an absent value gives the default, one
// that cannot be read gives the default with a warning, and a number out of range is brought to
// the nearest end of its range with a warning. The warnings quote what was found, cut to a
// readable length. Used by the Morse and the practice settings.

#include <QString>

class QSettings;

namespace settingvalues {

/** An integer in [low, high] from `key`, or `fallback` when it is absent or unreadable. */
int readInt(QSettings& settings, const QString& key, int fallback, int low, int high);

/** true or false (also 1 or 0) from `key`, or `fallback` when it is absent or unreadable. */
bool readBool(QSettings& settings, const QString& key, bool fallback);

} // namespace settingvalues
