// The key reader on tables of timings: clean and sloppy hands a listener still reads, the ones it
// must misread as a listener would, the procedure signs, the figures and the worst stretches.

#include "codes/signtext.h"
#include "keying/keyreading.h"

#include <QTest>

#include <cmath>

using keying::Press;

namespace {

// How a hand keys: its dit, and the lengths in dits it gives, each list taken in turn.
struct Hand
{
    double ditMs = 150; // 8 words a minute
    QList<double> dahUnits{3};
    QList<double> letterGapUnits{3};
    QList<double> wordGapUnits{7};
    double speedUp = 0; // the last element is this much shorter than the first (0.2: 20 %)
    QList<std::pair<int, double>> oddElements; // element number, its length in dits
};

// Presses keying `text` (sign text) with `hand`: the patterns come from the program's table.
QList<Press> keyed(const QString& text, const Hand& hand)
{
    struct Part
    {
        bool lit;
        double units;
    };
    QList<Part> parts;
    int dahs = 0;
    int letterGaps = 0;
    int wordGaps = 0;
    int elements = 0;
    const QList<QStringList> words = signtext::words(text);
    for (qsizetype w = 0; w < words.size(); ++w) {
        if (w > 0)
            parts << Part{false, hand.wordGapUnits[wordGaps++ % hand.wordGapUnits.size()]};
        for (qsizetype c = 0; c < words[w].size(); ++c) {
            if (c > 0)
                parts << Part{false,
                              hand.letterGapUnits[letterGaps++ % hand.letterGapUnits.size()]};
            const QByteArray pattern = signtext::patternOf(words[w][c]);
            for (qsizetype e = 0; e < pattern.size(); ++e) {
                if (e > 0)
                    parts << Part{false, 1};
                double units =
                    pattern[e] == '0' ? hand.dahUnits[dahs++ % hand.dahUnits.size()] : 1.0;
                for (const auto& [at, odd] : hand.oddElements)
                    if (at == elements)
                        units = odd;
                ++elements;
                parts << Part{true, units};
            }
        }
    }
    QList<Press> presses;
    double at = 1000;
    double keyedUnits = 0;
    double total = 0;
    for (const Part& p : parts)
        total += p.units;
    for (const Part& p : parts) {
        const double scale = 1 - hand.speedUp * keyedUnits / total;
        const double ms = p.units * hand.ditMs * scale;
        if (p.lit)
            presses << Press{qint64(std::lround(at)), qint64(std::lround(at + ms))};
        at += ms;
        keyedUnits += p.units;
    }
    return presses;
}

} // namespace

class TestKeyReading : public QObject
{
    Q_OBJECT
private slots:
    void readsHands_data();
    void readsHands();
    void figures();
    void worstStretches();
    void figuresText();
};

void TestKeyReading::readsHands_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<Hand>("hand");
    QTest::addColumn<double>("expectedDitMs");
    QTest::addColumn<QString>("read");

    const Hand clean;
    Hand fast;
    fast.ditMs = 60;
    Hand sloppyDahs;
    sloppyDahs.dahUnits = {2.2, 4, 3.1, 2.5, 3.7};
    Hand sloppyGaps;
    sloppyGaps.letterGapUnits = {2.2, 4.8, 3.4, 4.1};
    Hand speedingUp;
    speedingUp.speedUp = 0.2;
    Hand sloppyAll = sloppyDahs;
    sloppyAll.letterGapUnits = sloppyGaps.letterGapUnits;
    sloppyAll.speedUp = 0.2;
    Hand wideSpacing;
    wideSpacing.letterGapUnits = {6, 7, 5.5};
    wideSpacing.wordGapUnits = {14};
    Hand shortDah;
    shortDah.oddElements = {{1, 1.6}};
    Hand longDit;
    longDit.oddElements = {{0, 2.4}};

    QTest::newRow("clean PARIS") << "PARIS" << clean << 0.0 << "PARIS";
    QTest::newRow("clean at 20 wpm") << "DE GBXY <AR>" << fast << 0.0 << "DE GBXY <AR>";
    QTest::newRow("figures") << "K7Q3Z 50194" << clean << 0.0 << "K7Q3Z 50194";
    QTest::newRow("dahs 2.2 to 4 dits") << "PARIS QZ0J7" << sloppyDahs << 0.0 << "PARIS QZ0J7";
    QTest::newRow("letter gaps 2.2 to 4.8 dits")
        << "DE GBXY <AR>" << sloppyGaps << 0.0 << "DE GBXY <AR>";
    QTest::newRow("speeding up 20 %") << "YB7MQ" << speedingUp << 0.0 << "YB7MQ";
    QTest::newRow("all sloppy at once") << "PARIS 4HV6C" << sloppyAll << 0.0 << "PARIS 4HV6C";
    QTest::newRow("wide letter spacing") << "DE GBXY" << wideSpacing << 0.0 << "DE GBXY";
    QTest::newRow("wide spacing, one word") << "PARIS" << wideSpacing << 0.0 << "PARIS";
    QTest::newRow("SOS as one sign") << "<SOS>" << clean << 0.0 << "<SOS>";
    QTest::newRow("SOS as letters") << "SOS" << clean << 0.0 << "SOS";
    QTest::newRow("AR as letters") << "AR" << clean << 0.0 << "AR";
    QTest::newRow("all dahs: 0") << "0" << clean << 0.0 << "0";
    QTest::newRow("all dits: 5") << "5" << clean << 150.0 << "5";
    QTest::newRow("TTTT at the speed asked") << "TTTT" << clean << 150.0 << "TTTT";
    QTest::newRow("lone T") << "T" << clean << 150.0 << "T";
    QTest::newRow("lone E") << "E" << clean << 150.0 << "E";
    QTest::newRow("lone T twice as slow as asked") << "T" << clean << 75.0 << "T";
    // Where a listener misreads, so does the reader.
    QTest::newRow("dah of 1.6 dits is a dit") << "PARIS" << shortDah << 0.0 << "FARIS";
    QTest::newRow("dah of 1.6 dits, alone") << "A" << shortDah << 0.0 << "I";
    QTest::newRow("dit of 2.4 dits is a dah") << "HI" << longDit << 0.0 << "BI";
    QTest::newRow("no character") << "0M" << Hand{150, {3}, {1}} << 0.0 << "?";
}

void TestKeyReading::readsHands()
{
    QFETCH(QString, sent);
    QFETCH(Hand, hand);
    QFETCH(double, expectedDitMs);
    QFETCH(QString, read);
    const keying::Reading reading = keying::read(keyed(sent, hand), expectedDitMs);
    QCOMPARE(reading.text, read);
}

void TestKeyReading::figures()
{
    // A: dit 100, dah 300; a gap of 400 between letters; N: dah 360, dit 120. The speed counts
    // 880 ms of elements as 8 dits: 110 ms, 10.9 words a minute.
    const QList<Press> presses{{0, 100}, {200, 500}, {900, 1260}, {1360, 1480}};
    const keying::Reading reading = keying::read(presses);
    QCOMPARE(reading.text, QStringLiteral("AN"));
    const keying::KeyingFigures& f = reading.figures;
    QCOMPARE(qRound(f.wpm * 100), 1091);
    QCOMPARE(f.dahDitRatio, 3.0);
    QCOMPARE(qRound(f.letterSpacingDits * 1000), 3636);
    QCOMPARE(f.wordSpacingDits, 0.0);
    // Both spreads: 10 % of ... a standard deviation of 14.1 over means of 110 and 330 (42.4).
    QCOMPARE(qRound(f.ditSpreadPercent * 10), 129);
    QCOMPARE(qRound(f.dahSpreadPercent * 10), 129);

    // A word gap, and a hand without dits.
    const keying::Reading words = keying::read({{0, 300}, {400, 700}, {1000, 1300}, {2000, 2300}});
    QCOMPARE(words.text, QStringLiteral("MT T"));
    QCOMPARE(words.figures.letterSpacingDits, 3.0);
    QCOMPARE(words.figures.wordSpacingDits, 7.0);
    QCOMPARE(words.figures.dahDitRatio, 0.0);
    QCOMPARE(qRound(words.figures.wpm), 12);
}

void TestKeyReading::worstStretches()
{
    // PARIS at an even 150 ms, but the gap after R's first dit held 1.8 dits, and one dah
    // of 4 dits: the two, and only they, are marked.
    QList<Press> presses = keyed(QStringLiteral("PARIS"), Hand{});
    const int rDit = 6; // P has 4 elements, A 2
    for (qsizetype i = rDit + 1; i < presses.size(); ++i) {
        presses[i].downMs += 120;
        presses[i].upMs += 120;
    }
    presses[1].upMs += 150; // P's first dah, 4 dits
    for (qsizetype i = 2; i < presses.size(); ++i) {
        presses[i].downMs += 150;
        presses[i].upMs += 150;
    }
    const keying::Reading reading = keying::read(presses);
    QCOMPARE(reading.text, QStringLiteral("PARIS"));
    QList<int> worst;
    double keyedMs = 0;
    double idealMs = 0;
    for (qsizetype i = 0; i < reading.stretches.size(); ++i) {
        if (reading.stretches[i].worst)
            worst << int(i);
        if (reading.stretches[i].lit()) {
            keyedMs += double(reading.stretches[i].ms);
            idealMs += reading.stretches[i].idealMs;
        }
    }
    // Stretches alternate element, gap: P's first dah is stretch 2, the gap after R's first
    // dit stretch 2 * 6 + 1.
    QCOMPARE(worst, (QList<int>{2, 13}));
    // The sender's speed is that of their elements: the ideal elements last as long in all.
    QCOMPARE(qRound(idealMs), qRound(keyedMs));
    QCOMPARE(reading.stretches.size(), 2 * presses.size() - 1);
}

void TestKeyReading::figuresText()
{
    const keying::KeyingFigures f{7.93, 3.12, 4.5, 0, 12.25, 8};
    const std::optional<keying::KeyingFigures> back =
        keying::figuresFromText(keying::figuresText(f));
    QVERIFY(back);
    QCOMPARE(*back, f);
    QVERIFY(!keying::figuresFromText(QStringLiteral("wpm=8 ratio=3")));
    QVERIFY(!keying::figuresFromText(QString()));
}

QTEST_GUILESS_MAIN(TestKeyReading)
#include "tst_keyreading.moc"
