// The hoist drills' questions: every group generated can be hoisted by one set, each source of
// groups shows up, about a third need a substitute and some two, and answers are marked by what
// they read rather than by their letters.

#include "study/hoistquestions.h"

#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace hoistdrill;

// QTest runs each private slot as a test function; a slot with a matching _data slot runs once per
// row that the data slot adds.
class TestHoistQuestions : public QObject
{
    Q_OBJECT
private slots:
    void generatedGroups();
    void marking_data();
    void marking();
    void rules();
};

void TestHoistQuestions::generatedGroups()
{
    // A fixed seed makes generateSet give the same 600 questions on every run, so the loose counts
    // checked below are stable and not flaky.
    QRandomGenerator random(22);
    constexpr int kCount = 600;
    const QList<Question> questions = generateSet(random, kCount);
    QCOMPARE(questions.size(), kCount);
    // What a group of each source looks like.
    const QMap<Source, QString> kShapes = {
        {Source::Number, QStringLiteral("^[0-9]{2,4}$")},
        {Source::Decimal, QStringLiteral("^[0-9]{1,2}\\.[0-9]{1,2}$")},
        {Source::CallSign, QStringLiteral("^(?=.*[A-Z])(?=.*[0-9])[A-Z0-9]{4}$")},
        {Source::Signal, QStringLiteral("^[A-Z]{2}[0-9]{1,2}$")},
        {Source::Word, QStringLiteral("^[A-Z]{3,6}$")},
    };
    QList<int> perSource(kSourceCount, 0);
    int withSubstitute = 0;
    int withTwo = 0;
    int decimals = 0;
    for (int i = 0; i < questions.size(); ++i) {
        const Question& q = questions.at(i);
        // Kinds alternate by position: even indexes ask to make a hoist, odd ones ask to read it.
        QCOMPARE(q.kind, i % 2 == 0 ? Kind::Make : Kind::Read);
        // What is asked can be hoisted, and its hoist reads it back.
        QVERIFY2(q.hoist.ok(), qPrintable(q.group));
        // Round trip: the keys of the built hoist, read back, must give exactly the group that was
        // asked.
        QCOMPARE(hoists::readKeys(q.hoist.keys()).group(), q.group);
        ++perSource[int(q.source)];
        // n is the number of substitutes in the hoist; a question with two or more adds to both
        // counters.
        const int n = substitutesIn(q.hoist);
        withSubstitute += n > 0 ? 1 : 0;
        withTwo += n > 1 ? 1 : 0;
        decimals += q.group.contains(QLatin1Char('.')) ? 1 : 0;
        // value() gives an empty string for a source missing from kShapes, so such groups skip the
        // shape check.
        if (const QString shape = kShapes.value(q.source); !shape.isEmpty())
            QVERIFY2(QRegularExpression(shape).match(q.group).hasMatch(), qPrintable(q.group));
    }
    // Each source needs more than half of an even share; were there five sources, 600 / 5 / 2 =
    // 60, so each would need at least 61 questions.
    for (int n : perSource)
        QVERIFY(n > kCount / kSourceCount / 2);
    // About a third, with a generous margin for chance; two substitutes now and then.
    QVERIFY2(withSubstitute > kCount / 5 && withSubstitute < kCount / 2,
             qPrintable(QString::number(withSubstitute)));
    // 600 / 30 = 20, so more than 20 questions must hold two or more substitutes.
    QVERIFY(withTwo > kCount / 30);
    QVERIFY(decimals > 0);
}

void TestHoistQuestions::marking_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");
    QTest::newRow("make: the hoist") << int(Kind::Make) << "AABA"
                                     << "a,b." << true;
    QTest::newRow("make: capitals and spaces") << int(Kind::Make) << "AABA"
                                               << " A,B. " << true;
    QTest::newRow("make: first substitute for the second") << int(Kind::Make) << "AABA"
                                                           << "a,b," << false;
    // Repeating a flag by typing it again is marked wrong; the repeat has to be a substitute.
    QTest::newRow("make: the flag itself again") << int(Kind::Make) << "VV"
                                                 << "vv" << false;
    // On the keys '.' is a substitute, not the decimal point, so typing the group as written is
    // wrong.
    QTest::newRow("make: the group typed") << int(Kind::Make) << "1.1"
                                           << "1.1" << false;
    QTest::newRow("make: decimal point") << int(Kind::Make) << "1.1"
                                         << "1#," << true;
    QTest::newRow("read: the group") << int(Kind::Read) << "9777"
                                     << "9777" << true;
    QTest::newRow("read: lower case") << int(Kind::Read) << "L2330"
                                      << "l2330" << true;
    // These keys would read back as 9777, but a Read question wants the group itself, not keys.
    QTest::newRow("read: the keys typed back") << int(Kind::Read) << "9777"
                                               << "97./" << false;
}

void TestHoistQuestions::marking()
{
    QFETCH(int, kind);
    QFETCH(QString, group);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    // The source is irrelevant to marking, so Word is used for every row; the hoist comes from
    // hoists::make, as in a generated question.
    const Question question{Kind(kind), Source::Word, group, hoists::make(group)};
    QCOMPARE(isRight(question, answer), right);
}

void TestHoistQuestions::rules()
{
    // The rules are taken from the built hoist, so a group with '.' reports the decimal point.
    const Rules decimal = rulesOf(hoists::make(QStringLiteral("12.33")));
    QVERIFY(decimal.decimalPoint && decimal.thirdSubstitute);
    QVERIFY(!decimal.firstSubstitute && !decimal.secondSubstitute);
    // AABA is hoisted a,b. (first and second substitute, as the marking rows show), so exactly
    // those two rules are set.
    const Rules two = rulesOf(hoists::make(QStringLiteral("AABA")));
    QVERIFY(two.firstSubstitute && two.secondSubstitute && !two.thirdSubstitute);
    QVERIFY(!two.decimalPoint);
}

// Runs without a QApplication, since these tests build no widgets.
QTEST_APPLESS_MAIN(TestHoistQuestions)
#include "tst_hoistquestions.moc"
