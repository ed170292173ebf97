// The drill without widgets: typed groups scored after alignment (one slip costs one
// character), groups drawn only from the chosen characters, the characters most often missed,
// a drill's result kept by the progress store and read back, and each answer of a drill and of
// the flashing-light exam kept as an attempt (or, when the file refuses it, said to be lost).

#include "../support/progressrows.h"
#include "../support/tempstore.h"
#include "codes/deck.h"
#include "drill/drillsession.h"
#include "drill/lampexam.h"
#include "morse/morsesettings.h"
#include "progress/store.h"
#include "study/recorder.h"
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
    void drillAnswersKeptAsAttempts_data();
    void drillAnswersKeptAsAttempts();
    void examAnswersKeptAsAttempts_data();
    void examAnswersKeptAsAttempts();
};

namespace {

// Makes the progress file refuse every new answer, as a full disk does, or take them again.
void refuseAnswers(const TempStore& files, bool refuse)
{
    progressRows(files.path(),
                 refuse ? QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON attempts "
                                         "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")
                        : QStringLiteral("DROP TRIGGER refuse"));
}

QList<QVariantList> attempts(const TempStore& files)
{
    return progressRows(files.path(),
                        QStringLiteral("SELECT kind, mode, source, item, given, expected, "
                                       "correct, sitting FROM attempts ORDER BY id"));
}

} // namespace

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

void TestLampDrill::drillAnswersKeptAsAttempts_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("kept") << false;
    QTest::newRow("refused") << true;
}

void TestLampDrill::drillAnswersKeptAsAttempts()
{
    QFETCH(bool, refused);
    TempStore files;
    drill::Options options;
    options.groups = 2;
    drill::Session session(options, 5);
    const QList<QString> groups = session.groups();
    study::Recorder recorder(files.store, QString::fromLatin1(drill::kDrillName));
    refuseAnswers(files, refused);
    QCOMPARE(session.answer(groups[0].toLower(), recorder, 900, 1'000'000), !refused);
    QCOMPARE(session.answer(groups[1].left(1), recorder, 1200, 1'005'000), !refused);
    // A lost answer still moves the drill on, and the drill knows it was lost.
    QVERIFY(session.finished());
    QCOMPARE(session.round().unsavedCount(), refused ? 2 : 0);
    QCOMPARE(session.rightCharacters(), 4);
    QCOMPARE(recorder.problem().contains(QLatin1String("disk I/O error")), refused);

    const QList<QVariantList> rows = attempts(files);
    if (refused) {
        QVERIFY(rows.isEmpty());
        return;
    }
    QCOMPARE(rows.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(rows[i].mid(0, 4),
                 (QVariantList{"read-lamp", "drill", drill::kDrillName, groups[i]}));
        QCOMPARE(rows[i][6].toInt(), i == 0 ? 1 : 0);
    }
    // The same seed still draws the same groups once the drill is a round.
    QCOMPARE(drill::Session(options, 5).groups(), groups);
}

void TestLampDrill::examAnswersKeptAsAttempts_data()
{
    drillAnswersKeptAsAttempts_data();
}

void TestLampDrill::examAnswersKeptAsAttempts()
{
    QFETCH(bool, refused);
    const drill::exam::Plan plan = drill::exam::plan(4711);
    // The identity read right, the first group with one slip, the others left empty; the first
    // meaning chosen right, the second wrong, the rest not chosen.
    drill::exam::Answers answers;
    answers.identity = plan.identity;
    answers.groups << QString(plan.groups[0]).replace(2, 1, u'#');
    answers.choices << plan.codes[0].rightChoice << (plan.codes[1].rightChoice + 1) % 4;
    const drill::exam::Score score = drill::exam::score(plan, answers);

    TempStore files;
    study::Round::Options sitting;
    sitting.startMs = 1'000'000;
    study::Round round(study::Mode::Exam, drill::exam::tasks(plan), sitting);
    study::Recorder recorder(files.store, QString::fromLatin1(drill::exam::kExamName));
    refuseAnswers(files, refused);
    QCOMPARE(drill::exam::keep(plan, answers, round, recorder, 1'300'000), refused ? 11 : 0);
    QVERIFY(round.finished());
    // The round's marks agree with the exam's own score: the characters of each part read
    // right, and two points for each meaning.
    int characters = 0, meanings = 0;
    for (const study::Answer& a : round.answers())
        (a.task.kind == study::Kind::ReadLamp ? characters : meanings) += a.mark.points;
    QCOMPARE(characters, score.plainPoints);
    QCOMPARE(2 * meanings, score.codePoints);

    const QList<QVariantList> rows = attempts(files);
    if (refused) {
        QVERIFY(rows.isEmpty());
        return;
    }
    QCOMPARE(rows.size(), 11);
    for (int i = 0; i < 11; ++i) {
        const QVariantList& row = rows[i];
        QCOMPARE(row[1].toString(), QStringLiteral("exam"));
        QCOMPARE(row[2].toString(), QString::fromLatin1(drill::exam::kExamName));
        QCOMPARE(row[7].toLongLong(), sitting.startMs); // one sitting
        if (i < 6) {
            QCOMPARE(row[0].toString(), QStringLiteral("read-lamp"));
            QCOMPARE(row[3].toString(), i == 0 ? plan.identity : plan.groups[i - 1]);
            QCOMPARE(row[6].toInt(), i == 0 ? 1 : 0);
            continue;
        }
        // A meaning is kept as the deck item chosen, against the item of the signal sent.
        const drill::exam::CodeGroup& code = plan.codes[i - 6];
        QCOMPARE(row[0].toString(), QStringLiteral("choose"));
        const std::optional<deck::Item> sent = deck::item(row[3].toString());
        QVERIFY2(sent && deck::meaning(*sent) == code.meaning, qPrintable(row[3].toString()));
        const int chosen = answers.choices.value(i - 6, -1);
        if (chosen < 0) {
            QVERIFY(row[4].toString().isEmpty());
        } else {
            const std::optional<deck::Item> given = deck::item(row[4].toString());
            QVERIFY(given);
            QCOMPARE(deck::meaning(*given), code.choices[chosen]);
        }
        QCOMPARE(row[6].toInt(), i == 6 ? 1 : 0);
    }
}

QTEST_GUILESS_MAIN(TestLampDrill)
#include "tst_lampdrill.moc"
