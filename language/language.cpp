#include "language/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>

namespace language {

QStringList codes()
{
    QStringList list;
    for (const LanguageRow& row : kLanguages)
        list << QString::fromLatin1(row.code.data(), qsizetype(row.code.size()));
    return list;
}

QString autonym(const QString& code)
{
    for (const LanguageRow& row : kLanguages)
        if (code == QLatin1String(row.code.data(), qsizetype(row.code.size())))
            return QString::fromUtf16(row.autonym.data(), qsizetype(row.autonym.size()));
    return code;
}

namespace {

// The file's [General] section, which a person may write as [general], is Qt's root group: the
// choice lives there. Qt keeps a group named "general" in [%General] instead, which it reads back
// as "General": earlier versions saved the choice there, and it is still read.
const QString kKey = QStringLiteral("language");
const QStringList kEarlierKeys = {QStringLiteral("General/language"),
                                  QStringLiteral("general/language")};

} // namespace

QString chosen(const QSettings& settings)
{
    QVariant value = settings.value(kKey);
    for (qsizetype i = 0; !value.isValid() && i < kEarlierKeys.size(); ++i)
        value = settings.value(kEarlierKeys[i]);
    const QString code = value.toString().trimmed().toLower();
    return codes().contains(code) ? code : QString();
}

void choose(QSettings& settings, const QString& code)
{
    settings.setValue(kKey, code);
    for (const QString& key : kEarlierKeys)
        settings.remove(key);
}

QString resolve(const QString& choice, const QLocale& system)
{
    const QStringList offered = codes();
    if (offered.contains(choice))
        return choice;
    // The UI languages follow LANGUAGE, LC_ALL, LC_MESSAGES and LANG, most wanted first.
    for (const QString& name : system.uiLanguages()) {
        const QString code = QLocale(name).name().section(u'_', 0, 0);
        if (offered.contains(code))
            return code;
    }
    return QStringLiteral("en");
}

std::vector<std::unique_ptr<QTranslator>> load(const QString& code)
{
    std::vector<std::unique_ptr<QTranslator>> translators;
    if (code == QStringLiteral("en") || !codes().contains(code))
        return translators;
    auto own = std::make_unique<QTranslator>();
    if (own->load(QStringLiteral(":/i18n/pennolo_%1.qm").arg(code)))
        translators.push_back(std::move(own));
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_%1").arg(code),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        translators.push_back(std::move(qt));
    return translators;
}

namespace {

QString& installedCode()
{
    static QString code = QStringLiteral("en");
    return code;
}

} // namespace

int install(const QString& code)
{
    int installed = 0;
    for (std::unique_ptr<QTranslator>& translator : load(code)) {
        QTranslator* t = translator.release();
        t->setParent(QCoreApplication::instance());
        if (QCoreApplication::installTranslator(t))
            ++installed;
    }
    // English needs no translator; another language only counts once its translators are in.
    if (installed > 0 || code == QStringLiteral("en")) {
        installedCode() = code;
        QLocale::setDefault(locale(code));
    }
    return installed;
}

QLocale locale(const QString& code, const QLocale& system)
{
    const QLocale own(code);
    return system.language() == own.language() ? system : own;
}

namespace {

// A short format with a two-digit year ("M/d/yy") given the year in full.
QString fullYear(QString format)
{
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
    return format.replace(shortYear, QStringLiteral("yyyy"));
}

} // namespace

QString dateFormat()
{
    return fullYear(QLocale().dateFormat(QLocale::ShortFormat));
}

QString date(const QDate& day)
{
    return QLocale().toString(day, dateFormat());
}

QString date(const QDateTime& moment)
{
    const QLocale locale;
    return locale.toString(moment.toLocalTime(),
                           fullYear(locale.dateTimeFormat(QLocale::ShortFormat)));
}

QString current()
{
    return installedCode();
}

} // namespace language
