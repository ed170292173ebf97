#pragma once
// The Morse settings of the program and where they are kept: the "morse/" keys of the
// application's settings file. Start-up reads them for the main window's sounder; the settings
// dialog changes and saves them. Values out of range are brought to the nearest valid one with a
// warning; a value that cannot be read leaves the default.

#include <QString>

class QSettings;

struct MorseSettings
{
    static constexpr int kMinWpm = 4;
    static constexpr int kMaxWpm = 40;
    static constexpr int kMinToneHz = 400;
    static constexpr int kMaxToneHz = 1000;
    static constexpr int kMaxVolume = 100;

    bool recorded = true;  // play the wave files beside the program, at their own timing
    int wpm = 20;          // character speed of synthesised Morse
    int effectiveWpm = 20; // overall speed, up to the character speed
    int toneHz = 700;
    int volume = kMaxVolume; // percent

    bool operator==(const MorseSettings&) const = default;

    /** The same settings with every value brought into its range (no warning). */
    MorseSettings clamped() const;

    /** Reads the settings from `settings`, warning on stderr about each value it corrects. */
    static MorseSettings load(QSettings& settings);
    /** Reads the settings from the application's settings file. */
    static MorseSettings load();
    /** Writes the settings to `settings`. */
    void save(QSettings& settings) const;
    /** Writes the settings to the application's settings file. */
    void save() const;
};
