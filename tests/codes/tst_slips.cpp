// The known slips of the tables' texts: the classic windows' texts keep them letter for letter,
// while the meanings a learner reads elsewhere come mended (in every language: tst_language).

#include "codes/deck.h"
#include "codes/signals.h"
#include "codes/slips.h"

#include <QTest>

class TestSlips : public QObject
{
    Q_OBJECT
private slots:
    void learnerReadsMended_data();
    void learnerReadsMended();
    void classicTextsKept();
};

void TestSlips::learnerReadsMended_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("meaning");
    QTest::newRow("P") << "flag:p"
                       << "In harbour: all aboard; the vessel is about to leave.";
    QTest::newRow("CB5") << "signal:CB5"
                         << "I require immediate assistance; I am drifting.";
    QTest::newRow("CB7") << "signal:CB7"
                         << "I require immediate assistance; I have sprung a leak.";
    QTest::newRow("CS") << "signal:CS"
                        << "Do you require assistance?";
    QTest::newRow("CV") << "signal:CV"
                        << "I am unable to give assistance.";
    QTest::newRow("V, right already") << "flag:v"
                                      << "I require assistance.";
}

void TestSlips::learnerReadsMended()
{
    QFETCH(QString, item);
    QFETCH(QString, meaning);
    const std::optional<deck::Item> found = deck::item(item);
    QVERIFY(found);
    QCOMPARE(deck::meaning(*found), meaning);
}

void TestSlips::classicTextsKept()
{
    QCOMPARE(flagMeaning(flagForCodeChar('P')),
             QStringLiteral("In harbour: all aboard -- vessel is about to leave."));
    int kept = 0;
    for (const twoflag::SignalRow& row : twoflag::kCatalogue)
        kept += twoflag::shownText(row.text).contains(QLatin1String("assitance")) ? 1 : 0;
    QVERIFY(kept >= 4); // CB5, CB7, CS and CV, and their repeats on the emergency panel
    // Text without a slip goes through as it is.
    QCOMPARE(slips::mended(QStringLiteral("-- assistance --")), QStringLiteral("-- assistance --"));
}

QTEST_GUILESS_MAIN(TestSlips)
#include "tst_slips.moc"
