// The review scheduler on cases worked out by hand from the FSRS-6 formulas with the default
// weights, and on the learning steps.

#include "scheduler/fsrs.h"

#include <QtTest>

#include <stdexcept>

using fsrs::Card;
using fsrs::Rating;
using fsrs::State;

namespace {

constexpr qint64 kMinute = 60 * 1000;
constexpr qint64 kDay = 24 * 60 * kMinute;
// 2024-03-10 08:00:00 UTC.
constexpr qint64 kMorning = 1710057600000;
// 2024-03-10 23:58:00 UTC, two minutes before a new UTC day.
constexpr qint64 kLateEvening = kMorning + 15 * 60 * kMinute + 58 * kMinute;

// A card in review with stability 10 and difficulty 5, last reviewed at kMorning.
Card reviewCard()
{
    Card card;
    card.state = State::Review;
    card.stability = 10;
    card.difficulty = 5;
    card.reps = 3;
    card.lastReview = kMorning;
    card.due = kMorning + 10 * kDay;
    return card;
}

} // namespace

class TestFsrs : public QObject
{
    Q_OBJECT
private slots:
    void firstAnswer_data();
    void firstAnswer();
    void learningSteps_data();
    void learningSteps();
    void lapseFromReview();
    void overdueByAYear_data();
    void overdueByAYear();
    void elapsedDaysAreCalendarDays();
    void intervalsMayPassTheMaximum_data();
    void intervalsMayPassTheMaximum();
    void retrievability();
    void retrievabilityNearTheTargetAtTheDueTime();
    void invalidInput();
    void calendarDaysBetween_data();
    void calendarDaysBetween();
    void roundHalfUp_data();
    void roundHalfUp();
};

void TestFsrs::firstAnswer_data()
{
    QTest::addColumn<int>("rating");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("step");
    QTest::addColumn<qint64>("dueAfter");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");

    // S0 = w[G-1]; D0 = w4 - e^((G-1) w5) + 1, rounded to 8 decimals and clamped to [1, 10].
    // Hard waits halfway between the two learning steps: (1 + 10) / 2 = 5.5, rounded up.
    QTest::newRow("again") << 1 << 1 << 0 << 1 * kMinute << 0.212 << 6.4133;
    QTest::newRow("hard") << 2 << 1 << 0 << 6 * kMinute << 1.2931 << 5.11217071;
    QTest::newRow("good") << 3 << 1 << 1 << 10 * kMinute << 2.3065 << 2.11810397;
    // Easy skips learning: interval round(8.2956 * 1.0) = 8 days; D0 = -4.77 clamps to 1.
    QTest::newRow("easy") << 4 << 2 << 0 << 8 * kDay << 8.2956 << 1.0;
}

void TestFsrs::firstAnswer()
{
    QFETCH(int, rating);
    QFETCH(int, state);
    QFETCH(int, step);
    QFETCH(qint64, dueAfter);
    QFETCH(double, stability);
    QFETCH(double, difficulty);

    const fsrs::Scheduler scheduler;
    const Card before = fsrs::newCard(kMorning - kDay);
    QCOMPARE(scheduler.retrievability(before, kMorning), 0.0);
    const Card card = scheduler.review(before, static_cast<Rating>(rating), kMorning);
    QCOMPARE(static_cast<int>(card.state), state);
    QCOMPARE(card.learningSteps, step);
    QCOMPARE(card.due - kMorning, dueAfter);
    QCOMPARE(card.stability, stability);
    QCOMPARE(card.difficulty, difficulty);
    QCOMPARE(card.reps, 1);
    QCOMPARE(card.lapses, 0);
    QCOMPARE(card.lastReview, kMorning);
}

void TestFsrs::learningSteps_data()
{
    QTest::addColumn<QList<int>>("ratings");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("step");
    QTest::addColumn<qint64>("dueAfter");
    QTest::addColumn<int>("lapses");

    // Answers one minute apart on one day. Learning steps are 1 and 10 minutes, relearning 10.
    QTest::newRow("good good graduates") << QList<int>{3, 3} << 2 << 0 << 2 * kDay << 0;
    QTest::newRow("hard keeps the step") << QList<int>{3, 2} << 1 << 1 << 6 * kMinute << 0;
    QTest::newRow("again restarts") << QList<int>{3, 1} << 1 << 0 << 1 * kMinute << 0;
    QTest::newRow("hard then good") << QList<int>{2, 3} << 1 << 1 << 10 * kMinute << 0;
    QTest::newRow("again good good") << QList<int>{1, 3, 3} << 2 << 0 << 1 * kDay << 0;
    QTest::newRow("lapse relearns") << QList<int>{4, 1} << 3 << 0 << 10 * kMinute << 1;
    // A single relearning step: Hard waits 1.5 times it.
    QTest::newRow("relearning hard") << QList<int>{4, 1, 2} << 3 << 0 << 15 * kMinute << 1;
    QTest::newRow("relearning again") << QList<int>{4, 1, 1} << 3 << 0 << 10 * kMinute << 1;
    QTest::newRow("relearning good") << QList<int>{4, 1, 3} << 2 << 0 << 3 * kDay << 1;
    QTest::newRow("relearning hard good") << QList<int>{4, 1, 2, 3} << 2 << 0 << 3 * kDay << 1;
}

void TestFsrs::learningSteps()
{
    QFETCH(QList<int>, ratings);
    QFETCH(int, state);
    QFETCH(int, step);
    QFETCH(qint64, dueAfter);
    QFETCH(int, lapses);

    const fsrs::Scheduler scheduler;
    Card card = fsrs::newCard(kMorning);
    std::int64_t now = kMorning;
    for (int rating : ratings) {
        card = scheduler.review(card, static_cast<Rating>(rating), now);
        now += kMinute;
    }
    const std::int64_t last = now - kMinute;
    QCOMPARE(static_cast<int>(card.state), state);
    QCOMPARE(card.learningSteps, step);
    QCOMPARE(card.due - last, dueAfter);
    QCOMPARE(card.lapses, lapses);
    QCOMPARE(card.reps, ratings.size());
    QCOMPARE(card.lastReview, last);
}

void TestFsrs::lapseFromReview()
{
    // Forgotten on the due day: R = (1 + factor * 10 / 10)^-w20 = 0.9.
    // S'f = w11 D^-w12 ((S + 1)^w13 - 1) e^(w14 (1 - R)) = 1.39198697, below S / e^(w17 w18).
    // D' = w7 D0(4) + (1 - w7) (D + 2 w6 (10 - D) / 9) = 8.34176237.
    const fsrs::Scheduler scheduler;
    const std::int64_t now = kMorning + 10 * kDay;
    QCOMPARE(scheduler.retrievability(reviewCard(), now), 0.9);
    const Card card = scheduler.review(reviewCard(), Rating::Again, now);
    QCOMPARE(card.state, State::Relearning);
    QCOMPARE(card.learningSteps, 0);
    QCOMPARE(card.due, now + 10 * kMinute);
    QCOMPARE(card.stability, 1.39198697);
    QCOMPARE(card.difficulty, 8.34176237);
    QCOMPARE(card.lapses, 1);
    QCOMPARE(card.reps, 4);
}

void TestFsrs::overdueByAYear_data()
{
    QTest::addColumn<int>("rating");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<int>("days");

    // R = (1 + factor * 365 / 10)^-w20 = 0.57355868; recalled anyway, so stability grows a lot:
    // S' = S (1 + e^w8 (11 - D) S^-w9 (e^(w10 (1 - R)) - 1) penalty bonus), interval round(S').
    QTest::newRow("hard") << 2 << 74.61989534 << 6.66599536 << 75;
    QTest::newRow("good") << 3 << 117.44911097 << 4.99022837 << 117;
    QTest::newRow("easy") << 4 << 211.24143994 << 3.31446137 << 211;
}

void TestFsrs::overdueByAYear()
{
    QFETCH(int, rating);
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    QFETCH(int, days);

    const fsrs::Scheduler scheduler;
    const std::int64_t now = kMorning + 365 * kDay;
    QCOMPARE(scheduler.retrievability(reviewCard(), now), 0.57355868);
    const Card card = scheduler.review(reviewCard(), static_cast<Rating>(rating), now);
    QCOMPARE(card.state, State::Review);
    QCOMPARE(card.stability, stability);
    QCOMPARE(card.difficulty, difficulty);
    QCOMPARE(card.due, now + days * kDay);
    QCOMPARE(card.lapses, 0);
}

void TestFsrs::elapsedDaysAreCalendarDays()
{
    // Two reviews a few minutes apart count as a day apart when a UTC midnight lies between
    // them: the second is then no same-day review.
    const fsrs::Scheduler scheduler;
    const Card first = scheduler.review(fsrs::newCard(kLateEvening), Rating::Good, kLateEvening);

    const std::int64_t sameDay = kLateEvening + kMinute;
    const Card again = scheduler.review(first, Rating::Good, sameDay);
    QCOMPARE(again.stability, 2.3065); // short-term growth below 1 is masked
    QCOMPARE(again.due, sameDay + 2 * kDay);

    // R = forgetting curve at 1 day = 0.9468475, then the recall formula.
    const std::int64_t nextDay = kLateEvening + 2 * kMinute + 30 * 1000;
    const Card later = scheduler.review(first, Rating::Good, nextDay);
    QCOMPARE(later.stability, 7.31530068);
    QCOMPARE(later.due, nextDay + 7 * kDay);
    QCOMPARE(later.difficulty, again.difficulty);
}

void TestFsrs::intervalsMayPassTheMaximum_data()
{
    QTest::addColumn<int>("maximumInterval");
    QTest::addColumn<int>("rating");
    QTest::addColumn<int>("days");

    // Hard is capped, but Good must stay a day past Hard and Easy a day past Good.
    QTest::newRow("default hard") << 36500 << 2 << 36500;
    QTest::newRow("default easy") << 36500 << 4 << 36502;
    QTest::newRow("30 hard") << 30 << 2 << 30;
    QTest::newRow("30 good") << 30 << 3 << 31;
}

void TestFsrs::intervalsMayPassTheMaximum()
{
    QFETCH(int, maximumInterval);
    QFETCH(int, rating);
    QFETCH(int, days);

    fsrs::Parameters parameters;
    parameters.maximumInterval = maximumInterval;
    const fsrs::Scheduler scheduler(parameters);
    Card card = reviewCard();
    card.stability = 36000;
    card.difficulty = 1;
    const std::int64_t now = kMorning + 3000 * kDay;
    const Card next = scheduler.review(card, static_cast<Rating>(rating), now);
    QCOMPARE(next.due, now + days * kDay);
    QCOMPARE(next.stability, 36500.0);
}

void TestFsrs::retrievability()
{
    const fsrs::Scheduler scheduler;
    const Card card = reviewCard();
    QCOMPARE(scheduler.retrievability(card, kMorning), 1.0);
    // Whole 24-hour periods count here, not calendar days.
    QCOMPARE(scheduler.retrievability(card, kMorning + kDay - 1), 1.0);
    QCOMPARE(scheduler.retrievability(card, kMorning + kDay), 0.98568241);
    // Before the last review counts as no time at all.
    QCOMPARE(scheduler.retrievability(card, kMorning - 5 * kDay), 1.0);

    double previous = 1;
    for (int days = 1; days <= 20000; days += 7) {
        const double r = scheduler.retrievability(card, kMorning + days * kDay);
        QVERIFY2(r < previous, qPrintable(QStringLiteral("day %1").arg(days)));
        QVERIFY(r > 0);
        previous = r;
    }
}

void TestFsrs::retrievabilityNearTheTargetAtTheDueTime()
{
    // A review card is due when recall has fallen to about the requested 90%; the interval is
    // whole days, so not exactly.
    const fsrs::Scheduler scheduler;
    std::int64_t now = kMorning;
    Card card = fsrs::newCard(now);
    const auto ratings =
        std::to_array<Rating>({Rating::Good, Rating::Good, Rating::Good, Rating::Hard, Rating::Good,
                               Rating::Easy, Rating::Again, Rating::Good, Rating::Good});
    int checked = 0;
    for (Rating rating : ratings) {
        card = scheduler.review(card, rating, now);
        if (card.state == State::Review && card.due - now >= 5 * kDay) {
            const double r = scheduler.retrievability(card, card.due);
            QVERIFY2(qAbs(r - 0.9) < 0.01, qPrintable(QString::number(r)));
            ++checked;
        }
        now = card.due;
    }
    QVERIFY(checked >= 4);
}

void TestFsrs::invalidInput()
{
    const fsrs::Scheduler scheduler;
    const Card card = reviewCard();
    // An earlier time on the same UTC day is allowed; a day earlier is not.
    QCOMPARE(scheduler.review(card, Rating::Good, kMorning - kMinute).reps, 4);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             scheduler.review(card, Rating::Good, kMorning - kDay));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             scheduler.review(card, static_cast<Rating>(0), kMorning));

    fsrs::Parameters parameters;
    parameters.requestRetention = 1.5;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, fsrs::Scheduler{parameters});
    parameters.requestRetention = -0.1;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, fsrs::Scheduler{parameters});
    parameters.requestRetention = 0.9;
    parameters.learningStepsMinutes = {1, -10};
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, fsrs::Scheduler{parameters});

    // A retention of 0 means the default; out-of-range weights are clamped.
    parameters = {};
    parameters.requestRetention = 0;
    parameters.w[4] = 50;
    parameters.w[20] = 0;
    const fsrs::Scheduler clamped(parameters);
    QCOMPARE(clamped.parameters().requestRetention, 0.9);
    QCOMPARE(clamped.parameters().w[4], 10.0);
    QCOMPARE(clamped.parameters().w[20], 0.1);
}

void TestFsrs::calendarDaysBetween_data()
{
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<qint64>("days");

    QTest::newRow("same day") << kMorning << kMorning + 15 * 60 * kMinute << qint64(0);
    QTest::newRow("over midnight") << kLateEvening << kLateEvening + 3 * kMinute << qint64(1);
    QTest::newRow("almost two days")
        << kMorning - 8 * 60 * kMinute << kMorning + 2 * kDay - 8 * 60 * kMinute - 1 << qint64(1);
    QTest::newRow("backwards") << kMorning << kMorning - kDay << qint64(-1);
    // Before 1970 a day starts at a negative multiple of a day.
    QTest::newRow("before 1970") << qint64(-kDay - 1) << qint64(-1) << qint64(1);
    QTest::newRow("across 1970") << qint64(-1) << qint64(0) << qint64(1);
}

void TestFsrs::calendarDaysBetween()
{
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(qint64, days);
    QCOMPARE(fsrs::calendarDaysBetween(from, to), days);
}

void TestFsrs::roundHalfUp_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("rounded");

    QTest::newRow("half") << 5.5 << 6.0;
    QTest::newRow("even half") << 2.5 << 3.0;
    QTest::newRow("negative half") << -2.5 << -2.0;
    QTest::newRow("just below half") << 0.49999999999999994 << 0.0;
    QTest::newRow("large") << 4503599627370497.0 << 4503599627370497.0;
}

void TestFsrs::roundHalfUp()
{
    QFETCH(double, x);
    QFETCH(double, rounded);
    QCOMPARE(fsrs::roundHalfUp(x), rounded);
}

QTEST_APPLESS_MAIN(TestFsrs)
#include "tst_fsrs.moc"
