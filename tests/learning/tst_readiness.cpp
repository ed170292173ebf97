// Readiness worked out by hand. The forgetting curve of FSRS-6 with the default weights is
// R(t, S) = (1 + f t / S)^-0.1542, f = 0.9^(1 / -0.1542) - 1 = 0.98034649, t in days since the
// last review; a card counts R at the horizon, or 0 when never answered or last answered wrong.
// The tests run in UTC, so an exam day begins at 00:00 UTC.

#include "learning/readiness.h"

#include <QDateTime>
#include <QTest>

namespace {

constexpr qint64 kMinute = 60 * 1000;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;
// 1 March 2026, 12:00 UTC.
const qint64 kNow = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();

readiness::CardRecord reviewCard(double stability, qint64 lastReview, bool lastRight)
{
    fsrs::Card card;
    card.state = lastRight ? fsrs::State::Review : fsrs::State::Relearning;
    card.stability = stability;
    card.lastReview = lastReview;
    card.reps = 5;
    return {card, lastRight};
}

} // namespace

using Record = std::optional<readiness::CardRecord>;
Q_DECLARE_METATYPE(Record)
Q_DECLARE_METATYPE(std::optional<QDate>)

class TestReadiness : public QObject
{
    Q_OBJECT
private slots:
    void cardValue_data();
    void cardValue();
    void horizon_data();
    void horizon();
    void itemMasteryOverChosenCourses();
    void courseIsTheMeanOfItsCards();
    void excusedItemsAreLeftOut();
};

void TestReadiness::cardValue_data()
{
    QTest::addColumn<Record>("record");
    QTest::addColumn<std::optional<QDate>>("examDate");
    QTest::addColumn<double>("expected");

    const std::optional<QDate> none;
    QTest::newRow("new card") << Record() << none << 0.0;

    // A first answer wrong: FSRS gives it stability w0 = 0.212 and a fair recall, but it counts 0.
    fsrs::Card failed = fsrs::Scheduler().review(fsrs::newCard(kNow - kMinute), fsrs::Rating::Again,
                                                 kNow - kMinute);
    QTest::newRow("failed a minute ago") << Record({failed, false}) << none << 0.0;

    // Stability 50 days, last reviewed a day ago: R(2, 50) = 0.99408633 when answered right...
    QTest::newRow("mature, answered right")
        << Record(reviewCard(50, kNow - kDay, true)) << none << 0.99408633;
    // ... and 0 when that answer was wrong.
    QTest::newRow("mature, just failed")
        << Record(reviewCard(50, kNow - kMinute, false)) << none << 0.0;

    // Right on 1, 4 and 15 February (Good each time); the scheduler's stability afterwards is
    // checked below, and R(t, S) worked out for t = 14.5 + 1 days.
    const fsrs::Scheduler scheduler;
    fsrs::Card card = fsrs::newCard(kNow - 28 * kDay);
    for (qint64 at : {kNow - 28 * kDay, kNow - 25 * kDay, kNow - 14 * kDay - 12 * kHour})
        card = scheduler.review(card, fsrs::Rating::Good, at);
    QTest::newRow("right three times over a month")
        << Record({card, true}) << none << 0.0; // filled in by cardValue()

    // Stability 10, last reviewed two days ago, exam on 15 March: t = 2 + 13.5 = 15.5 days,
    // R(15.5, 10) = 0.86719415 (one day from now it would be R(3, 10) = 0.96...).
    QTest::newRow("exam in a fortnight") << Record(reviewCard(10, kNow - 2 * kDay, true))
                                         << std::optional(QDate(2026, 3, 15)) << 0.86719415;
    // Stability 10, last reviewed now; a past exam date looks one day ahead: R(1, 10).
    QTest::newRow("exam date past")
        << Record(reviewCard(10, kNow, true)) << std::optional(QDate(2026, 2, 20)) << 0.98568241;
}

void TestReadiness::cardValue()
{
    QFETCH(Record, record);
    QFETCH(std::optional<QDate>, examDate);
    QFETCH(double, expected);
    if (QByteArray(QTest::currentDataTag()) == "right three times over a month") {
        QCOMPARE(record->card.state, fsrs::State::Review);
        QCOMPARE(record->card.stability, 49.9744847);
        // R(15.5, 49.9744847) by hand.
        expected = 0.95988893;
    }
    const double value = readiness::cardValue(record, readiness::horizon(kNow, examDate));
    QVERIFY2(qAbs(value - expected) < 1e-8,
             qPrintable(QStringLiteral("%1 != %2").arg(value, 0, 'f', 8).arg(expected)));
}

void TestReadiness::horizon_data()
{
    QTest::addColumn<std::optional<QDate>>("examDate");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("none") << std::optional<QDate>() << kNow + kDay;
    QTest::newRow("invalid") << std::optional(QDate()) << kNow + kDay;
    QTest::newRow("past") << std::optional(QDate(2026, 2, 1)) << kNow + kDay;
    QTest::newRow("today") << std::optional(QDate(2026, 3, 1)) << kNow + kDay;
    // The exam day begins 12 hours after now: still one day ahead.
    QTest::newRow("tomorrow") << std::optional(QDate(2026, 3, 2)) << kNow + kDay;
    QTest::newRow("day after tomorrow")
        << std::optional(QDate(2026, 3, 3)) << kNow + kDay + 12 * kHour;
    QTest::newRow("fortnight") << std::optional(QDate(2026, 3, 15))
                               << kNow + 13 * kDay + 12 * kHour;
}

void TestReadiness::horizon()
{
    QFETCH(std::optional<QDate>, examDate);
    QFETCH(qint64, expected);
    QCOMPARE(readiness::horizon(kNow, examDate), expected);
}

void TestReadiness::itemMasteryOverChosenCourses()
{
    const deck::Item alpha = deck::flagItem(flagForKey("a"));
    const QString id = alpha.id;
    // Flag to name learnt well, name to flag failed, the meaning never answered.
    const readiness::Snapshot snapshot(
        {{readiness::Snapshot::key(id, QStringLiteral("name")), reviewCard(50, kNow - kDay, true)},
         {readiness::Snapshot::key(id, QStringLiteral("picture")),
          reviewCard(50, kNow - kDay, false)},
         {readiness::Snapshot::key(id, QStringLiteral("lamp-letter")), reviewCard(10, kNow, true)}},
        kNow + kDay);

    // The light course asks the lamp to the letter and to the meaning: the meaning never
    // answered is the weakest.
    const readiness::ItemMastery light =
        snapshot.item(alpha, courses::known({QStringLiteral("light")}));
    QCOMPARE(light.weakest, std::optional(0.0));
    // Name, picture, meaning, from-meaning, Morse, and the lamp to the letter and the meaning.
    QCOMPARE(light.directions.size(), 7);
    for (const readiness::DirectionMastery& d : light.directions) {
        const bool asked = d.direction == deck::Direction::LampLetter ||
                           d.direction == deck::Direction::LampMeaning;
        QCOMPARE(d.value.has_value(), asked);
    }
    // The letters course asks name and picture: the failed picture card makes it 0, and the
    // meaning is not in the course (no value, not 0).
    const readiness::ItemMastery letters =
        snapshot.item(alpha, courses::known({QStringLiteral("letters")}));
    QCOMPARE(letters.weakest, std::optional(0.0));
    QCOMPARE(letters.directions[2].direction, deck::Direction::Meaning);
    QCOMPARE(letters.directions[2].value, std::nullopt);
    QCOMPARE(letters.directions[0].value, std::optional(0.99408633));

    // A course that does not take the item leaves it with no mastery at all.
    const readiness::ItemMastery flagsOnly =
        snapshot.item(alpha, courses::known({QStringLiteral("signals")}));
    QCOMPARE(flagsOnly.weakest, std::nullopt);
    for (const readiness::DirectionMastery& d : flagsOnly.directions)
        QCOMPARE(d.value, std::nullopt);
}

void TestReadiness::courseIsTheMeanOfItsCards()
{
    // Two of the small-boat course's 28 cards are known, each worth R(2, 50) = 0.99408633.
    const readiness::Snapshot snapshot(
        {{readiness::Snapshot::key(QStringLiteral("signal:NC"), QStringLiteral("signal")),
          reviewCard(50, kNow - kDay, true)},
         {readiness::Snapshot::key(QStringLiteral("flag:h"), QStringLiteral("name")),
          reviewCard(50, kNow - kDay, true)},
         // Not in the course: no effect on it.
         {readiness::Snapshot::key(QStringLiteral("flag:z"), QStringLiteral("name")),
          reviewCard(50, kNow - kDay, true)}},
        kNow + kDay);
    QVERIFY(qAbs(snapshot.course(*courses::find(QStringLiteral("small-boat"))) -
                 2 * 0.99408633 / 28) < 1e-8);
    QCOMPARE(snapshot.course(*courses::find(QStringLiteral("numerals"))), 0.0);
}

void TestReadiness::excusedItemsAreLeftOut()
{
    // A flag that the learner's colour vision cannot tell from another, never answered: its cards
    // leave the course's mean instead of counting as unknown; the one known card now weighs more.
    const courses::CourseRow& course = *courses::find(QStringLiteral("small-boat"));
    const QString h = QStringLiteral("flag:h");
    const QList<deck::Card> cards = courses::cards(course);
    const auto ofH = std::count_if(cards.begin(), cards.end(),
                                   [&](const deck::Card& c) { return c.item.id == h; });
    QVERIFY(ofH > 0);
    readiness::Snapshot snapshot(
        {{readiness::Snapshot::key(QStringLiteral("signal:NC"), QStringLiteral("signal")),
          reviewCard(50, kNow - kDay, true)}},
        kNow + kDay);
    const double before = snapshot.course(course);
    snapshot.excuse({h});
    QVERIFY(qAbs(snapshot.course(course) - before * cards.size() / (cards.size() - ofH)) < 1e-9);
    // A course whose every card is excused is not ready at all, not undefined.
    QSet<QString> all;
    for (const deck::Card& c : courses::cards(*courses::find(QStringLiteral("numerals"))))
        all.insert(c.item.id);
    snapshot.excuse(all);
    QCOMPARE(snapshot.course(*courses::find(QStringLiteral("numerals"))), 0.0);
}

QTEST_GUILESS_MAIN(TestReadiness)
#include "tst_readiness.moc"
