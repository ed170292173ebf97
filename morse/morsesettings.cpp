/*
 * Reads and writes the Morse settings under the "morse/" keys, using helpers that take a default
 * and a range for each value. load reads the speed before the effective speed, because the
 * effective speed's upper bound is the speed just read. save writes a clamped copy, whose ranges
 * match the ones load reads with. The overloads without an argument use the application's default
 * QSettings, and save then syncs it.
 */
#include "morse/morsesettings.h"

#include "codes/settingvalues.h"

#include <QSettings>

#include <algorithm>

namespace {

using settingvalues::readBool;
using settingvalues::readInt;

const QString kRecorded = QStringLiteral("morse/recorded");
const QString kWpm = QStringLiteral("morse/wpm");
const QString kEffectiveWpm = QStringLiteral("morse/effectiveWpm");
const QString kToneHz = QStringLiteral("morse/toneHz");
const QString kVolume = QStringLiteral("morse/volume");

} // namespace

MorseSettings MorseSettings::clamped() const
{
    MorseSettings s = *this;
    s.wpm = std::clamp(wpm, kMinWpm, kMaxWpm);
    // Bounded by the already clamped speed: wpm 50 with effectiveWpm 45 becomes 40 and 40.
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
    // The default is lowered to the speed read, so it lies inside [kMinWpm, s.wpm]; with wpm 10
    // stored and no effective speed, this gives 10.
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
