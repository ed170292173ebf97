// What the flags and signals mean, in every language: a key word of each meaning, written out by
// hand from the Code, is found in the meaning the program gives that flag or that code, and in no
// other. A code or a flag given another's meaning, in the tables or in a translation, fails here.

#include "codes/catalogue.h"
#include "codes/flagtable.h"
#include "codes/signals.h"
#include "language/language.h"

#include <QCoreApplication>
#include <QMap>
#include <QSet>
#include <QTest>
#include <QTranslator>

namespace {

// The languages of the key word columns, in their order.
const QStringList kLanguages = {"en", "fr", "es", "de"};

// What the program shows in one language: each flag's meaning, and the shown text and meaning of
// each signal row, by its code.
struct Shown
{
    // QMap keeps its keys in order, so the list of holders in a failure message comes out sorted
    // by flag key.
    QMap<QChar, QString> flagMeanings; // by the flag's key
    // These are multimaps because one code can stand on more than one row, and every row is kept.
    QMultiMap<QString, QString> signalTexts;
    QMultiMap<QString, QString> signalMeanings;
};

// The first column holds the keys. The other four follow kLanguages in order, and keyWords reads
// them back in that same order.
void addKeyWordColumns()
{
    QTest::addColumn<QString>("keys"); // the flags' keys, or a signal's code
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("fr");
    QTest::addColumn<QString>("es");
    QTest::addColumn<QString>("de");
}

// The current row's key words, in the order of kLanguages.
QStringList keyWords()
{
    // QFETCH works in this helper because it reads the row of the test function that is running.
    // Each name must match a column added in addKeyWordColumns.
    QFETCH(QString, en);
    QFETCH(QString, fr);
    QFETCH(QString, es);
    QFETCH(QString, de);
    return {en, fr, es, de};
}

} // namespace

// initTestCase takes one snapshot of what each language shows, and every data row then checks its
// key words against that snapshot without installing anything.
class TestMeanings : public QObject
{
    Q_OBJECT

private:
    // Filled once, before any test, and only read afterwards. operator[] in initTestCase creates
    // each language's entry.
    QMap<QString, Shown> m_shown; // by language

private slots:
    void initTestCase();
    void flagMeanings_data();
    void flagMeanings();
    void signalMeanings_data();
    void signalMeanings();
    void translationsKeepTheCode();
};

// QtTest runs initTestCase before any test slot, so m_shown is complete when the first row runs.
void TestMeanings::initTestCase()
{
    // A new language needs its column of key words.
    QCOMPARE(language::codes(), kLanguages);
    // The languages are handled one at a time: install, read every text, then remove, so a
    // snapshot holds one language only.
    for (const QString& code : kLanguages) {
        // English expects no translators and every other language two, as in tst_language.
        QCOMPARE(language::install(code), code == QStringLiteral("en") ? 0 : 2);
        Shown& shown = m_shown[code];
        // Each flag is stored under its key character from kFlagKeys, which is the same character
        // the keys column uses.
        for (FlagIndex flag = 0; flag < kFlagCount; ++flag)
            shown.flagMeanings.insert(QLatin1Char(kFlagKeys[std::size_t(flag)]), flagMeaning(flag));
        // A row whose hoist is None has no code to file it under, so it is left out of both maps.
        for (const twoflag::SignalRow& row : twoflag::kCatalogue) {
            if (row.hoist == twoflag::Hoist::None)
                continue;
            // The same code text keys both the shown text and the meaning, so
            // translationsKeepTheCode can compare a text with its own key.
            const QString signal = tableText(twoflag::hoistCode(row));
            shown.signalTexts.insert(signal, twoflag::shownText(row.text));
            shown.signalMeanings.insert(signal, twoflag::signalMeaning(row));
        }
        // Removed before the next install. Otherwise a text that the new language lacks could be
        // answered by the previous language's translator still in the chain.
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
}

// Each row gives the flag keys that must hold the key word and nothing else. The match is
// case-insensitive and on a substring.
void TestMeanings::flagMeanings_data()
{
    addKeyWordColumns();
    // clang-format off
    QTest::newRow("A diver")             << "a" << "diver"             << "plongeur"          << "buzo"           << "Taucher";
    QTest::newRow("B dangerous goods")   << "b" << "dangerous goods"   << "marchandises dangereuses" << "mercancías peligrosas" << "gefährliche Güter";
    QTest::newRow("C yes")               << "c" << "affirmative"       << "affirmatif"        << "afirmativo"     << "bejahend";
    QTest::newRow("D difficulty")        << "d" << "difficulty"        << "difficulté"        << "dificultad"     << "manövrierbehindert";
    QTest::newRow("E starboard")         << "e" << "starboard"         << "tribord"           << "estribor"       << "Steuerbord";
    QTest::newRow("F disabled")          << "f" << "disabled"          << "désemparé"         << "averiado"       << "manövrierunfähig";
    QTest::newRow("G pilot wanted")      << "g" << "require a pilot"   << "besoin d'un pilote" << "Necesito práctico" << "brauche einen Lotsen";
    QTest::newRow("H pilot on board")    << "h" << "pilot on board"    << "pilote à bord"     << "práctico a bordo" << "Lotsen an Bord";
    QTest::newRow("I port")              << "i" << "to port"           << "bâbord"            << "babor"          << "Backbord";
    QTest::newRow("J on fire")           << "j" << "on fire"           << "le feu"            << "fuego"          << "Feuer";
    QTest::newRow("K communicate")       << "k" << "wish to communicate" << "désire communiquer" << "Deseo comunicar" << "möchte mit Ihnen";
    QTest::newRow("L stop your vessel")  << "l" << "stop your vessel"  << "stopper votre navire" << "parar su buque" << "Fahrzeug sofort stoppen";
    QTest::newRow("M no way")            << "m" << "making no way"     << "pas d'erre"        << "sin arrancada"  << "keine Fahrt";
    // A substring is enough: "négati" is found in "négatif" and in "négative" alike.
    QTest::newRow("N no")                << "n" << "negative"          << "négati"            << "negativo"       << "verneinend";
    QTest::newRow("O man overboard")     << "o" << "Man overboard"     << "homme à la mer"    << "Hombre al agua" << "über Bord";
    QTest::newRow("P about to leave")    << "p" << "about to leave"    << "appareiller"       << "zarpar"         << "läuft gleich aus";
    QTest::newRow("Q free pratique")     << "q" << "free pratique"     << "libre pratique"    << "libre plática"  << "freien Verkehr";
    QTest::newRow("R no meaning")        << "r" << "single-letter"     << "lettre isolée"     << "letra sola"     << "Einzelbuchstabe";
    QTest::newRow("S astern")            << "s" << "astern"            << "marche arrière"    << "dando atrás"    << "rückwärts";
    QTest::newRow("T pair trawling")     << "t" << "pair trawling"     << "chalute en bœuf"   << "arrastre en pareja" << "Gespannschleppnetz";
    QTest::newRow("U into danger")       << "u" << "running into danger" << "vers un danger"  << "hacia un peligro" << "in Gefahr";
    QTest::newRow("W medical")           << "w" << "medical"           << "médicale"          << "médica"         << "ärztliche";
    QTest::newRow("X intentions")        << "x" << "intentions"        << "intentions"        << "intenciones"    << "Absichten";
    QTest::newRow("Y dragging anchor")   << "y" << "dragging my anchor" << "chasse sur mon ancre" << "garreando"  << "Anker hält nicht";
    QTest::newRow("Z tug")               << "z" << "tug"               << "remorqueur"        << "remolcador"     << "Schlepper";
    // All ten numeral pennants must share this word, and no letter flag may hold it.
    QTest::newRow("numeral pennants")    << "0123456789" << "no special meaning" << "aucune signification particulière" << "sin significado especial" << "keine besondere Bedeutung";
    // "#" is the key that this test uses for the answering pennant.
    QTest::newRow("answering pennant")   << "#" << "decimal point"     << "virgule décimale"  << "coma decimal"   << "Dezimalzeichen";
    // clang-format on
}

// For each language this collects every flag whose meaning contains the word and compares that set
// with the row's keys. For the row "A diver" in English, only 'a' may hold "diver". If 'a' and 'd'
// both did, named reads "ad".
void TestMeanings::flagMeanings()
{
    QFETCH(QString, keys);
    // The set is built from the characters of the keys string, so "0123456789" expects ten
    // holders.
    const QSet<QChar> expected(keys.begin(), keys.end());
    const QStringList words = keyWords();
    // i indexes kLanguages and words together, which only works while both follow the same column
    // order.
    for (qsizetype i = 0; i < kLanguages.size(); ++i) {
        const QString& code = kLanguages[i];
        const QString& word = words[i];
        QSet<QChar> holders;
        QString named;
        const QMap<QChar, QString>& meanings = m_shown[code].flagMeanings;
        for (auto it = meanings.begin(); it != meanings.end(); ++it) {
            if (it.value().contains(word, Qt::CaseInsensitive)) {
                holders.insert(it.key());
                named += it.key();
            }
        }
        // The message lists, in key order, every flag that held the word, which shows both a
        // missing holder and an extra one.
        QVERIFY2(
            holders == expected,
            qPrintable(
                QStringLiteral("%1: \"%2\" is in the meanings of \"%3\"").arg(code, word, named)));
    }
}

// Each row names one code. Its word must be in every row of that code and in the rows of no other
// code.
void TestMeanings::signalMeanings_data()
{
    addKeyWordColumns();
    // One signal or more of each panel of the two-flag window; NC, AE and DX also stand on the
    // emergency panel, whose rows must say the same.
    // clang-format off
    QTest::newRow("AC abandoning")       << "AC"  << "abandoning"        << "J'abandonne"       << "Estoy abandonando" << "gebe mein Fahrzeug auf";
    QTest::newRow("AE must abandon")     << "AE"  << "must abandon"      << "dois abandonner"   << "Tengo que abandonar" << "muss mein Fahrzeug";
    QTest::newRow("CK no longer")        << "CK"  << "no longer"         << "n'est plus"        << "Ya no"          << "nicht mehr";
    QTest::newRow("DX sinking")          << "DX"  << "sinking"           << "coule"             << "hundiendo"      << "sinke";
    QTest::newRow("ED distress seen")    << "ED"  << "distress signals"  << "signaux de détresse" << "señales de socorro" << "Notsignale";
    QTest::newRow("FA position")         << "FA"  << "give me my position" << "me donner ma position" << "darme mi situación" << "meinen Standort";
    QTest::newRow("IZ extinguished")     << "IZ"  << "extinguished"      << "éteint"            << "extinguido"     << "gelöscht";
    QTest::newRow("JO afloat")           << "JO"  << "afloat"            << "à flot"            << "a flote"        << "flott";
    QTest::newRow("KN cannot tow")       << "KN"  << "cannot take you in tow" << "ne peux pas vous prendre" << "No puedo darle" << "nicht schleppen";
    QTest::newRow("LO light vessel")     << "LO"  << "light vessel"      << "bateau-feu"        << "buque faro"     << "Feuerschiff";
    QTest::newRow("MG steer course")     << "MG"  << "steer course"      << "gouverner au cap"  << "gobernar al rumbo" << "Kurs folgt";
    QTest::newRow("NC distress")         << "NC"  << "in distress"       << "en détresse"       << "peligro y necesito" << "in Not";
    QTest::newRow("PD navigation light") << "PD"  << "navigation light"  << "feux de navigation" << "de navegación" << "Fahrtlicht";
    QTest::newRow("QT foul my anchor")   << "QT"  << "foul my anchor"    << "engager mon ancre" << "enredar mi ancla" << "meinen Anker unklar";
    QTest::newRow("RN engines")          << "RN"  << "engines"           << "machines"          << "máquinas"       << "Maschinen";
    QTest::newRow("RY slow speed")       << "RY"  << "slow speed when passing" << "passer à vitesse réduite" << "pasar a poca velocidad" << "langsam an mir";
    QTest::newRow("SQ heave to")         << "SQ"  << "heave to"          << "mettre en panne"   << "al pairo"       << "beidrehen";
    QTest::newRow("UM port closed")      << "UM"  << "closed"            << "fermé"             << "cerrado"        << "gesperrt";
    QTest::newRow("VK storm")            << "VK"  << "storm"             << "tempête"           << "tormenta"       << "Sturm aus";
    QTest::newRow("YU by the Code")      << "YU"  << "communicate with your station" << "communiquer avec votre station" << "comunicar con su estación" << "mit Ihrer Station";
    QTest::newRow("ZM more slowly")      << "ZM"  << "more slowly"       << "plus lentement"    << "más despacio"   << "langsamer";
    // clang-format on
}

// Three checks, in order: the code is present, each of its rows holds the word, and no row of
// another code holds it.
void TestMeanings::signalMeanings()
{
    QFETCH(QString, keys);
    const QStringList words = keyWords();
    for (qsizetype i = 0; i < kLanguages.size(); ++i) {
        const QString& code = kLanguages[i];
        const QString& word = words[i];
        const QMultiMap<QString, QString>& meanings = m_shown[code].signalMeanings;
        // The code is in the catalogue, and every row of it says the key word.
        QVERIFY2(meanings.contains(keys), qPrintable(keys));
        // values() returns every row stored under the code, so a code that stands on two panels is
        // checked on both.
        for (const QString& meaning : meanings.values(keys))
            QVERIFY2(
                meaning.contains(word, Qt::CaseInsensitive),
                qPrintable(
                    QStringLiteral("%1 %2: \"%3\" lacks \"%4\"").arg(code, keys, meaning, word)));
        // No other code says it.
        for (auto it = meanings.begin(); it != meanings.end(); ++it)
            QVERIFY2(it.key() == keys || !it.value().contains(word, Qt::CaseInsensitive),
                     qPrintable(QStringLiteral("%1: \"%2\" is found in %3 \"%4\" too")
                                    .arg(code, word, it.key(), it.value())));
    }
}

// Each shown text must begin with its own code and a colon, except the codeless hoist's, which
// must not.
void TestMeanings::translationsKeepTheCode()
{
    // A translation starts with the code of its source text, so that the code shown beside a
    // hoist is the hoist's own in every language.
    for (const QString& code : kLanguages) {
        const QMultiMap<QString, QString>& texts = m_shown[code].signalTexts;
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            // The != below acts as an exclusive or. For key "AC", codeless is false, so the text
            // must start with "AC:". For the codeless hoist's key, a text that starts with that
            // key and a colon fails.
            const bool codeless = it.key() == tableText(twoflag::kCodelessHoist);
            QVERIFY2(codeless != it.value().startsWith(it.key() + u':'),
                     qPrintable(code + u' ' + it.value()));
        }
    }
}

// QTEST_GUILESS_MAIN supplies the QCoreApplication whose children initTestCase looks through for
// translators.
QTEST_GUILESS_MAIN(TestMeanings)
#include "tst_meanings.moc"
