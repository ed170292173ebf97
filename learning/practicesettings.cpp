#include "learning/practicesettings.h"

#include "codes/quoting.h"
#include "codes/settingvalues.h"

#include <QSettings>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QString kCourses = QStringLiteral("practice/courses");
const QString kExamDate = QStringLiteral("practice/examDate");
const QString kQuestions = QStringLiteral("practice/questions");
const QString kNewPerDay = QStringLiteral("practice/newPerDay");
const QString kRetention = QStringLiteral("practice/retention");
const QString kGradeBySpeed = QStringLiteral("practice/gradeBySpeed");
const QString kSeenConditions = QStringLiteral("practice/seenConditions");

// Each limit of a slow answer with its key, in the settings' order.
struct SlowKey
{
    const char* key;
    double PracticeSettings::SlowSeconds::*seconds;
};
constexpr SlowKey kSlowKeys[] = {
    {"practice/slowPictures", &PracticeSettings::SlowSeconds::pictures},
    {"practice/slowMeanings", &PracticeSettings::SlowSeconds::meanings},
    {"practice/slowMorse", &PracticeSettings::SlowSeconds::morse},
    {"practice/slowHoists", &PracticeSettings::SlowSeconds::hoists},
    {"practice/slowKeys", &PracticeSettings::SlowSeconds::keys},
};

void unreadable(const QString& key, const QVariant& value)
{
    qWarning("pennolo: the setting %s = \"%s\" cannot be read; the default is used",
             qUtf8Printable(key), qUtf8Printable(quoting::readable(value.toString())));
}

template <typename T> T inRange(const QString& key, T value, T low, T high)
{
    const T clamped = std::clamp(value, low, high);
    if (clamped != value)
        qWarning("pennolo: the setting %s = %s is out of range (%s to %s); %s is used",
                 qUtf8Printable(key), qUtf8Printable(QString::number(value)),
                 qUtf8Printable(QString::number(low)), qUtf8Printable(QString::number(high)),
                 qUtf8Printable(QString::number(clamped)));
    return clamped;
}

double readDouble(QSettings& settings, const QString& key, double fallback, double low, double high)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return fallback;
    bool ok = false;
    const double x = value.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(x)) {
        unreadable(key, value);
        return fallback;
    }
    return inRange(key, x, low, high);
}

// The settings are read at every window's opening: the courses that are none are told once, in
// one short line, until the setting says something else.
void warnUnknownCourses(const QStringList& ids)
{
    QStringList unknown;
    for (const QString& id : ids)
        if (!courses::find(id))
            unknown.append(id);
    if (unknown.isEmpty())
        return;
    static std::optional<size_t> told;
    const size_t said = qHash(ids);
    if (told == said)
        return;
    told = said;
    const QString names = quoting::readable(unknown.join(QStringLiteral(", ")));
    if (unknown.size() == 1)
        qWarning("pennolo: the setting %s names no course \"%s\"; it is ignored",
                 qUtf8Printable(kCourses), qUtf8Printable(names));
    else
        qWarning("pennolo: the setting %s names %lld ids that are no course, \"%s\"; they are "
                 "ignored",
                 qUtf8Printable(kCourses), static_cast<long long>(unknown.size()),
                 qUtf8Printable(names));
}

} // namespace

QList<const courses::CourseRow*> PracticeSettings::chosen() const
{
    QList<const courses::CourseRow*> list = courses::known(courses);
    if (list.isEmpty())
        list.append(courses::find(courses::id(courses::kCourses.front())));
    return list;
}

PracticeSettings PracticeSettings::clamped() const
{
    PracticeSettings s = *this;
    s.courses.clear();
    for (const courses::CourseRow* course : chosen())
        s.courses.append(courses::id(*course));
    s.questions = std::clamp(questions, kMinQuestions, kMaxQuestions);
    s.newPerDay = std::clamp(newPerDay, kMinNewPerDay, kMaxNewPerDay);
    s.retention = std::clamp(retention, kMinRetention, kMaxRetention);
    for (const SlowKey& k : kSlowKeys)
        s.slow.*k.seconds = std::clamp(slow.*k.seconds, kMinSlowSeconds, kMaxSlowSeconds);
    if (examDate && !examDate->isValid())
        s.examDate.reset();
    return s;
}

PracticeSettings PracticeSettings::load(QSettings& settings)
{
    PracticeSettings s;
    if (settings.contains(kCourses)) {
        // One id is written as a plain string, several as a list: toStringList() reads both.
        QStringList ids;
        for (const QString& id : settings.value(kCourses).toStringList())
            if (!id.trimmed().isEmpty())
                ids.append(id.trimmed());
        warnUnknownCourses(ids);
        s.courses.clear();
        for (const courses::CourseRow* course : courses::known(ids))
            s.courses.append(courses::id(*course));
        if (s.courses.isEmpty())
            s.courses = PracticeSettings().courses;
    }
    const QString date = settings.value(kExamDate).toString().trimmed();
    if (!date.isEmpty()) {
        const QDate parsed = QDate::fromString(date, Qt::ISODate);
        if (parsed.isValid())
            s.examDate = parsed;
        else
            unreadable(kExamDate, date);
    }
    s.questions =
        settingvalues::readInt(settings, kQuestions, s.questions, kMinQuestions, kMaxQuestions);
    s.newPerDay =
        settingvalues::readInt(settings, kNewPerDay, s.newPerDay, kMinNewPerDay, kMaxNewPerDay);
    s.retention = readDouble(settings, kRetention, s.retention, kMinRetention, kMaxRetention);
    s.gradeBySpeed = settingvalues::readBool(settings, kGradeBySpeed, s.gradeBySpeed);
    s.seenConditions = settingvalues::readBool(settings, kSeenConditions, s.seenConditions);
    for (const SlowKey& k : kSlowKeys)
        s.slow.*k.seconds = readDouble(settings, QString::fromLatin1(k.key), s.slow.*k.seconds,
                                       kMinSlowSeconds, kMaxSlowSeconds);
    return s;
}

PracticeSettings PracticeSettings::load()
{
    QSettings settings;
    return load(settings);
}

void PracticeSettings::save(QSettings& settings) const
{
    const PracticeSettings s = clamped();
    settings.setValue(kCourses, s.courses);
    settings.setValue(kExamDate, s.examDate ? s.examDate->toString(Qt::ISODate) : QString());
    settings.setValue(kQuestions, s.questions);
    settings.setValue(kNewPerDay, s.newPerDay);
    settings.setValue(kRetention, s.retention);
    settings.setValue(kGradeBySpeed, s.gradeBySpeed);
    settings.setValue(kSeenConditions, s.seenConditions);
    for (const SlowKey& k : kSlowKeys)
        settings.setValue(QString::fromLatin1(k.key), s.slow.*k.seconds);
}

void PracticeSettings::save() const
{
    QSettings settings;
    save(settings);
    settings.sync();
}
