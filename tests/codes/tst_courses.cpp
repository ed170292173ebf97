// The courses: each takes the cards the learner expects of it, in teaching order and each card
// once; courses that share cards make one card of each; unknown ids are left out.

#include "codes/catalogue.h"
#include "codes/courses.h"
#include "codes/signals.h"

#include <QSet>
#include <QTest>

namespace {

QSet<QString> itemIds(const QList<deck::Card>& cards)
{
    QSet<QString> ids;
    for (const deck::Card& card : cards)
        ids.insert(card.item.id);
    return ids;
}

QSet<deck::Direction> directionsOf(const QList<deck::Card>& cards)
{
    QSet<deck::Direction> set;
    for (const deck::Card& card : cards)
        set.insert(card.direction);
    return set;
}

// The emergency panel's signals, counted from the catalogue itself.
int emergencySignalCount()
{
    QSet<QString> codes;
    for (const twoflag::SignalRow& row : twoflag::kCatalogue)
        if (row.panel == twoflag::Panel::EC && row.hoist != twoflag::Hoist::None)
            codes.insert(tableText(twoflag::signalCode(row)));
    return int(codes.size());
}

} // namespace

class TestCourses : public QObject
{
    Q_OBJECT
private slots:
    void cardsOfEachCourse_data();
    void cardsOfEachCourse();
    void smallBoatTakesItsItems();
    void meaningsLeaveOutTheFlagWithout();
    void sharedCardsCountOnce();
    void unknownIdsLeftOut();
};

void TestCourses::cardsOfEachCourse_data()
{
    using D = deck::Direction;
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("cards");
    QTest::addColumn<QList<D>>("directions");
    // The forty flags by name both ways (80), the 25 letter meanings both ways (50), the Morse of
    // the 36 letters and numerals, the 64 signals both ways (128), the lamp to the letter (36)
    // and to the meaning (25): the race signals are a course of their own.
    QTest::newRow("all") << "all" << 104 << 80 + 50 + 36 + 128 + 36 + 25
                         << QList<D>{D::Name,   D::Picture, D::Meaning,    D::FromMeaning, D::Morse,
                                     D::Signal, D::Hoist,   D::LampLetter, D::LampMeaning};
    QTest::newRow("letters") << "letters" << 26 << 52 << QList<D>{D::Name, D::Picture};
    // Ten numeral pennants, three substitutes and the code pennant.
    QTest::newRow("numerals") << "numerals" << 14 << 28 << QList<D>{D::Name, D::Picture};
    // The 25 letters with a meaning; the code pennant's note is no meaning to ask.
    QTest::newRow("meanings") << "meanings" << 25 << 50 << QList<D>{D::Meaning, D::FromMeaning};
    // Six flags in four directions, two signals in two.
    QTest::newRow("small-boat") << "small-boat" << 8 << 28
                                << QList<D>{D::Name,        D::Picture, D::Meaning,
                                            D::FromMeaning, D::Signal,  D::Hoist};
    // The lamp to the letter for all 26 letters, to the meaning for the 25 that have one.
    QTest::newRow("light") << "light" << 26 << 51 << QList<D>{D::LampLetter, D::LampMeaning};
    QTest::newRow("signals") << "signals" << 64 << 128 << QList<D>{D::Signal, D::Hoist};
    QTest::newRow("emergency") << "emergency" << emergencySignalCount()
                               << 2 * emergencySignalCount() << QList<D>{D::Signal, D::Hoist};
    // 24 race signals to their meaning, from it and to their sounds; the eight whose flag means
    // something else in the Code (N, X, S, L, M, Y, P and the answering pennant) in both settings.
    QTest::newRow("racing") << "racing" << 24 << 3 * 24 + 2 * 8
                            << QList<D>{D::RaceMeaning, D::RaceSignal, D::RaceSounds, D::AtRace,
                                        D::InCode};
}

void TestCourses::cardsOfEachCourse()
{
    QFETCH(QString, id);
    QFETCH(int, items);
    QFETCH(int, cards);
    QFETCH(QList<deck::Direction>, directions);
    const courses::CourseRow* course = courses::find(id);
    QVERIFY(course);
    QCOMPARE(courses::id(*course), id);
    QVERIFY(!courses::title(*course).isEmpty());
    const QList<deck::Card> list = courses::cards(*course);
    QCOMPARE(list.size(), cards);
    QCOMPARE(itemIds(list).size(), items);
    QCOMPARE(directionsOf(list), QSet<deck::Direction>(directions.begin(), directions.end()));
    // Teaching order, each card once, each one the deck asks.
    const QList<deck::Card>& order = deck::cardsInTeachingOrder();
    qsizetype last = -1;
    for (const deck::Card& card : list) {
        const qsizetype at = order.indexOf(card);
        QVERIFY(at > last);
        last = at;
        QVERIFY(courses::asks(*course, card));
    }
}

void TestCourses::smallBoatTakesItsItems()
{
    const QList<deck::Card> list = courses::cards(*courses::find(QStringLiteral("small-boat")));
    QStringList names;
    for (const QString& id : itemIds(list))
        names.append(deck::name(*deck::item(id)));
    names.sort();
    QCOMPARE(names, QStringList({"A Alpha", "B Bravo", "C Charlie", "D Delta", "H Hotel",
                                 "N November", "NC", "RY"}));
}

void TestCourses::meaningsLeaveOutTheFlagWithout()
{
    const QSet<QString> ids = itemIds(courses::cards(*courses::find(QStringLiteral("meanings"))));
    QVERIFY(!ids.contains(deck::flagItem(flagForKey("r")).id));
    // "(Also full stop or decimal point.)" is a note on the pennant's other use, told beside it.
    const deck::Item pennant = deck::flagItem(flagForKey("#"));
    QVERIFY(!ids.contains(pennant.id));
    QCOMPARE(deck::note(pennant), QStringLiteral("(Also full stop or decimal point.)"));
    QVERIFY(deck::note(deck::flagItem(flagForKey("a"))).isEmpty());
    for (const QString& id : ids)
        QVERIFY2(!deck::meaning(*deck::item(id)).isEmpty(), qPrintable(id));
}

void TestCourses::sharedCardsCountOnce()
{
    // "small-boat" asks the meanings of A, B, C, D, H and N both ways, as "meanings" does;
    // "light" asks its letters by the lamp, which no other course does.
    const QList<deck::Card> both = courses::cards(courses::known(
        {QStringLiteral("light"), QStringLiteral("meanings"), QStringLiteral("small-boat")}));
    QCOMPARE(both.size(), 51 + 50 + 28 - 12);
    QCOMPARE(QSet<QString>(itemIds(both)).size(), 26 + 2);
    for (qsizetype i = 0; i < both.size(); ++i)
        QCOMPARE(both.indexOf(both[i]), i);
    // "all" holds every other course but the race signals', which hold the rest.
    QCOMPARE(courses::cards(courses::known(
                 {QStringLiteral("all"), QStringLiteral("letters"), QStringLiteral("racing")})),
             deck::cardsInTeachingOrder());
    const QList<deck::Card> racing = courses::cards(*courses::find(QStringLiteral("racing")));
    for (const deck::Card& card : courses::cards(*courses::find(QStringLiteral("all"))))
        QVERIFY(!racing.contains(card));
}

void TestCourses::unknownIdsLeftOut()
{
    const QList<const courses::CourseRow*> chosen =
        courses::known({QStringLiteral("signals"), QStringLiteral("sailing"),
                        QStringLiteral("letters"), QStringLiteral("signals")});
    QCOMPARE(chosen.size(), 2);
    QCOMPARE(courses::id(*chosen[0]), QStringLiteral("letters"));
    QCOMPARE(courses::id(*chosen[1]), QStringLiteral("signals"));
    QVERIFY(!courses::find(QStringLiteral("Letters")));
}

QTEST_GUILESS_MAIN(TestCourses)
#include "tst_courses.moc"
