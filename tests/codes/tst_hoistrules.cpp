// The rules of a hoist of one set: groups made into hoists and hoists read back, the reasons for
// what cannot be hoisted, and, over a small alphabet, every group against every hoist there is.

#include "codes/hoistrules.h"

#include <QSet>
#include <QTest>

#include <functional>

using namespace hoists;
using Kind = Problem::Kind;

Q_DECLARE_METATYPE(hoists::Problem::Kind)

class TestHoistRules : public QObject
{
    Q_OBJECT
private slots:
    void makeAndRead_data();
    void makeAndRead();
    void groupProblems_data();
    void groupProblems();
    void hoistProblems_data();
    void hoistProblems();
    void labels();
    void everyGroupAgainstEveryHoist();
};

void TestHoistRules::makeAndRead_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("keys");
    QTest::newRow("VV first substitute") << "VV"
                                         << "v,";
    QTest::newRow("1100 third flag of the class") << "1100"
                                                  << "1,0/";
    QTest::newRow("L2330 class starts at 2") << "L2330"
                                             << "l23.0";
    QTest::newRow("AABA substitute in the run") << "AABA"
                                                << "a,b.";
    QTest::newRow("9777 substitute for a substitute") << "9777"
                                                      << "97./";
    QTest::newRow("1.1 decimal point disregarded") << "1.1"
                                                   << "1#,";
    QTest::newRow("lower case accepted") << "vv"
                                         << "v,";
    QTest::newRow("run after the decimal point") << "12.33"
                                                 << "12#3/";
    QTest::newRow("new run of letters") << "A1BB"
                                        << "a1b,";
}

void TestHoistRules::makeAndRead()
{
    QFETCH(QString, group);
    QFETCH(QString, keys);
    const Hoist made = make(group);
    QVERIFY2(made.ok(), qPrintable(made.ok() ? QString() : describe(*made.problem)));
    QCOMPARE(made.keys(), keys);
    const Hoist read = readKeys(keys);
    QVERIFY2(read.ok(), qPrintable(read.ok() ? QString() : describe(*read.problem)));
    QCOMPARE(read.group(), group.toUpper());
}

void TestHoistRules::groupProblems_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("substitute");
    QTest::addColumn<QString>("fault"); // the key of the flag at fault, none for no flag
    QTest::newRow("HH77 first substitute twice")
        << "HH77" << Kind::SubstituteUsed << 4 << 1 << QStringLiteral(",");
    QTest::newRow("A1A numerals above") << "A1A" << Kind::NotInRun << 3 << 0 << QStringLiteral("a");
    QTest::newRow("fourth of its class")
        << "ABCDD" << Kind::NotInRun << 5 << 0 << QStringLiteral("d");
    QTest::newRow("point at the top")
        << ".5" << Kind::DecimalPlace << 1 << 0 << QStringLiteral("#");
    QTest::newRow("point at the bottom")
        << "5." << Kind::DecimalPlace << 2 << 0 << QStringLiteral("#");
    QTest::newRow("point after a letter")
        << "A.1" << Kind::DecimalPlace << 2 << 0 << QStringLiteral("#");
    QTest::newRow("two points together")
        << "1..2" << Kind::DecimalPlace << 2 << 0 << QStringLiteral("#");
    QTest::newRow("second point") << "1.2.3" << Kind::DecimalUsed << 4 << 0 << QStringLiteral("#");
    QTest::newRow("empty") << "" << Kind::Empty << 0 << 0 << QStringLiteral("");
    QTest::newRow("hyphen") << "A-B" << Kind::BadCharacter << 2 << 0 << QStringLiteral("");
    QTest::newRow("sharp s, which upper-cases to two letters")
        << QStringLiteral("A\u00dfB") << Kind::BadCharacter << 2 << 0 << QStringLiteral("");
    QTest::newRow("dotless i, which upper-cases to I")
        << QStringLiteral("\u0131") << Kind::BadCharacter << 1 << 0 << QStringLiteral("");
    QTest::newRow("bad character after an impossible one")
        << "HH77-" << Kind::BadCharacter << 5 << 0 << QStringLiteral("");
}

void TestHoistRules::groupProblems()
{
    QFETCH(QString, group);
    QFETCH(Kind, kind);
    QFETCH(int, place);
    QFETCH(int, substitute);
    QFETCH(QString, fault);
    const Hoist made = make(group);
    QVERIFY(!made.ok());
    QCOMPARE(made.problem->kind, kind);
    QCOMPARE(made.problem->place, place);
    QCOMPARE(made.problem->substitute, substitute);
    QCOMPARE(made.problem->flag, flagForKey(fault.toStdString()));
    QVERIFY(!describe(*made.problem).isEmpty());
}

void TestHoistRules::hoistProblems_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("fault");
    QTest::newRow("substitute at the top")
        << ",a" << Kind::NothingToRepeat << 1 << QStringLiteral(",");
    QTest::newRow("second substitute under one flag")
        << "a." << Kind::NothingToRepeat << 2 << QStringLiteral(".");
    QTest::newRow("third substitute under two flags")
        << "ab/" << Kind::NothingToRepeat << 3 << QStringLiteral("/");
    QTest::newRow("run broken by a letter")
        << "12a/" << Kind::NothingToRepeat << 4 << QStringLiteral("/");
    QTest::newRow("flag twice") << "aba" << Kind::FlagUsed << 3 << QStringLiteral("a");
    QTest::newRow("substitute twice") << "a,b," << Kind::FlagUsed << 4 << QStringLiteral(",");
    QTest::newRow("pennant at the top") << "#1" << Kind::DecimalPlace << 1 << QStringLiteral("#");
    QTest::newRow("pennant at the bottom")
        << "1#" << Kind::DecimalPlace << 2 << QStringLiteral("#");
    QTest::newRow("pennant before a letter")
        << "1#a" << Kind::DecimalPlace << 2 << QStringLiteral("#");
    QTest::newRow("pennant after a letter")
        << "a#1" << Kind::DecimalPlace << 2 << QStringLiteral("#");
    QTest::newRow("run under the pennant only numerals")
        << "ab1#." << Kind::NothingToRepeat << 5 << QStringLiteral(".");
    QTest::newRow("not a key") << "a-" << Kind::BadCharacter << 2 << QStringLiteral("");
    QTest::newRow("Kelvin sign, which lower-cases to k")
        << QStringLiteral("a\u212a") << Kind::BadCharacter << 2 << QStringLiteral("");
    QTest::newRow("nothing") << "" << Kind::Empty << 0 << QStringLiteral("");
}

void TestHoistRules::hoistProblems()
{
    QFETCH(QString, keys);
    QFETCH(Kind, kind);
    QFETCH(int, place);
    QFETCH(QString, fault);
    const Hoist read = readKeys(keys);
    QVERIFY(!read.ok());
    QCOMPARE(read.problem->kind, kind);
    QCOMPARE(read.problem->place, place);
    QCOMPARE(read.problem->flag, flagForKey(fault.toStdString()));
    QVERIFY(!describe(*read.problem).isEmpty());
}

void TestHoistRules::labels()
{
    const Hoist hoist = make(QStringLiteral("L2330"));
    QCOMPARE(substituteLabel(hoist.steps.at(3)),
             QStringLiteral("2nd substitute: repeats 3, the second numeral from the top"));
    QCOMPARE(substituteLabel(make(QStringLiteral("AABA")).steps.at(3)),
             QStringLiteral("2nd substitute: repeats A, the second letter from the top"));
    QCOMPARE(substituteLabel(hoist.steps.at(0)), QString());
    QVERIFY(describe(*make(QStringLiteral("HH77")).problem)
                .contains(QLatin1String("first substitute")));
}

namespace {

// Every ordering of every subset, of up to `length` of `flags`, each used at most once.
void everyHoist(const QList<FlagIndex>& flags, int length, QList<FlagIndex>& hoist,
                QList<bool>& taken, const std::function<void(const QList<FlagIndex>&)>& visit)
{
    visit(hoist);
    if (hoist.size() == length)
        return;
    for (int i = 0; i < flags.size(); ++i) {
        if (taken[i])
            continue;
        taken[i] = true;
        hoist.append(flags[i]);
        everyHoist(flags, length, hoist, taken, visit);
        hoist.removeLast();
        taken[i] = false;
    }
}

} // namespace

void TestHoistRules::everyGroupAgainstEveryHoist()
{
    // The flags of one set that can hoist groups over A, B, 1, 2 and the decimal point.
    const QList<FlagIndex> flags = {10, 11, 1, 2, 36, 37, 38, kAnsweringPennant};
    const QString alphabet = QStringLiteral("AB12.");
    constexpr int kLongest = 5;

    QSet<QString> readable;
    QList<FlagIndex> hoist;
    QList<bool> taken(flags.size(), false);
    int hoists = 0;
    everyHoist(flags, kLongest, hoist, taken, [&](const QList<FlagIndex>& h) {
        ++hoists;
        const Hoist read = hoists::read(h);
        if (!read.ok())
            return;
        QCOMPARE(read.flags(), h);
        readable.insert(read.group());
    });
    QCOMPARE(hoists, 1 + 8 + 56 + 336 + 1680 + 6720);

    int groups = 0;
    int impossible = 0;
    QList<int> digits = {0};
    while (digits.size() <= kLongest) {
        QString group;
        for (int d : digits)
            group += alphabet.at(d);
        ++groups;
        const Hoist made = make(group);
        if (made.ok()) {
            QVERIFY2(readable.contains(group), qPrintable(group));
            const Hoist back = read(made.flags());
            QVERIFY2(back.ok(), qPrintable(group));
            QCOMPARE(back.group(), group);
        } else {
            ++impossible;
            QVERIFY2(!readable.contains(group),
                     qPrintable(group + QLatin1String(": ") + describe(*made.problem)));
        }
        // The next group: count in base 5, growing by one character after the last.
        int at = int(digits.size()) - 1;
        while (at >= 0 && ++digits[at] == alphabet.size())
            digits[at--] = 0;
        if (at < 0)
            digits.prepend(0);
    }
    QCOMPARE(groups, 5 + 25 + 125 + 625 + 3125);
    // Both answers occur often: the property is not carried by one side alone.
    QVERIFY(impossible > 1000);
    QVERIFY(groups - impossible > 500);
}

QTEST_APPLESS_MAIN(TestHoistRules)
#include "tst_hoistrules.moc"
