// The start sequence as the racing rules give it (rule 26: warning at 5 minutes with one sound,
// preparatory at 4 with one, one-minute at 1 with one long, start with one), and what follows a
// recall or a postponement: each step's time, flag and sound written out by hand; and the
// questions asked at its moments, with their right answers.

#include "study/startsequence.h"

#include <QSet>
#include <QTest>

using namespace study::start;
using racing::Sound;

namespace {

// A step written as "m:ss up|down SIGNAL SOUND" (sound: -, 1, 2, 3, long).
QString written(const Step& step)
{
    const qint64 s = step.atMs / 1000;
    const char* sound = step.sound == Sound::None      ? "-"
                        : step.sound == Sound::One     ? "1"
                        : step.sound == Sound::Two     ? "2"
                        : step.sound == Sound::Three   ? "3"
                        : step.sound == Sound::OneLong ? "long"
                                                       : "?";
    return QStringLiteral("%1:%2 %3 %4 %5")
        .arg(s / 60)
        .arg(s % 60, 2, 10, QLatin1Char('0'))
        .arg(step.raised ? QStringLiteral("up") : QStringLiteral("down"), step.signal,
             QString::fromLatin1(sound));
}

} // namespace

class TestStartSequence : public QObject
{
    Q_OBJECT
private slots:
    void script_data();
    void script();
    void postponementTakesTheFlagsDown();
    void questions_data();
    void questions();
    void choicesAreSound();
};

void TestStartSequence::script_data()
{
    QTest::addColumn<QString>("preparatory");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QStringList>("steps");
    // clang-format off
    const QStringList sequence{"0:00 up class 1", "1:00 up P 1", "4:00 down P long", "5:00 down class 1"};
    QTest::newRow("plain") << "P" << Fault::None << sequence;
    QTest::newRow("black flag") << "black" << Fault::None
        << QStringList{"0:00 up class 1", "1:00 up black 1", "4:00 down black long", "5:00 down class 1"};
    // X with one sound at the start, down at the latest four minutes after it, without a sound.
    QTest::newRow("individual recall") << "P" << Fault::IndividualRecall
        << sequence + QStringList{"5:00 up X 1", "9:00 down X -"};
    // No individual recall where U's rule disqualifies instead.
    QTest::newRow("no recall with U") << "U" << Fault::IndividualRecall
        << QStringList{"0:00 up class 1", "1:00 up U 1", "4:00 down U long", "5:00 down class 1"};
    // The first substitute with two sounds, down with one; the new warning a minute later.
    QTest::newRow("general recall") << "P" << Fault::GeneralRecall
        << sequence + QStringList{"5:00 up 1st-sub 2", "7:00 down 1st-sub 1", "8:00 up class 1",
                                  "9:00 up P 1", "12:00 down P long", "13:00 down class 1"};
    // AP with two sounds during the sequence, down with one; the warning a minute after.
    QTest::newRow("postponement") << "P" << Fault::Postponement
        << QStringList{"0:00 up class 1", "1:00 up P 1", "2:30 up AP 2", "4:30 down AP 1",
                       "5:30 up class 1", "6:30 up P 1", "9:30 down P long", "10:30 down class 1"};
    // clang-format on
}

void TestStartSequence::script()
{
    QFETCH(QString, preparatory);
    QFETCH(Fault, fault);
    QFETCH(QStringList, steps);
    QStringList got;
    for (const Step& step : study::start::script({preparatory, fault, 0}))
        got.append(written(step));
    QCOMPARE(got, steps);
}

void TestStartSequence::postponementTakesTheFlagsDown()
{
    const QList<Step> steps = study::start::script({QStringLiteral("I"), Fault::Postponement, 0});
    const Step& ap = steps.at(2);
    QCOMPARE(ap.event, Event::Postponement);
    QCOMPARE(ap.lowered, (QStringList{"class", "I"}));
    QVERIFY(!ap.toStartMs);
    QCOMPARE(steps.at(3).toStartMs, std::optional<qint64>(6 * 60'000));
}

void TestStartSequence::questions_data()
{
    QTest::addColumn<QString>("preparatory");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QStringList>("answers"); // at each stop: before/after, step, right key
    // clang-format off
    QTest::newRow("plain") << "P" << Fault::None
        << QStringList{"after 1 t:240", "before 2 e:one-minute", "before 3 e:start"};
    QTest::newRow("black flag") << "black" << Fault::None
        << QStringList{"after 1 t:240", "before 2 e:one-minute", "before 3 e:start", "after 3 o:dsq"};
    QTest::newRow("individual recall, P") << "P" << Fault::IndividualRecall
        << QStringList{"after 1 t:240", "before 2 e:one-minute", "before 3 e:start", "after 4 o:return"};
    QTest::newRow("individual recall, I") << "I" << Fault::IndividualRecall
        << QStringList{"after 1 t:240", "before 2 e:one-minute", "before 3 e:start", "after 4 o:round-end"};
    QTest::newRow("general recall, P") << "P" << Fault::GeneralRecall
        << QStringList{"after 1 t:240", "before 2 e:one-minute", "before 3 e:start", "after 4 o:all-back",
                       "after 5 t:360", "before 6 e:warning", "after 7 t:240", "before 8 e:one-minute",
                       "before 9 e:start"};
    // The black flag's disqualification stands through a general recall.
    QTest::newRow("general recall, black flag") << "black" << Fault::GeneralRecall
        << QStringList{"after 1 t:240", "before 2 e:one-minute", "before 3 e:start", "after 4 o:dsq",
                       "after 5 t:360", "before 6 e:warning", "after 7 t:240", "before 8 e:one-minute",
                       "before 9 e:start", "after 9 o:dsq"};
    QTest::newRow("postponement") << "P" << Fault::Postponement
        << QStringList{"after 1 t:240", "after 2 t:none", "after 3 t:360", "before 4 e:warning",
                       "after 5 t:240", "before 6 e:one-minute", "before 7 e:start"};
    // clang-format on
}

void TestStartSequence::questions()
{
    QFETCH(QString, preparatory);
    QFETCH(Fault, fault);
    QFETCH(QStringList, answers);
    const Options options{preparatory, fault, 0};
    QStringList got;
    for (const Stop& stop : stops(study::start::script(options), options))
        got.append(QStringLiteral("%1 %2 %3")
                       .arg(stop.before ? QStringLiteral("before") : QStringLiteral("after"))
                       .arg(stop.step)
                       .arg(stop.task.item));
    QCOMPARE(got, answers);
}

void TestStartSequence::choicesAreSound()
{
    // Every stop of every sequence, over many seeds: four choices, each with its text, no two
    // alike, the right one among them and marked right alone.
    for (const QString& prep : preparatorySignals())
        for (Fault fault :
             {Fault::None, Fault::IndividualRecall, Fault::GeneralRecall, Fault::Postponement})
            for (quint32 seed = 0; seed < 8; ++seed) {
                const Options options{prep, fault, seed};
                for (const Stop& stop : stops(study::start::script(options), options)) {
                    QCOMPARE(stop.task.choices.size(), 4);
                    QCOMPARE(
                        QSet<QString>(stop.task.choices.begin(), stop.task.choices.end()).size(),
                        4);
                    QVERIFY(stop.task.choices.contains(stop.task.item));
                    for (const QString& choice : stop.task.choices) {
                        QVERIFY2(!answerText(choice).isEmpty(), qPrintable(choice));
                        QCOMPARE(study::mark(stop.task, choice, 0).right, choice == stop.task.item);
                    }
                    QVERIFY(!askText(stop.ask).isEmpty());
                }
            }
}

QTEST_GUILESS_MAIN(TestStartSequence)
#include "tst_startsequence.moc"
