/*
 * Reads one integer or boolean setting as trimmed text. An absent key quietly gives the caller's
 * fallback. Text that cannot be parsed gives the fallback and a qWarning, and an integer outside
 * its range is clamped with a warning.
 */
#include "codes/settingvalues.h"

#include "codes/quoting.h"

#include <QSettings>

#include <algorithm>

namespace settingvalues {

namespace {

void unreadable(const QString& key, const QVariant& value)
{
    qWarning("pennolo: the setting %s = \"%s\" cannot be read; the default is used",
             qUtf8Printable(key), qUtf8Printable(quoting::readable(value.toString())));
}

} // namespace

int readInt(QSettings& settings, const QString& key, int fallback, int low, int high)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return fallback;
    bool ok = false;
    // Parsing as a 64-bit value lets a number beyond int, such as "99999999999", be clamped and
    // reported rather than rejected; text beyond 64 bits fails and gives the fallback.
    const qlonglong n = value.toString().trimmed().toLongLong(&ok);
    if (!ok) {
        unreadable(key, value);
        return fallback;
    }
    // std::clamp needs low <= high; with low 5 and high 40, "99" gives 40 and a warning, while "7"
    // passes silently.
    const qlonglong clamped = std::clamp<qlonglong>(n, low, high);
    if (clamped != n)
        qWarning("pennolo: the setting %s = %lld is out of range (%d to %d); %lld is used",
                 qUtf8Printable(key), n, low, high, clamped);
    return int(clamped);
}

bool readBool(QSettings& settings, const QString& key, bool fallback)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return fallback;
    // Case and surrounding spaces are ignored, so " TRUE " reads as true.
    const QString text = value.toString().trimmed().toLower();
    if (text == u"true" || text == u"1")
        return true;
    if (text == u"false" || text == u"0")
        return false;
    unreadable(key, value);
    return fallback;
}

} // namespace settingvalues
