#pragma once
// The practice settings and where they are kept: the "practice/" keys of the application's
// settings file. The practice window reads them as a session is planned. A value out of range
// is brought to the nearest valid one with a warning; one that cannot be read leaves the
// default.

class QSettings;

struct PracticeSettings
{
    static constexpr int kMinQuestions = 1;
    static constexpr int kMaxQuestions = 1000;
    static constexpr int kMaxNewPerDay = 1000;

    int questions = 20; // the most questions a session asks
    int newPerDay = 10; // the most cards first asked in a day

    bool operator==(const PracticeSettings&) const = default;

    /** Reads the settings from `settings`, warning on stderr about each value it corrects. */
    static PracticeSettings load(QSettings& settings);
    /** Reads the settings from the application's settings file. */
    static PracticeSettings load();
};
