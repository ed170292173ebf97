#pragma once
// What the learner chose for practice and where it is kept: the "practice/" keys of the
// application's settings file (the courses, the exam date, questions per session, new cards per
// day and the desired retention). Values out of range are brought to the nearest valid one with
// a warning; an unknown course is ignored with a warning, and no known course means every card.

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

    QStringList courses{QString::fromLatin1(courses::kAll.data(), courses::kAll.size())};
    std::optional<QDate> examDate; // none by default
    int questions = 20;
    int newPerDay = 10;
    double retention = 0.90;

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
