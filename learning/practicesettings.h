#pragma once
// What the learner chose for practice and where it is kept: the "practice/" keys of the
// application's settings file (the courses, the exam date, questions per session, new cards per
// day, the desired retention, grading by time and flags drawn as they are really seen). Values
// out of range are brought to the nearest valid one with a warning; an unknown course is ignored
// with a warning, and no known course means every card.

#include "codes/courses.h"

#include <QDate>
#include <QStringList>

#include <optional>

class QSettings;

struct PracticeSettings
{
    static constexpr int kMinQuestions = 1;
    static constexpr int kMaxQuestions = 1000;
    static constexpr int kMinNewPerDay = 0;
    static constexpr int kMaxNewPerDay = 1000;
    static constexpr double kMinRetention = 0.70;
    static constexpr double kMaxRetention = 0.97;
    static constexpr double kMinSlowSeconds = 1;
    static constexpr double kMaxSlowSeconds = 60;

    /** How long a right answer may take, in seconds, before it counts as slow. */
    struct SlowSeconds
    {
        double pictures = 3; // a flag from its name or its name from the flag
        double meanings = 6; // a flag from its meaning or its meaning from the flag
        double morse = 3;    // a flag from its Morse, counted from the end of the sound
        double hoists = 4;   // a two-flag signal from its hoist or its hoist from the signal
        double keys = 2;     // one key typed; two keys take a second more
        bool operator==(const SlowSeconds&) const = default;
    };

    QStringList courses{QString::fromLatin1(courses::kAll.data(), courses::kAll.size())};
    std::optional<QDate> examDate; // none by default
    int questions = 20;
    int newPerDay = 10;
    double retention = 0.90;
    bool gradeBySpeed = true;    // a right but slow answer counts as Hard
    bool seenConditions = false; // a flag asked about is drawn as it is really seen
    SlowSeconds slow;

    bool operator==(const PracticeSettings&) const = default;

    /** The chosen courses that exist, in table order; every card's course when none does. */
    QList<const courses::CourseRow*> chosen() const;
    /** The same settings with every value in its range and only known courses (no warning). */
    PracticeSettings clamped() const;

    /** Reads the settings from `settings`, warning on stderr about each value it corrects. */
    static PracticeSettings load(QSettings& settings);
    /** Reads the settings from the application's settings file. */
    static PracticeSettings load();
    /** Writes the settings to `settings`. */
    void save(QSettings& settings) const;
    /** Writes the settings to the application's settings file. */
    void save() const;
};
