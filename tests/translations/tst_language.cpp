// The languages: which one the program speaks for a choice and a system, what a setting may
// hold, which translators are loaded, and, in each language, that the translated tables still
// give every question one right answer.

#include "codes/deck.h"
#include "codes/flagtable.h"
#include "codes/racesignals.h"
#include "codes/signals.h"
#include "codes/slips.h"
#include "language/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// Takes out the translators that language::install() put in place.
void removeTranslators()
{
    // findChildren finds only the translators whose parent is the application object. Each is
    // taken out of the translation chain and then deleted, so the next row or language starts
    // again with the source texts.
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

} // namespace

// Each slot with a _data twin is run once for every row its twin adds, and QFETCH reads that row's
// columns by name.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void resolve_data();
    void resolve();
    void chosen_data();
    void chosen();
    void translators_data();
    void translators();
    void answersStayDistinct_data();
    void answersStayDistinct();
    void datesFollowTheLanguage_data();
    void datesFollowTheLanguage();
};

// An empty choice leaves the system locale to decide, and only its language part counts: fr_CA
// gives "fr" like fr_FR. A system language that is not offered, such as Italian or the C locale,
// falls back to "en". A choice that is not offered is passed over: "it" on de_DE gives "de".
void TestLanguage::resolve_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("expected");
    QTest::newRow("system French") << ""
                                   << "fr_FR"
                                   << "fr";
    QTest::newRow("system French of Canada") << ""
                                             << "fr_CA"
                                             << "fr";
    QTest::newRow("system Spanish of Mexico") << ""
                                              << "es_MX"
                                              << "es";
    QTest::newRow("system German of Austria") << ""
                                              << "de_AT"
                                              << "de";
    QTest::newRow("system Italian: English") << ""
                                             << "it_IT"
                                             << "en";
    QTest::newRow("system C: English") << ""
                                       << "C"
                                       << "en";
    QTest::newRow("choice over system") << "es"
                                        << "de_DE"
                                        << "es";
    QTest::newRow("English chosen on a French system") << "en"
                                                       << "fr_FR"
                                                       << "en";
    QTest::newRow("unknown choice: system") << "it"
                                            << "de_DE"
                                            << "de";
}

void TestLanguage::resolve()
{
    QFETCH(QString, choice);
    QFETCH(QString, system);
    QFETCH(QString, expected);
    // QLocale parses the system column as a locale name, so "C" gives the C locale.
    QCOMPARE(language::resolve(choice, QLocale(system)), expected);
}

// A value counts only when, once trimmed and lowercased, it is an offered code: " DE " gives "de".
// A locale name, a number or a language that is not offered all give "", the same as no value at
// all.
void TestLanguage::chosen_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QVariant() << "";
    QTest::newRow("empty: the system's") << QVariant(QString()) << "";
    QTest::newRow("French") << QVariant(QStringLiteral("fr")) << "fr";
    QTest::newRow("spaces and capitals") << QVariant(QStringLiteral(" DE ")) << "de";
    QTest::newRow("not offered") << QVariant(QStringLiteral("it")) << "";
    QTest::newRow("a locale name") << QVariant(QStringLiteral("fr_FR")) << "";
    QTest::newRow("a number") << QVariant(3) << "";
}

void TestLanguage::chosen()
{
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pennolo.conf"));
    {
        QSettings written(path, QSettings::IniFormat);
        // In the "none" row nothing is written, so the key is missing instead of empty.
        if (value.isValid())
            written.setValue(QStringLiteral("general/language"), value);
    }
    // A fresh QSettings object reads the file, so the test covers what is on disk and not a cached
    // value.
    QCOMPARE(language::chosen(QSettings(path, QSettings::IniFormat)), expected);
    // As a learner writes it by hand, after the README: a [general] section, any case.
    if (value.isValid()) {
        // WriteOnly truncates the file, so the hand-written section replaces the one that
        // QSettings wrote.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // toString() turns the number row into "3", which must still be refused.
        file.write("[general]\nlanguage=" + value.toString().toUtf8() + "\n");
        file.close();
        // The file was closed on the line above, so QSettings reads the whole hand-written text.
        QCOMPARE(language::chosen(QSettings(path, QSettings::IniFormat)), expected);
    }
}

// The count is the number of translators expected. English and an unknown code get none, so
// "Close" stays as written.
void TestLanguage::translators_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("closeButton"); // the translation of "Close" in the window texts
    QTest::newRow("English: none") << "en" << 0 << "Close";
    QTest::newRow("unknown: none") << "it" << 0 << "Close";
    QTest::newRow("French") << "fr" << 2 << "Fermer";
    QTest::newRow("Spanish") << "es" << 2 << "Cerrar";
    QTest::newRow("German") << "de" << 2 << "Schließen";
}

void TestLanguage::translators()
{
    QFETCH(QString, code);
    QFETCH(int, count);
    QFETCH(QString, closeButton);
    // The program's own and Qt's (whose standard buttons the dialogs use).
    std::vector<std::unique_ptr<QTranslator>> loaded = language::load(code);
    QCOMPARE(int(loaded.size()), count);
    QCOMPARE(language::install(code), count);
    // With no translator installed, QCoreApplication::translate returns the source text, which is
    // why the English and unknown rows expect "Close".
    QCOMPARE(QCoreApplication::translate("HomePage", "Close"), closeButton);
    // Without this, the translators of one row would still answer in the next.
    removeTranslators();
}

// There is one row for each offered code, named by the code, so a new language is checked here
// without a new row.
void TestLanguage::answersStayDistinct_data()
{
    QTest::addColumn<QString>("code");
    for (const QString& code : language::codes())
        QTest::newRow(qPrintable(code)) << code;
}

void TestLanguage::answersStayDistinct()
{
    QFETCH(QString, code);
    // English expects no translator. The expected count also checks that each other code loaded
    // both of its translators.
    QCOMPARE(language::install(code), code == QStringLiteral("en") ? 0 : 2);
    // A question from a meaning has one right answer only while no two flags, and no two
    // signals, share a meaning in the learner's language.
    QSet<QString> flagMeanings, signalMeanings, raceMeanings;
    const bool english = code == QStringLiteral("en");
    // The meanings are collected per kind, so a flag and a signal may share a meaning but two
    // flags, or two signals of one kind, may not.
    for (const deck::Item& item : deck::items()) {
        const QString meaning = deck::meaning(item);
        // Items with no meaning are skipped, so they count towards none of the sizes below.
        if (meaning.isEmpty())
            continue;
        // The set is bound by reference, so the insert below fills that kind's set. Flags are
        // tested first, then race signals, and anything else is a signal.
        QSet<QString>& seen = item.isFlag()   ? flagMeanings
                              : item.isRace() ? raceMeanings
                                              : signalMeanings;
        QVERIFY2(!seen.contains(meaning), qPrintable(meaning));
        seen.insert(meaning);
        // Every meaning is translated, and a signal's text comes without its code.
        const QString source = item.isFlag()   ? tableText(FlagTable[item.flag].meaning).trimmed()
                               : item.isRace() ? tableText(item.race->meaning)
                                               : tableText(twoflag::signalText(*item.signal));
        // In English the shown meaning must equal the mended table text. In any other language it
        // must differ from it, so a text left untranslated fails.
        QVERIFY2((meaning == slips::mended(source)) == english, qPrintable(meaning));
        // The tables' slips of the pen are mended, and translated mended.
        QVERIFY2(!meaning.contains(QLatin1String("assitance")) &&
                     !meaning.contains(QLatin1String("--")),
                 qPrintable(meaning));
        // deck::name(item) followed by ':' would mean the signal's text was shown with its code
        // still in front.
        QVERIFY2(!meaning.startsWith(deck::name(item) + u':'), qPrintable(meaning));
    }
    // The sizes count distinct meanings that are not empty. Any shortfall means a skipped or
    // merged meaning that the check above did not reach.
    QCOMPARE(flagMeanings.size(), 25);
    QCOMPARE(signalMeanings.size(), twoflag::kDistinctSignalCount);
    QCOMPARE(raceMeanings.size(), qsizetype(racing::kRaceSignals.size()));
    // The installed translators, and the default locale that install() set, are taken away before
    // the next language's row.
    removeTranslators();
}

// The language decides the order, separators and clock. A system that speaks the same language
// keeps its own country's conventions: en_GB writes 14/01/2027 where en_US style gives 1/14/2027.
void TestLanguage::datesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("day");    // 14 January 2027
    QTest::addColumn<QString>("moment"); // and 09:05 on it
    // The language's own conventions, the year in full, whatever the system's locale.
    QTest::newRow("French on an American system") << "fr"
                                                  << "en_US"
                                                  << "14/01/2027"
                                                  << "14/01/2027 09:05";
    QTest::newRow("German on an American system") << "de"
                                                  << "en_US"
                                                  << "14.01.2027"
                                                  << "14.01.2027 09:05";
    QTest::newRow("Spanish on a French system") << "es"
                                                << "fr_FR"
                                                << "14/1/2027"
                                                << "14/1/2027 9:05";
    QTest::newRow("English on a German system") << "en"
                                                << "de_DE"
                                                << "1/14/2027"
                                                << "1/14/2027 9:05 AM";
    // A system speaking the language keeps its country's conventions.
    QTest::newRow("English on a British system") << "en"
                                                 << "en_GB"
                                                 << "14/01/2027"
                                                 << "14/01/2027 09:05";
    QTest::newRow("German on an Austrian system") << "de"
                                                  << "de_AT"
                                                  << "14.01.2027"
                                                  << "14.01.2027 09:05";
}

void TestLanguage::datesFollowTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, system);
    QFETCH(QString, day);
    QFETCH(QString, moment);
    // A default-built QLocale is a copy of the current default, kept so it can be put back after
    // each step.
    const QLocale previous;
    // language::date is read after the default is set, so these rows show that it follows the
    // default locale built from the code and the system.
    QLocale::setDefault(language::locale(code, QLocale(system)));
    const QDate date(2027, 1, 14);
    QCOMPARE(language::date(date), day);
    QCOMPARE(language::date(QDateTime(date, QTime(9, 5))), moment);
    // The date fields read back what they write.
    QCOMPARE(QLocale().toDate(day, language::dateFormat()), date);
    QLocale::setDefault(previous);

    // Installing a language makes its locale the default one.
    language::install(code);
    // Only the language is compared, because the country can come from the system.
    QCOMPARE(QLocale().language(), QLocale(code).language());
    removeTranslators();
    // Put back a second time, because install() moved the default again.
    QLocale::setDefault(previous);
}

// QTEST_GUILESS_MAIN builds a QCoreApplication, which becomes the parent that removeTranslators
// searches.
QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
