// How the end-to-end checks judge the tone bursts they hear: what a busy machine does to the
// timing passes (an element late, the next one back on time; intervals a little long), and what
// a fault of the program does fails (a pause or a silence left out, an element lost or of the
// wrong kind, every interval of a kind late).

#include "bursts.h"

#include <QTest>

using namespace bursts;

Q_DECLARE_METATYPE(std::vector<double>)

namespace {

constexpr double kDitLengthMs = 67;
constexpr double kDahLengthMs = 207;

} // namespace

class TestBursts : public QObject
{
    Q_OBJECT
private slots:
    void judge_data();
    void judge();
};

void TestBursts::judge_data()
{
    // Onsets of B (dah dit dit dit) played twice, 3 s apart; by the timeline each B's onsets fall
    // at 0, 440, 600 and 760 ms (each element is its sound, its pause and a 20 ms silence).
    QTest::addColumn<std::vector<double>>("onsets");
    QTest::addColumn<QString>("dahs");  // the elements whose burst is a dah's length
    QTest::addColumn<QString>("fault"); // part of the fault's description; empty to pass
    const QString b = QStringLiteral("10001000");
    QTest::newRow("on time") << std::vector<double>{0, 440, 600, 760, 3000, 3440, 3600, 3760} << b
                             << "";
    QTest::newRow("a dit late, the next back on time")
        << std::vector<double>{0, 440, 660, 760, 3000, 3440, 3600, 3760} << b << "";
    QTest::newRow("the second B late")
        << std::vector<double>{0, 440, 600, 760, 3080, 3520, 3680, 3840} << b << "";
    QTest::newRow("every element a little late")
        << std::vector<double>{0, 460, 640, 820, 3000, 3460, 3640, 3820} << b << "";
    QTest::newRow("the first dah a little late, the dits on time")
        << std::vector<double>{35, 440, 600, 760, 3000, 3440, 3600, 3760} << b << "";
    QTest::newRow("the first dah late, the dits on time")
        << std::vector<double>{90, 440, 600, 760, 3000, 3440, 3600, 3760} << b << "90.0 ms before";
    QTest::newRow("no pause after a dit")
        << std::vector<double>{0, 440, 530, 690, 3000, 3440, 3530, 3690} << b << "before its time";
    QTest::newRow("no pause after a dah")
        << std::vector<double>{0, 230, 390, 550, 3000, 3230, 3390, 3550} << b << "before its time";
    // Too little in any one interval to tell, but it adds up over the character.
    QTest::newRow("no silence after an element")
        << std::vector<double>{0, 420, 560, 700, 3000, 3420, 3560, 3700} << b << "before its time";
    QTest::newRow("a stall") << std::vector<double>{0, 440, 900, 1060, 3000, 3440, 3600, 3760} << b
                             << "long";
    QTest::newRow("every dit interval late")
        << std::vector<double>{0, 440, 760, 1080, 3000, 3440, 3760, 4080} << b << "every dit";
    QTest::newRow("a dit for a dah")
        << std::vector<double>{0, 440, 600, 760, 3000, 3440, 3600, 3760} << "00001000"
        << "wrong element";
    QTest::newRow("an element lost")
        << std::vector<double>{0, 440, 600, 3000, 3440, 3600, 3760} << "1001000"
        << "number";
}

void TestBursts::judge()
{
    QFETCH(std::vector<double>, onsets);
    QFETCH(QString, dahs);
    QFETCH(QString, fault);
    QCOMPARE(qsizetype(onsets.size()), dahs.size());
    std::vector<Burst> found;
    for (std::size_t i = 0; i < onsets.size(); ++i)
        found.push_back({onsets[i], dahs.at(qsizetype(i)) == u'1' ? kDahLengthMs : kDitLengthMs});
    const auto groups = parsePattern("0111 0111");
    QVERIFY(groups);
    const std::string said = compare(found, *groups).fault(Limits{});
    if (fault.isEmpty())
        QVERIFY2(said.empty(), said.c_str());
    else
        QVERIFY2(QString::fromStdString(said).contains(fault), said.c_str());
}

QTEST_APPLESS_MAIN(TestBursts)
#include "tst_bursts.moc"
