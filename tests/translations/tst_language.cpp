// The languages: which one the program speaks for a choice and a system, what a setting may
// hold, which translators are loaded, and, in each language, that the translated tables still
// give every question one right answer.

#include "codes/deck.h"
#include "codes/flagtable.h"
#include "codes/signals.h"
#include "language/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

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
};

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
    QCOMPARE(language::resolve(choice, QLocale(system)), expected);
}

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
        if (value.isValid())
            written.setValue(QStringLiteral("general/language"), value);
    }
    QCOMPARE(language::chosen(QSettings(path, QSettings::IniFormat)), expected);
    // As a learner writes it by hand, after the README: a [general] section, any case.
    if (value.isValid()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[general]\nlanguage=" + value.toString().toUtf8() + "\n");
        file.close();
        QCOMPARE(language::chosen(QSettings(path, QSettings::IniFormat)), expected);
    }
}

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
    QCOMPARE(QCoreApplication::translate("HomePage", "Close"), closeButton);
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

void TestLanguage::answersStayDistinct_data()
{
    QTest::addColumn<QString>("code");
    for (const QString& code : language::codes())
        QTest::newRow(qPrintable(code)) << code;
}

void TestLanguage::answersStayDistinct()
{
    QFETCH(QString, code);
    QCOMPARE(language::install(code), code == QStringLiteral("en") ? 0 : 2);
    // A question from a meaning has one right answer only while no two flags, and no two
    // signals, share a meaning in the learner's language.
    QSet<QString> flagMeanings, signalMeanings;
    const bool english = code == QStringLiteral("en");
    for (const deck::Item& item : deck::items()) {
        const QString meaning = deck::meaning(item);
        if (meaning.isEmpty())
            continue;
        QSet<QString>& seen = item.isFlag() ? flagMeanings : signalMeanings;
        QVERIFY2(!seen.contains(meaning), qPrintable(meaning));
        seen.insert(meaning);
        // Every meaning is translated, and a signal's text comes without its code.
        const QString source = item.isFlag() ? tableText(FlagTable[item.flag].meaning).trimmed()
                                             : tableText(twoflag::signalText(*item.signal));
        QVERIFY2((meaning == source) == english, qPrintable(meaning));
        QVERIFY2(!meaning.startsWith(deck::name(item) + u':'), qPrintable(meaning));
    }
    QCOMPARE(flagMeanings.size(), 25);
    QCOMPARE(signalMeanings.size(), twoflag::kDistinctSignalCount);
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
