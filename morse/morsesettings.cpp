#include "morse/morsesettings.h"

#include <QSettings>

#include <algorithm>

namespace {

const QString kRecorded = QStringLiteral("morse/recorded");
const QString kWpm = QStringLiteral("morse/wpm");
const QString kEffectiveWpm = QStringLiteral("morse/effectiveWpm");
const QString kToneHz = QStringLiteral("morse/toneHz");
const QString kVolume = QStringLiteral("morse/volume");

void unreadable(const QString& key, const QVariant& value)
{
    qWarning("pennolo: the setting %s = \"%s\" cannot be read; the default is used",
             qUtf8Printable(key), qUtf8Printable(value.toString()));
}

// An integer from `settings` in [low, high]: the default when it is absent or unreadable, the
// nearest end of the range (with a warning) when it lies outside.
int readInt(QSettings& settings, const QString& key, int fallback, int low, int high)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return fallback;
    bool ok = false;
    const qlonglong n = value.toString().trimmed().toLongLong(&ok);
    if (!ok) {
        unreadable(key, value);
        return fallback;
    }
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
    const QString text = value.toString().trimmed().toLower();
    if (text == u"true" || text == u"1")
        return true;
    if (text == u"false" || text == u"0")
        return false;
    unreadable(key, value);
    return fallback;
}

} // namespace

MorseSettings MorseSettings::clamped() const
{
    MorseSettings s = *this;
    s.wpm = std::clamp(wpm, kMinWpm, kMaxWpm);
    s.effectiveWpm = std::clamp(effectiveWpm, kMinWpm, s.wpm);
    s.toneHz = std::clamp(toneHz, kMinToneHz, kMaxToneHz);
    s.volume = std::clamp(volume, 0, kMaxVolume);
    return s;
}

MorseSettings MorseSettings::load(QSettings& settings)
{
    const MorseSettings defaults;
    MorseSettings s;
    s.recorded = readBool(settings, kRecorded, defaults.recorded);
    s.wpm = readInt(settings, kWpm, defaults.wpm, kMinWpm, kMaxWpm);
    s.effectiveWpm =
        readInt(settings, kEffectiveWpm, std::min(defaults.effectiveWpm, s.wpm), kMinWpm, s.wpm);
    s.toneHz = readInt(settings, kToneHz, defaults.toneHz, kMinToneHz, kMaxToneHz);
    s.volume = readInt(settings, kVolume, defaults.volume, 0, kMaxVolume);
    return s;
}

MorseSettings MorseSettings::load()
{
    QSettings settings;
    return load(settings);
}

void MorseSettings::save(QSettings& settings) const
{
    const MorseSettings s = clamped();
    settings.setValue(kRecorded, s.recorded);
    settings.setValue(kWpm, s.wpm);
    settings.setValue(kEffectiveWpm, s.effectiveWpm);
    settings.setValue(kToneHz, s.toneHz);
    settings.setValue(kVolume, s.volume);
}

void MorseSettings::save() const
{
    QSettings settings;
    save(settings);
    settings.sync();
}
