// The race committee's signals: each one's flags, its sounds on display and on removal and a key
// word of its meaning, written out by hand from the Racing Rules of Sailing 2025-2028; and the
// contrast with the International Code for the flags that mean something else there.

#include "codes/racesignals.h"

#include <QSet>
#include <QTest>

using racing::Sound;

class TestRaceSignals : public QObject
{
    Q_OBJECT
private slots:
    void raceSignals_data();
    void raceSignals();
    void everySignalOnce();
    void codeMeanings_data();
    void codeMeanings();
    void racingFlagsNamed();
};

void TestRaceSignals::raceSignals_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("flags"); // top first, as a screen reader names them
    QTest::addColumn<Sound>("shown");
    QTest::addColumn<Sound>("removed");
    QTest::addColumn<QString>("keyword");

    const QString ap = QStringLiteral("Code and answering pennant");
    // clang-format off
    QTest::newRow("AP") << "AP" << QStringList{ap} << Sound::Two << Sound::One << "postponed";
    QTest::newRow("AP over H") << "AP/H" << QStringList{ap, "Flag H, Hotel"} << Sound::Two << Sound::None << "ashore";
    QTest::newRow("AP over A") << "AP/A" << QStringList{ap, "Flag A, Alpha"} << Sound::Two << Sound::None << "no more racing today";
    QTest::newRow("AP over numeral") << "AP/1-9" << QStringList{ap, "Numeral pennant 3"} << Sound::Two << Sound::None << "hours";
    QTest::newRow("N") << "N" << QStringList{"Flag N, November"} << Sound::Three << Sound::One << "in progress are abandoned";
    QTest::newRow("N over H") << "N/H" << QStringList{"Flag N, November", "Flag H, Hotel"} << Sound::Three << Sound::None << "ashore";
    QTest::newRow("N over A") << "N/A" << QStringList{"Flag N, November", "Flag A, Alpha"} << Sound::Three << Sound::None << "no more racing today";
    QTest::newRow("P") << "P" << QStringList{"Flag P, Papa"} << Sound::One << Sound::OneLong << "four minutes";
    QTest::newRow("I") << "I" << QStringList{"Flag I, India"} << Sound::One << Sound::OneLong << "round an end";
    QTest::newRow("Z") << "Z" << QStringList{"Flag Z, Zulu"} << Sound::One << Sound::OneLong << "20%";
    QTest::newRow("Z and I") << "Z+I" << QStringList{"Flag Z, Zulu", "Flag I, India"} << Sound::One << Sound::OneLong << "both";
    QTest::newRow("U") << "U" << QStringList{"Flag U, Uniform"} << Sound::One << Sound::OneLong << "unless the race is started again";
    QTest::newRow("black") << "black" << QStringList{"Black flag"} << Sound::One << Sound::OneLong << "even if the race is started again";
    QTest::newRow("X") << "X" << QStringList{"Flag X, X-ray"} << Sound::One << Sound::None << "Individual recall";
    QTest::newRow("first substitute") << "1st-sub" << QStringList{"First substitute"} << Sound::Two << Sound::One << "General recall";
    QTest::newRow("S") << "S" << QStringList{"Flag S, Sierra"} << Sound::Two << Sound::None << "shortened";
    QTest::newRow("C") << "C" << QStringList{"Flag C, Charlie"} << Sound::Repetitive << Sound::None << "moved";
    QTest::newRow("L") << "L" << QStringList{"Flag L, Lima"} << Sound::One << Sound::None << "notice to competitors";
    QTest::newRow("M") << "M" << QStringList{"Flag M, Mike"} << Sound::Repetitive << Sound::None << "missing mark";
    QTest::newRow("Y") << "Y" << QStringList{"Flag Y, Yankee"} << Sound::One << Sound::None << "personal flotation device";
    QTest::newRow("V") << "V" << QStringList{"Flag V, Victor"} << Sound::OneLong << Sound::None << "safety";
    QTest::newRow("orange") << "orange" << QStringList{"Orange flag"} << Sound::None << Sound::None << "starting line";
    QTest::newRow("blue") << "blue" << QStringList{"Blue flag"} << Sound::None << Sound::None << "finishing line";
    QTest::newRow("class flag") << "class" << QStringList{"Class flag"} << Sound::One << Sound::One << "five minutes";
    // clang-format on
}

void TestRaceSignals::raceSignals()
{
    QFETCH(QString, id);
    QFETCH(QStringList, flags);
    QFETCH(Sound, shown);
    QFETCH(Sound, removed);
    QFETCH(QString, keyword);
    const racing::RaceSignalRow* row = racing::find(id);
    QVERIFY(row);
    QStringList names;
    for (FlagIndex flag : racing::flags(*row))
        names.append(flagDescription(flag));
    QCOMPARE(names, flags);
    QCOMPARE(row->shown, shown);
    QCOMPARE(row->removed, removed);
    QVERIFY2(racing::meaning(*row).contains(keyword, Qt::CaseInsensitive),
             qPrintable(racing::meaning(*row)));
    // Sounds are told in one sentence that names both.
    const QString sounds = racing::soundsText(*row);
    QVERIFY(sounds.contains(racing::soundText(shown)));
    QVERIFY(sounds.contains(racing::soundText(removed)));
}

void TestRaceSignals::everySignalOnce()
{
    // Two signals with one meaning or one hoist would make a question with two right answers.
    QSet<QString> meanings, hoists, ids;
    for (const racing::RaceSignalRow& row : racing::kRaceSignals) {
        ids.insert(tableText(row.id));
        meanings.insert(racing::meaning(row));
        QStringList flags;
        for (FlagIndex flag : racing::flags(row))
            flags.append(QString::number(flag));
        hoists.insert(flags.join(QLatin1Char(' ')));
    }
    QCOMPARE(ids.size(), qsizetype(racing::kRaceSignals.size()));
    QCOMPARE(meanings.size(), ids.size());
    QCOMPARE(hoists.size(), ids.size());
}

void TestRaceSignals::codeMeanings_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("code"); // a word of the International Code's meaning
    QTest::newRow("N") << "N"
                       << "No";
    QTest::newRow("X") << "X"
                       << "watch for my signals";
    QTest::newRow("S") << "S"
                       << "astern propulsion";
    QTest::newRow("L") << "L"
                       << "stop your vessel";
    QTest::newRow("M") << "M"
                       << "stopped";
    QTest::newRow("Y") << "Y"
                       << "dragging my anchor";
    QTest::newRow("P") << "P"
                       << "about to leave";
    QTest::newRow("answering pennant") << "AP"
                                       << "decimal point";
}

void TestRaceSignals::codeMeanings()
{
    QFETCH(QString, id);
    QFETCH(QString, code);
    const racing::RaceSignalRow* row = racing::find(id);
    QVERIFY(row);
    const QString meaning = racing::codeMeaning(*row);
    QVERIFY2(meaning.contains(code), qPrintable(meaning));
    QVERIFY(!meaning.startsWith(QLatin1Char('(')));
    QVERIFY(meaning != racing::meaning(*row));
}

void TestRaceSignals::racingFlagsNamed()
{
    QSet<QString> names;
    for (int index = kFlagCount; index < racing::kAllFlagCount; ++index)
        names.insert(flagDescription(FlagIndex(index)));
    QCOMPARE(names, QSet<QString>({"Black flag", "Orange flag", "Blue flag", "Class flag"}));
    QVERIFY(!racing::isRaceFlag(kFlagCount - 1));
    QVERIFY(!racing::isRaceFlag(racing::kAllFlagCount));
    // Only the eight flags with another meaning in the Code are contrasted with it.
    int contrasted = 0;
    for (const racing::RaceSignalRow& row : racing::kRaceSignals)
        contrasted += racing::codeFlag(row).has_value();
    QCOMPARE(contrasted, 8);
}

QTEST_GUILESS_MAIN(TestRaceSignals)
#include "tst_racesignals.moc"
