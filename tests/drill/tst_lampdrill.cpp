// The drill without widgets: typed groups scored after alignment (one slip costs one
// character), groups drawn only from the chosen characters, the characters most often missed,
// and a drill's result kept by the progress store and read back.

#include "../support/tempstore.h"
#include "drill/drillsession.h"
#include "morse/morsesettings.h"
#include "progress/store.h"
#include "study/scoring.h"

#include <QSet>
#include <QTest>

using drill::Characters;

class TestLampDrill : public QObject
{
    Q_OBJECT

private slots:
    void scoring_data();
    void scoring();
    void groupsOfTheChosenCharacters_data();
    void groupsOfTheChosenCharacters();
    void mostMissedFirst();
    void presets();
    void resultKeptAndReadBack();
};

void TestLampDrill::scoring_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("missed");

    const QString g = QStringLiteral("KQZ");
    QTest::newRow("all right") << g << "KQZ" << 3 << "";
    QTest::newRow("lower case") << g << "kqz" << 3 << "";
    QTest::newRow("mixed case, spaces") << g << " k Q z " << 3 << "";
    QTest::newRow("first missing") << g << "QZ" << 2 << "K";
    QTest::newRow("middle missing") << g << "KZ" << 2 << "Q";
    QTest::newRow("last missing") << g << "KQ" << 2 << "Z";
    QTest::newRow("extra in front") << g << "XKQZ" << 2 << "";
    QTest::newRow("extra doubled") << g << "KQQZ" << 2 << "";
    QTest::newRow("extra at the end") << g << "KQZE" << 2 << "";
    QTest::newRow("wrong middle") << g << "KXZ" << 2 << "Q";
    QTest::newRow("last two swapped") << g << "KZQ" << 2 << "Z";
    QTest::newRow("first two swapped") << g << "QKZ" << 2 << "Q";
    QTest::newRow("numerals swapped") << "507"
                                      << "057" << 2 << "0";
    QTest::newRow("wrong and missing") << g << "QX" << 1 << "KZ";
    QTest::newRow("rotated") << g << "ZKQ" << 1 << "Z";
    QTest::newRow("empty") << g << "" << 0 << "KQZ";
    QTest::newRow("all wrong") << g << "ABC" << 0 << "KQZ";
    QTest::newRow("whole alphabet typed") << g << "ABCDEFGHIJKLMNOPQRSTUVWXYZ" << 0 << "";
    QTest::newRow("repeated letter, one short") << "EEE"
                                                << "EE" << 2 << "E";
    QTest::newRow("numerals and letters") << "A1B"
                                          << "a1b" << 3 << "";
}

void TestLampDrill::scoring()
{
    QFETCH(QString, sent);
    QFETCH(QString, typed);
    QFETCH(int, right);
    QFETCH(QString, missed);
    const drill::GroupScore s = drill::score(sent, typed);
    QCOMPARE(s.right, right);
    QCOMPARE(s.missed(), missed);
    QCOMPARE(s.sentRight.size(), sent.size());
    // A mark for every sent character, and the count follows from the marks and the extras.
    QCOMPARE(s.right, std::max(0, int(s.sentRight.count(true)) - s.extra));
}

void TestLampDrill::groupsOfTheChosenCharacters_data()
{
    QTest::addColumn<Characters>("characters");
    QTest::addColumn<bool>("letters");
    QTest::addColumn<bool>("numerals");
    QTest::newRow("letters") << Characters::Letters << true << false;
    QTest::newRow("numerals") << Characters::Numerals << false << true;
    QTest::newRow("both") << Characters::Both << true << true;
}

void TestLampDrill::groupsOfTheChosenCharacters()
{
    QFETCH(Characters, characters);
    QFETCH(bool, letters);
    QFETCH(bool, numerals);
    drill::Options options;
    options.characters = characters;
    options.groups = drill::kMaxGroups;
    const drill::Session session(options, 7);
    QCOMPARE(session.count(), drill::kMaxGroups);
    QSet<QChar> seen;
    for (const QString& group : session.groups()) {
        QCOMPARE(group.size(), drill::kGroupLength);
        for (const QChar c : group) {
            const bool letter = c >= u'A' && c <= u'Z';
            const bool numeral = c >= u'0' && c <= u'9';
            QVERIFY2((letter && letters) || (numeral && numerals), qPrintable(group));
            seen.insert(c);
        }
        // Every character sent has Morse: one pattern a character, of dits and dahs.
        const QList<QByteArray> patterns = drill::patterns(group);
        QCOMPARE(patterns.size(), group.size());
        for (const QByteArray& p : patterns)
            QVERIFY(!p.isEmpty() && p.count('0') + p.count('1') == p.size());
    }
    // 300 draws reach every one of at most 36 characters.
    QCOMPARE(seen.size(), (letters ? 26 : 0) + (numerals ? 10 : 0));

    // The same seed sends the same groups; another seed others.
    QCOMPARE(drill::Session(options, 7).groups(), session.groups());
    QVERIFY(drill::Session(options, 8).groups() != session.groups());
}

void TestLampDrill::mostMissedFirst()
{
    const QList<drill::GroupScore> scores{
        drill::score(QStringLiteral("ZQA"), QStringLiteral("ZXB")), // Q and A missed
        drill::score(QStringLiteral("QBC"), QStringLiteral("BC")),  // Q missed
        drill::score(QStringLiteral("MMM"), QStringLiteral("MMM")),
    };
    // Q twice, then A once; ties in alphabetical order.
    QCOMPARE(drill::mostMissed(scores), QStringLiteral("QA"));
    QCOMPARE(drill::mostMissed({}), QString());
}

void TestLampDrill::presets()
{
    const drill::Options exam = drill::examPreset();
    QCOMPARE(exam.wpm, 4);
    QCOMPARE(exam.characters, Characters::Letters);
    QVERIFY(exam.lightOnly);
    QCOMPARE(exam.groups, 10);

    MorseSettings settings;
    settings.wpm = 13;
    settings.effectiveWpm = 8;
    const drill::Options practice = drill::practicePreset(settings);
    QCOMPARE(practice.wpm, 13);
    QVERIFY(!practice.lightOnly);
    // A speed out of range in the settings file is brought into range, not sent as it is.
    settings.wpm = 400;
    QCOMPARE(drill::practicePreset(settings).wpm, MorseSettings::kMaxWpm);
}

void TestLampDrill::resultKeptAndReadBack()
{
    drill::Options options;
    options.groups = 3;
    options.characters = Characters::Both;
    options.lightOnly = false;
    options.wpm = 12;
    drill::Session session(options, 99);
    const QList<QString> groups = session.groups();
    session.answer(groups[0]);                              // right
    session.answer(groups[1].left(2));                      // last missed
    session.answer(QString(groups[2]).replace(1, 1, u'#')); // middle read wrongly
    QVERIFY(session.finished());
    QVERIFY(session.current().isEmpty());

    TempStore files;
    progress::Store& store = files.store;
    QVERIFY(store.saving());
    const qint64 at = 1'780'000'000'000;
    QVERIFY(store.recordDrill(session.result(at)) >= 0);
    QVERIFY(store.recordDrill(session.result(at - 60'000)) >= 0); // an older one

    const QList<progress::Drill> last = store.lastDrills(5);
    QCOMPARE(last.size(), 2);
    const progress::Drill& d = last.first();
    QCOMPARE(d.takenAt, at);
    QCOMPARE(d.wpm, 12.0);
    QCOMPARE(d.characters, QStringLiteral("both"));
    QCOMPARE(d.sent, 9);
    QCOMPARE(d.right, 7);
    QCOMPARE(d.missed.size(), QSet<QChar>({groups[1][2], groups[2][1]}).size());
    QVERIFY(d.missed.contains(groups[1][2]) && d.missed.contains(groups[2][1]));
    QVERIFY(!d.lightOnly);
}

QTEST_GUILESS_MAIN(TestLampDrill)
#include "tst_lampdrill.moc"
