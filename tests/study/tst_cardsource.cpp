// The cards a practice round asks: due before new, the day's allowance, siblings spaced apart
// and kept for tomorrow, studying ahead, and a list of cards kept inside the chosen courses.

#include "progress/calendar.h"
#include "study/cardsource.h"

#include <QTest>

using namespace study;

namespace {

constexpr qint64 kHour = 3'600'000;
constexpr qint64 kDay = 24 * kHour;
// Noon of a day, so that "today" reaches both hours before and after.
const qint64 kNow = progress::calendar::startOfDay(1772409600000) + 12 * kHour;

deck::Card cardOf(const QString& item, deck::Direction direction)
{
    return {*deck::item(item), direction};
}

QStringList names(const QList<deck::Card>& cards)
{
    QStringList list;
    for (const deck::Card& card : cards)
        list << card.item.id.section(':', 1) + '/' + deck::directionWord(card.direction);
    return list;
}

// Every pair of cards of one item stands at least `gap` apart.
bool spacedApart(const QList<deck::Card>& cards, int gap)
{
    for (qsizetype i = 0; i < cards.size(); ++i)
        for (qsizetype j = i + 1; j < cards.size() && j - i < gap; ++j)
            if (cards[i].item == cards[j].item)
                return false;
    return true;
}

} // namespace

class TestCardSource : public QObject
{
    Q_OBJECT

private slots:
    void dueFirstThenNewWithinTheAllowance()
    {
        using D = deck::Direction;
        const QList<deck::Card> pool = {cardOf("flag:a", D::Name), cardOf("flag:b", D::Name),
                                        cardOf("flag:c", D::Name), cardOf("flag:d", D::Name),
                                        cardOf("flag:e", D::Name)};
        const QList<Known> known = {{pool[3], false, kNow - kHour, kNow - 2 * kDay},
                                    {pool[1], false, kNow - kDay, kNow - 3 * kDay},
                                    {pool[2], false, kNow + kDay, kNow - 3 * kDay}};
        const Plan p = plan(known, kNow, 10, 1, pool);
        // Most overdue first; then one new card, in teaching order; c is not due.
        QCOMPARE(names(p.cards), QStringList({"b/name", "d/name", "a/name"}));
        QCOMPARE(p.due, 2);
        QCOMPARE(p.fresh, 1);
        QCOMPARE(names(plan(known, kNow, 1, 1, pool).cards), QStringList({"b/name"}));
        // A card whose only answer was taken back is new again.
        QList<Known> takenBack = known;
        takenBack[1].isNew = true;
        QCOMPARE(names(plan(takenBack, kNow, 10, 2, pool).cards),
                 QStringList({"d/name", "a/name", "b/name"}));
    }

    void siblingsStandApart_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("gap"); // the gap that can be kept
        QTest::newRow("long enough") << 6 << kSiblingGap;
        QTest::newRow("three items: as far as they go") << 3 << 3;
        QTest::newRow("one item") << 1 << 1;
    }

    void siblingsStandApart()
    {
        QFETCH(int, items);
        QFETCH(int, gap);
        // Each item in three directions, in teaching order: siblings side by side.
        QList<deck::Card> cards;
        for (int i = 0; i < items; ++i)
            for (deck::Direction d :
                 {deck::Direction::Name, deck::Direction::Picture, deck::Direction::Meaning})
                cards << cardOf(QStringLiteral("flag:%1").arg(QChar(u'a' + i)), d);
        const QList<deck::Card> order = spaced(cards);
        QCOMPARE(order.size(), cards.size());
        for (const deck::Card& card : cards)
            QVERIFY(order.contains(card));
        QVERIFY2(spacedApart(order, gap), qPrintable(names(order).join(' ')));
        // A plan of new cards is spaced the same way.
        QVERIFY(spacedApart(plan({}, kNow, 100, 100, cards).cards, gap));
    }

    void otherDirectionsAnsweredTodayWaitForTomorrow()
    {
        using D = deck::Direction;
        const deck::Card aName = cardOf("flag:a", D::Name), aPicture = cardOf("flag:a", D::Picture);
        const deck::Card bName = cardOf("flag:b", D::Name);
        // a's name was answered this morning; its picture and b's name are due.
        QList<Known> known = {{aName, false, kNow + kDay, kNow - 3 * kHour},
                              {aPicture, false, kNow - kHour, kNow - 2 * kDay},
                              {bName, false, kNow - kHour, kNow - 2 * kDay}};
        const QList<deck::Card> pool = {aName, aPicture, bName};
        QCOMPARE(names(plan(known, kNow, 10, 0, pool).cards), QStringList({"b/name"}));
        // With nothing else to ask, the sibling is asked.
        known.removeLast();
        QCOMPARE(names(plan(known, kNow, 10, 0, pool).cards), QStringList({"a/picture"}));
        // Answered yesterday, it waits no longer.
        known[0].lastReview = kNow - kDay;
        QCOMPARE(plan(known, kNow, 10, 0, pool).cards.size(), 1);
    }

    void studyingAheadTakesTheSoonestThenNewCards()
    {
        using D = deck::Direction;
        const QList<deck::Card> pool = {cardOf("flag:a", D::Name), cardOf("flag:b", D::Name),
                                        cardOf("flag:c", D::Name), cardOf("flag:d", D::Name)};
        const QList<Known> known = {{pool[0], false, kNow + 3 * kDay, kNow - 3 * kDay},
                                    {pool[1], false, kNow + kDay, kNow - 3 * kDay}};
        // Nothing is due and the day's new cards are spent.
        QVERIFY(available(known, kNow, 0, pool).cards.isEmpty());
        const Plan p = ahead(known, kNow, 3, pool);
        QCOMPARE(names(p.cards), QStringList({"b/name", "a/name", "c/name"}));
        QCOMPARE(p.early, 2);
        QCOMPARE(p.fresh, 1);
    }

    void aListOfCardsStaysInsideTheChosenCourses()
    {
        // The flags mixed up most may include one the course does not teach.
        const QList<deck::Card> mixedUp = {cardOf("flag:e", deck::Direction::Name),
                                           cardOf("flag:a", deck::Direction::Name),
                                           cardOf("flag:a", deck::Direction::Morse)};
        const QList<deck::Card> kept =
            withinCourses(mixedUp, courses::known({QStringLiteral("small-boat")}));
        QCOMPARE(names(kept), QStringList({"a/name"}));
    }
};

QTEST_GUILESS_MAIN(TestCardSource)
#include "tst_cardsource.moc"
