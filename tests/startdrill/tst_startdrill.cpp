// The start drill in virtual time: the horns of each step at the step's time (compressed ten
// times) with the lengths of one, two and one long blast; the flags on the mast as the committee
// raises and lowers them, a postponement taking the sequence's flags down; and the page answered
// by keys alone through a general recall to the end, every answer kept in the progress store.

#include "../support/layoutfit.h"
#include "../support/recordingplayer.h"
#include "../support/virtualtime.h"
#include "morse/horn.h"
#include "progress/store.h"
#include "startdrill/committeeboat.h"
#include "startdrill/sequencerun.h"
#include "startdrill/startdrillpage.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace study::start;

namespace {

// Each horn as "ms:length" on the virtual clock, its length from its samples.
QStringList horns(const RecordingPlayer& player)
{
    QStringList list;
    for (std::size_t i = 0; i < player.waves.size(); ++i)
        list.append(QStringLiteral("%1:%2")
                        .arg(player.times[qsizetype(i)])
                        .arg(player.waves[i].durationUs() / 1000));
    return list;
}

// Answers every question right (or wrong where `wrong` says) and runs the timer to the end.
void runThrough(SequenceRun& run, VirtualTimer& timer, const std::function<void()>& answer)
{
    for (int guard = 0; guard < 1000 && !run.finished(); ++guard) {
        if (run.asking())
            answer();
        else
            QVERIFY(timer.fire());
    }
    QVERIFY(run.finished());
}

} // namespace

class TestStartDrill : public QObject
{
    Q_OBJECT
private slots:
    void hornsOnTime_data();
    void hornsOnTime();
    void mastAfterEachStep();
    void questionsHoldTheSequence();
    void pageByKeys();
};

void TestStartDrill::hornsOnTime_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QStringList>("horns"); // virtual ms : length ms
    // One blast 500 ms, two 500 + 350 + 500, one long 2000; a minute lasts 6 s.
    // clang-format off
    QTest::newRow("plain") << Fault::None
        << QStringList{"0:500", "6000:500", "24000:2000", "30000:500"};
    QTest::newRow("individual recall") << Fault::IndividualRecall
        << QStringList{"0:500", "6000:500", "24000:2000", "30000:500", "30000:500"};
    QTest::newRow("general recall") << Fault::GeneralRecall
        << QStringList{"0:500", "6000:500", "24000:2000", "30000:500", "30000:1350", "42000:500",
                       "48000:500", "54000:500", "72000:2000", "78000:500"};
    QTest::newRow("postponement") << Fault::Postponement
        << QStringList{"0:500", "6000:500", "15000:1350", "27000:500", "33000:500", "39000:500",
                       "57000:2000", "63000:500"};
    // clang-format on
}

void TestStartDrill::hornsOnTime()
{
    QFETCH(Fault, fault);
    QFETCH(QStringList, horns);
    VirtualTimer timer;
    RecordingPlayer player([&timer] { return timer.now(); });
    SequenceRun run({QStringLiteral("P"), fault, 1}, SequenceRun::kCompressed, timer, player);
    run.start();
    runThrough(run, timer, [&run] { run.answer(run.asking()->task.item); });
    QCOMPARE(::horns(player), horns);
    // Every answer right, and every question asked once.
    for (const study::Mark& mark : run.marks())
        QVERIFY(mark.right);
    QCOMPARE(run.marks().size(), stops(run.steps(), {QStringLiteral("P"), fault, 1}).size());
}

void TestStartDrill::mastAfterEachStep()
{
    VirtualTimer timer;
    RecordingPlayer player([&timer] { return timer.now(); });
    SequenceRun run({QStringLiteral("black"), Fault::Postponement, 0}, 1, timer, player);
    QList<QStringList> masts;
    connect(&run, &SequenceRun::stepMade, &run, [&] { masts.append(run.flying()); });
    run.start();
    runThrough(run, timer, [&run] { run.answer(run.asking()->task.item); });
    const QList<QStringList> expected{{"class"}, {"class", "black"}, {"AP"},    {},
                                      {"class"}, {"class", "black"}, {"class"}, {}};
    QCOMPARE(masts, expected);
    // In real time: the postponement's two sounds at 2:30 after the first warning.
    QCOMPARE(player.times.at(2), 150'000);
}

void TestStartDrill::questionsHoldTheSequence()
{
    // While a question waits, nothing more happens; a wrong answer is marked and the sequence
    // goes on.
    VirtualTimer timer;
    RecordingPlayer player;
    SequenceRun run({QStringLiteral("P"), Fault::None, 2}, SequenceRun::kCompressed, timer, player);
    QList<Ask> asked;
    connect(&run, &SequenceRun::asked, &run, [&](const Stop& stop) { asked.append(stop.ask); });
    run.start();
    while (!run.asking())
        QVERIFY(timer.fire());
    QCOMPARE(run.stepsDone(), 2); // after the preparatory signal: how long to the start?
    QVERIFY(!timer.pending());
    const Stop stop = *run.asking();
    QString wrong;
    for (const QString& key : stop.task.choices)
        if (key != stop.task.item)
            wrong = key;
    QVERIFY(!run.answer(wrong).right);
    QVERIFY(timer.pending());
    runThrough(run, timer, [&run] { run.answer(run.asking()->task.item); });
    QCOMPARE(asked, (QList<Ask>{Ask::HowLong, Ask::WhatNext, Ask::WhatNext}));
    QCOMPARE(run.marks().size(), 3);
    QVERIFY(!run.marks().first().right);
}

void TestStartDrill::pageByKeys()
{
    auto timerOwned = std::make_unique<VirtualTimer>();
    VirtualTimer& timer = *timerOwned;
    auto playerOwned = std::make_unique<RecordingPlayer>([&timer] { return timer.now(); });
    RecordingPlayer& player = *playerOwned;
    QTemporaryDir dir;
    progress::Store store(dir.filePath(QStringLiteral("progress.sqlite")));
    constexpr qint64 kDay = 1'765'000'000'000; // the answers' dates: this plus the sequence's time
    StartDrillPage page(store, std::move(playerOwned), std::move(timerOwned),
                        [&timer] { return kDay + timer.now(); });
    page.resize(784, 552);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.findChild<QComboBox*>(QStringLiteral("fault"))->setCurrentIndex(2);       // general recall
    page.findChild<QComboBox*>(QStringLiteral("preparatory"))->setCurrentIndex(1); // I
    QTest::keyClick(&page, Qt::Key_Return);
    SequenceRun* run = page.run();
    QVERIFY(run);
    // The first question is answered wrong, the others right; each answer is kept as it is given.
    QStringList given, expected;
    QList<qint64> askedAt;
    runThrough(*run, timer, [&] {
        const Stop& stop = *run->asking();
        int key = int(stop.task.choices.indexOf(stop.task.item));
        if (given.isEmpty())
            key = (key + 1) % int(stop.task.choices.size());
        given.append(stop.task.choices.at(key));
        expected.append(stop.task.item);
        askedAt.append(kDay + timer.now());
        QTest::keyClick(&page, Qt::Key(Qt::Key_1 + key));
    });
    QCOMPARE(given.size(), 9);
    const QString result = page.findChild<QLabel*>(QStringLiteral("result"))->text();
    QVERIFY2(result.contains(QStringLiteral("8 of 9")), qPrintable(result));
    const QList<progress::LoggedAnswer> kept = store.unloggedAnswers();
    QCOMPARE(kept.size(), given.size());
    for (int i = 0; i < kept.size(); ++i) {
        const progress::Attempt& a = kept.at(i).attempt;
        QCOMPARE(a.source, QStringLiteral("start-sequence"));
        QCOMPARE(a.mode, QStringLiteral("drill"));
        QCOMPARE(a.kind, QStringLiteral("choose"));
        QVERIFY(!a.isCard());
        QCOMPARE(a.given, given.at(i));
        QCOMPARE(a.expected, expected.at(i));
        QCOMPARE(a.item, expected.at(i));
        QCOMPARE(a.correct, i > 0);
        QCOMPARE(a.answeredAt, askedAt.at(i));             // answered at once, in virtual time
        QCOMPARE(a.sitting, kept.first().attempt.sitting); // one sitting for the sequence
    }
    QCOMPARE(kept.first().attempt.sitting, kDay);
    QCOMPARE(player.waves.size(), std::size_t(10));
    QCOMPARE(page.findChild<CommitteeBoat*>()->flying(), QStringList());
    QCoreApplication::sendPostedEvents();
    page.layout()->activate();
    const QStringList clipped = clippedTexts(&page, false);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    // Enter sets up another; Esc goes home from the setup.
    QTest::keyClick(&page, Qt::Key_Return);
    QVERIFY(page.findChild<QComboBox*>(QStringLiteral("fault"))->isVisible());
    QSignalSpy home(&page, &StudyPage::homeRequested);
    QTest::keyClick(&page, Qt::Key_Escape);
    QCOMPARE(home.size(), 1);
}

QTEST_MAIN(TestStartDrill)
#include "tst_startdrill.moc"
