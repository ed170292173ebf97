#include "settings/practicesettings.h"

#include "codes/settingvalues.h"

#include <QSettings>

PracticeSettings PracticeSettings::load(QSettings& settings)
{
    const PracticeSettings defaults;
    PracticeSettings s;
    s.questions = settingvalues::readInt(settings, QStringLiteral("practice/questions"),
                                         defaults.questions, kMinQuestions, kMaxQuestions);
    s.newPerDay = settingvalues::readInt(settings, QStringLiteral("practice/newPerDay"),
                                         defaults.newPerDay, 0, kMaxNewPerDay);
    return s;
}

PracticeSettings PracticeSettings::load()
{
    QSettings settings;
    return load(settings);
}
