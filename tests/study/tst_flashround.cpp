// The flash round without widgets: the staircase that sets how long a picture is shown, the
// items a round draws from the chosen courses, when a round ends, and what it keeps in a real
// progress file (the display time with each answer, the thresholds with the last).

#include "../support/progressrows.h"
#include "../support/tempstore.h"
#include "codes/courses.h"
#include "study/flashround.h"
#include "study/recorder.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

using namespace study;

namespace {

constexpr qint64 kNow = 1772409600000;

// The display time `steps` tenths of a decade from a second (negative: shorter).
double steps(double n)
{
    return 1000 * std::pow(10.0, n / 10);
}

// The geometric mean of display times given in steps.
double meanOfSteps(const QList<double>& reversals)
{
    double sum = 0;
    for (double r : reversals)
        sum += r;
    return steps(sum / reversals.size());
}

// Answers written as '+' right and '-' wrong, spaces ignored.
QList<bool> answers(const QString& text)
{
    QList<bool> list;
    for (QChar c : text)
        if (c == QLatin1Char('+') || c == QLatin1Char('-'))
            list << (c == QLatin1Char('+'));
    return list;
}

// The right answer to a flash task, or a wrong one.
QString reply(const Task& task, bool right)
{
    const QString code = task.item.section(QLatin1Char(':'), 1).toUpper();
    if (right)
        return code;
    if (code.size() == 2)
        return QStringLiteral("ZZ");
    return code == QLatin1String("Q") ? QStringLiteral("R") : QStringLiteral("Q");
}

QList<Task> flagTasks(int count)
{
    QRandomGenerator random(3);
    return flashTasks(flashItems({courses::find("letters")}, FlashShows::Flags), random, count);
}

} // namespace

class TestFlashRound : public QObject
{
    Q_OBJECT
private slots:
    void staircase_data();
    void staircase();
    void items_data();
    void items();
    void roundEnds_data();
    void roundEnds();
    void keptWithFigures();
    void eachKindItsOwnStaircase();
    void thresholdsByDay();
};

void TestFlashRound::staircase_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<double>("frameMs");
    QTest::addColumn<double>("nextMs");
    QTest::addColumn<int>("reversals");
    QTest::addColumn<double>("thresholdMs"); // 0: did not settle

    const double frame = 1000.0 / 60;
    QTest::newRow("starts at a second") << "" << frame << steps(0) << 0 << 0.0;
    QTest::newRow("two right are not enough") << "++" << frame << steps(0) << 0 << 0.0;
    QTest::newRow("three right shorten") << "+++" << frame << steps(-1) << 0 << 0.0;
    QTest::newRow("one wrong lengthens") << "-" << frame << steps(1) << 0 << 0.0;
    QTest::newRow("a wrong answer restarts the count") << "++-++" << frame << steps(1) << 0 << 0.0;
    QTest::newRow("down then up is a reversal") << "+++ -" << frame << steps(0) << 1 << 0.0;
    QTest::newRow("five reversals have not settled")
        << "+++- +++- +++-" << frame << steps(0) << 5 << 0.0;
    QTest::newRow("six reversals settle")
        << "+++- +++- +++- +++" << frame << steps(-1) << 6 << meanOfSteps({-1, 0, -1, 0, -1, 0});
    QTest::newRow("the last six count") << "+++- +++- +++- +++- ---" << frame << steps(3) << 7
                                        << meanOfSteps({0, -1, 0, -1, 0, -1});
    // 3 down, 2 up, 4 down, 1 up, 1 down, 1 up: reversals at -3, -1, -5, -4 and -5.
    QTest::newRow("uneven runs") << "+++ +++ +++ -- +++ +++ +++ +++ - +++ -" << frame << steps(-4)
                                 << 5 << 0.0;
    // 18 steps down would pass below one frame: it stops there, and goes up from there.
    QTest::newRow("the floor is one frame")
        << QString(60, QLatin1Char('+')) << frame << frame << 0 << 0.0;
    QTest::newRow("up from the floor")
        << QString(60, QLatin1Char('+')) + "-" << frame << frame * std::pow(10.0, 0.1) << 1 << 0.0;
    // Five steps above a second is the longest; one right answer there does not move it.
    QTest::newRow("the ceiling is five steps up") << "------- ++" << frame << steps(5) << 0 << 0.0;
    QTest::newRow("down from the ceiling") << "------- +++" << frame << steps(4) << 1 << 0.0;
    QTest::newRow("a slower screen's frame")
        << QString(30, QLatin1Char('+')) << 125.0 << 125.0 << 0 << 0.0;
}

void TestFlashRound::staircase()
{
    QFETCH(QString, given);
    QFETCH(double, frameMs);
    QFETCH(double, nextMs);
    QFETCH(int, reversals);
    QFETCH(double, thresholdMs);
    Staircase stairs(frameMs);
    for (bool right : answers(given))
        stairs.answer(right);
    QVERIFY2(std::abs(stairs.displayMs() - nextMs) < 0.01,
             qPrintable(QString::number(stairs.displayMs())));
    QCOMPARE(stairs.reversals().size(), reversals);
    if (thresholdMs == 0)
        QVERIFY(!stairs.thresholdMs());
    else
        QVERIFY2(stairs.thresholdMs() && std::abs(*stairs.thresholdMs() - thresholdMs) < 0.01,
                 qPrintable(QString::number(stairs.thresholdMs().value_or(-1))));
}

void TestFlashRound::items_data()
{
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<int>("shows");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("hoists");
    QTest::addColumn<QString>("oneOf");

    const int flags = int(FlashShows::Flags), hoists = int(FlashShows::Hoists),
              both = int(FlashShows::Both);
    QTest::newRow("the alphabet") << QStringList{"letters"} << flags << 26 << 0 << "flag:q";
    QTest::newRow("no course: every flag") << QStringList{} << flags << 40 << 0 << "flag:3";
    QTest::newRow("small boat, both") << QStringList{"small-boat"} << both << 6 << 2 << "signal:NC";
    // The alphabet takes no signal: every signal of two flags is shown, none of three.
    QTest::newRow("no signal taken: every two-flag one")
        << QStringList{"letters"} << hoists << 0 << -1 << "signal:NC";
    QTest::newRow("race signals are not flags of the Code")
        << QStringList{"racing"} << flags << 40 << 0 << "flag:p";
}

void TestFlashRound::items()
{
    QFETCH(QStringList, chosen);
    QFETCH(int, shows);
    QFETCH(int, flags);
    QFETCH(int, hoists);
    QFETCH(QString, oneOf);
    const QList<deck::Item> items = flashItems(courses::known(chosen), FlashShows(shows));
    int flagCount = 0, hoistCount = 0;
    for (const deck::Item& item : items) {
        QVERIFY(item.isFlag() || item.isSignal());
        if (item.isFlag()) {
            ++flagCount;
        } else {
            QCOMPARE(deck::flags(item).size(), 2);
            ++hoistCount;
        }
    }
    QCOMPARE(flagCount, flags);
    if (hoists >= 0)
        QCOMPARE(hoistCount, hoists);
    else
        QVERIFY(hoistCount > 40);
    QVERIFY(std::any_of(items.begin(), items.end(),
                        [&](const deck::Item& item) { return item.id == oneOf; }));
    // A round over them asks each before asking any twice, never one twice in a row.
    QRandomGenerator random(11);
    const QList<Task> tasks = flashTasks(items, random, 2 * int(items.size()) + 1);
    QSet<QString> first;
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        QCOMPARE(tasks[i].kind, Kind::Flash);
        QVERIFY(!tasks[i].isCard());
        if (i < items.size())
            first << tasks[i].item;
        if (i > 0 && items.size() > 1)
            QVERIFY(tasks[i].item != tasks[i - 1].item);
    }
    QCOMPARE(first.size(), items.size());
}

void TestFlashRound::roundEnds_data()
{
    QTest::addColumn<qint64>("spacingMs");
    QTest::addColumn<int>("answered");

    QTest::newRow("sixty answers") << qint64(1000) << kFlashItems;
    // Answers every 3 s: the one at two minutes is the 41st, and the last.
    QTest::newRow("two minutes") << qint64(3000) << 41;
    QTest::newRow("just under two minutes") << qint64(2033) << 60;
}

void TestFlashRound::roundEnds()
{
    QFETCH(qint64, spacingMs);
    QFETCH(int, answered);
    TempStore temp;
    Recorder recorder(temp.store, kFlashSource);
    FlashDrill drill(flagTasks(kFlashItems), {.startMs = kNow});
    int given = 0;
    while (!drill.finished() && given < 100) {
        QVERIFY(
            drill.answer(recorder, reply(*drill.current(), true), 500, kNow + spacingMs * given));
        ++given;
    }
    QCOMPARE(given, answered);
    QVERIFY(!drill.answer(recorder, "A", 500, kNow + spacingMs * given));
    QCOMPARE(int(drill.round().answers().size()), answered);
}

void TestFlashRound::keptWithFigures()
{
    TempStore temp;
    Recorder recorder(temp.store, kFlashSource);
    FlashDrill drill(flagTasks(15), {.startMs = kNow});
    // Right, right, right (shorter), wrong (longer), and so on: six reversals by the end.
    const QList<bool> given = answers("+++- +++- +++- +++");
    for (qsizetype i = 0; i < given.size(); ++i)
        QVERIFY(drill.answer(recorder, reply(*drill.current(), given[i]), 700, kNow + i * 2000));
    QVERIFY(drill.finished());
    QVERIFY(drill.round().answers().at(0).saved);
    QCOMPARE(drill.shownMs().size(), 15);

    const QList<QVariantList> rows =
        progressRows(temp.path(), "SELECT kind, source, item, given, correct, elapsed_ms, "
                                  "figures, card_id FROM attempts ORDER BY id");
    QCOMPARE(rows.size(), 15);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QVariantList& row = rows[i];
        QCOMPARE(row[0].toString(), "flash");
        QCOMPARE(row[1].toString(), kFlashSource);
        QCOMPARE(row[4].toBool(), given[i]);
        QCOMPARE(row[5].toLongLong(), 700);
        QVERIFY2(row[7].isNull(), "a glimpse reschedules no card");
        const std::optional<FlashFigures> figures = flashFiguresFromText(row[6].toString());
        QVERIFY(figures);
        QCOMPARE(qRound(figures->shownMs * 10), qRound(drill.shownMs()[i] * 10));
        QCOMPARE(figures->roundEnd, i == rows.size() - 1);
    }
    // The last answer made the sixth reversal: the round settled between a second and one step
    // shorter.
    const FlashFigures last = *flashFiguresFromText(rows.last()[6].toString());
    QVERIFY(last.asked[std::size_t(Glimpse::Flag)]);
    QVERIFY(!last.asked[std::size_t(Glimpse::Hoist)]);
    const std::optional<double> threshold = last.threshold[std::size_t(Glimpse::Flag)];
    QVERIFY(threshold && std::abs(*threshold - meanOfSteps({-1, 0, -1, 0, -1, 0})) < 0.1);
    QCOMPARE(drill.shownMs().at(3), steps(-1));
    QCOMPARE(drill.shownMs().at(4), steps(0));
}

void TestFlashRound::eachKindItsOwnStaircase()
{
    TempStore temp;
    Recorder recorder(temp.store, kFlashSource);
    QRandomGenerator random(5);
    const QList<deck::Item> items = flashItems({courses::find("small-boat")}, FlashShows::Both);
    FlashDrill drill(flashTasks(items, random, 40), {.startMs = kNow});
    // Every flag right, every hoist wrong: flags get shorter, hoists longer.
    for (int i = 0; !drill.finished(); ++i) {
        const bool hoist = glimpseOf(*drill.current()) == Glimpse::Hoist;
        drill.answer(recorder, reply(*drill.current(), !hoist), 900, kNow + i * 1000);
    }
    QVERIFY(drill.staircase(Glimpse::Flag).displayMs() < steps(-3));
    QVERIFY(drill.staircase(Glimpse::Hoist).displayMs() > steps(3));
    // Neither turned: neither settled, and the last answer says so of both.
    const QList<QVariantList> rows =
        progressRows(temp.path(), "SELECT figures FROM attempts ORDER BY id DESC LIMIT 1");
    QCOMPARE(rows.at(0).at(0).toString().section(' ', 1), "flags=none hoists=none");
    const FlashFigures end = *flashFiguresFromText(rows.at(0).at(0).toString());
    QVERIFY(end.asked[0] && end.asked[1] && !end.threshold[0] && !end.threshold[1]);
}

void TestFlashRound::thresholdsByDay()
{
    TempStore temp;
    constexpr qint64 kDay = 24 * 3600 * 1000;
    const qint64 noon = kNow + kDay / 2;
    const auto keep = [&](qint64 at, const QString& figures) {
        progress::Attempt a;
        a.kind = kindWord(Kind::Flash);
        a.mode = modeWord(Mode::Drill);
        a.source = kFlashSource;
        a.item = a.expected = a.given = "flag:a";
        a.correct = true;
        a.answeredAt = at;
        a.figures = figures;
        QVERIFY(temp.store.record(a).saved);
    };
    // Day one: two rounds of flags, 100 and 400 ms, and an answer within a round.
    keep(noon, "shown=1000.0");
    keep(noon + 1, "shown=125.9 flags=100.0");
    keep(noon + 2, "shown=501.2 seen=dusk flags=400.0 hoists=none");
    // Day two: a round that did not settle only.
    keep(noon + kDay, "shown=1000.0 flags=none");
    // Day four: hoists at 300 ms.
    keep(noon + 3 * kDay, "shown=316.2 hoists=300.0");

    const QList<FlashDay> days = flashDays(temp.store);
    const auto dayOf = [](qint64 at) {
        return QDateTime::fromMSecsSinceEpoch(at).toLocalTime().date();
    };
    QCOMPARE(days.size(), 2);
    QCOMPARE(days[0].day, dayOf(noon));
    QCOMPARE(*days[0].best[0], 100.0);
    QCOMPARE(*days[0].mean[0], 200.0); // the geometric mean of 100 and 400
    QVERIFY(!days[0].mean[1]);
    QCOMPARE(days[1].day, dayOf(noon + 3 * kDay));
    QVERIFY(!days[1].best[0]);
    QCOMPARE(*days[1].best[1], 300.0);
    QCOMPARE(*days[1].mean[1], 300.0);
}

QTEST_GUILESS_MAIN(TestFlashRound)
#include "tst_flashround.moc"
