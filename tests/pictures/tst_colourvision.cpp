// The colour-vision simulation against an independent implementation of the same model and by
// its properties, the CIEDE2000 difference on the published test pairs, and the flags that a
// colour vision makes alike.

#include "pictures/alikeflags.h"
#include "pictures/colourdifference.h"
#include "pictures/colourvision.h"
#include "pictures/flagart.h"

#include <QTest>

using colourvision::Deficiency;
using colourvision::Rgb;

namespace {

// The flag drawing's colours (red, yellow, blue, black, white, outline, sky) as each dichromacy
// sees them, from tools/cvdreference.py (python3-colorspacious, clamped to the gamut).
struct Seen
{
    QRgb colour;
    Rgb protan;
    Rgb deutan;
    Rgb tritan;
};
// clang-format off
constexpr Seen kReference[] = {
    {0xC8102E, {0.3279, 0.2994, 0.1765}, {0.4960, 0.4449, 0.1511}, {0.8650, 0.0000, 0.1264}},
    {0xFFD100, {0.9180, 0.8070, 0.0000}, {0.9622, 0.8591, 0.1312}, {1.0000, 0.7452, 0.6983}},
    {0x005EB8, {0.1501, 0.4038, 0.7346}, {0.0000, 0.3458, 0.7147}, {0.0000, 0.4553, 0.5096}},
    {0x2D2926, {0.1655, 0.1615, 0.1483}, {0.1692, 0.1648, 0.1492}, {0.1820, 0.1578, 0.1574}},
    {0xF5F5F5, {0.9608, 0.9608, 0.9608}, {0.9608, 0.9608, 0.9608}, {0.9608, 0.9608, 0.9608}},
    {0x1C1A19, {0.1040, 0.1025, 0.0978}, {0.1058, 0.1040, 0.0981}, {0.1124, 0.1007, 0.1008}},
    {0xD8E6F5, {0.8810, 0.9020, 0.9639}, {0.8678, 0.8900, 0.9596}, {0.8199, 0.9150, 0.9201}},
};
// clang-format on

Rgb channels(QRgb colour)
{
    return {qRed(colour) / 255.0, qGreen(colour) / 255.0, qBlue(colour) / 255.0};
}

QString text(const Rgb& c)
{
    return QStringLiteral("(%1, %2, %3)")
        .arg(c[0], 0, 'f', 4)
        .arg(c[1], 0, 'f', 4)
        .arg(c[2], 0, 'f', 4);
}

} // namespace

Q_DECLARE_METATYPE(Deficiency)
Q_DECLARE_METATYPE(Rgb)

class TestColourVision : public QObject
{
    Q_OBJECT

private slots:
    void reference_data();
    void reference();
    void greysUnchanged_data();
    void greysUnchanged();
    void severityZeroKeepsASimulation();
    void pictureSimulatedPointByPoint();
    void lab();
    void ciede2000_data();
    void ciede2000();
    void alikeFlags();
    void lightnessTheWordsUse_data();
    void lightnessTheWordsUse();
};

void TestColourVision::reference_data()
{
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<Deficiency>("vision");
    QTest::addColumn<Rgb>("expected");
    for (const Seen& s : kReference) {
        const QByteArray name = QColor::fromRgb(s.colour).name().toLatin1();
        QTest::newRow(name + " protan") << s.colour << Deficiency::Protan << s.protan;
        QTest::newRow(name + " deutan") << s.colour << Deficiency::Deutan << s.deutan;
        QTest::newRow(name + " tritan") << s.colour << Deficiency::Tritan << s.tritan;
    }
}

void TestColourVision::reference()
{
    QFETCH(QRgb, colour);
    QFETCH(Deficiency, vision);
    QFETCH(Rgb, expected);
    const Rgb seen = colourvision::simulate(channels(colour), vision);
    for (int c = 0; c < 3; ++c)
        QVERIFY2(std::abs(seen[std::size_t(c)] - expected[std::size_t(c)]) < 0.001,
                 qPrintable(text(seen) + QStringLiteral(" instead of ") + text(expected)));
    // The 8-bit form rounds the same colour.
    const QRgb byte = colourvision::simulate(colour | 0xFF000000, vision);
    QCOMPARE(qRed(byte), int(std::lround(expected[0] * 255)));
    QCOMPARE(qBlue(byte), int(std::lround(expected[2] * 255)));
}

void TestColourVision::greysUnchanged_data()
{
    QTest::addColumn<int>("level");
    for (int level : {0, 1, 10, 45, 128, 200, 245, 254, 255})
        QTest::addRow("%d", level) << level;
}

void TestColourVision::greysUnchanged()
{
    QFETCH(int, level);
    const QRgb grey = qRgb(level, level, level);
    for (Deficiency vision : colourvision::kDeficiencies)
        QCOMPARE(colourvision::simulate(grey, vision), grey);
}

void TestColourVision::severityZeroKeepsASimulation()
{
    for (const Seen& s : kReference)
        for (Deficiency vision : colourvision::kDeficiencies) {
            const Rgb once = colourvision::simulate(channels(s.colour), vision);
            const Rgb again = colourvision::simulate(once, vision, 0.0);
            for (std::size_t c = 0; c < 3; ++c)
                QVERIFY(std::abs(once[c] - again[c]) < 1e-9);
        }
    // Halfway lies between the colour and its full simulation.
    const Rgb red = channels(kReference[0].colour);
    const Rgb half = colourvision::simulate(red, Deficiency::Protan, 0.5);
    QVERIFY(half[0] < red[0] && half[0] > kReference[0].protan[0]);
}

void TestColourVision::pictureSimulatedPointByPoint()
{
    const QImage picture = flagart::render(35, QSize(60, 40), Qt::transparent); // Z, four colours
    const QImage seen = colourvision::simulate(picture, Deficiency::Deutan);
    QCOMPARE(seen.size(), picture.size());
    const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
    for (QPoint p : {QPoint(0, 0), QPoint(30, 5), QPoint(55, 20), QPoint(30, 35), QPoint(5, 20)}) {
        QCOMPARE(qAlpha(seen.pixel(p)), qAlpha(straight.pixel(p)));
        QCOMPARE(seen.pixel(p), colourvision::simulate(straight.pixel(p), Deficiency::Deutan));
    }
    QCOMPARE(colourvision::simulate(picture, Deficiency::None), picture);
}

void TestColourVision::lab()
{
    // Values of python3-colorspacious (sRGB1 to CIELab, D65).
    const colourdifference::Lab red = colourdifference::toLab(qRgb(255, 0, 0));
    QVERIFY(std::abs(red.L - 53.2314) < 0.02 && std::abs(red.a - 80.1144) < 0.05 &&
            std::abs(red.b - 67.2200) < 0.05);
    const colourdifference::Lab flagRed = colourdifference::toLab(0xFFC8102E);
    QVERIFY(std::abs(flagRed.L - 42.5309) < 0.02 && std::abs(flagRed.a - 65.9103) < 0.05 &&
            std::abs(flagRed.b - 35.7106) < 0.05);
    const colourdifference::Lab white = colourdifference::toLab(qRgb(255, 255, 255));
    QVERIFY(std::abs(white.L - 100) < 0.01 && std::abs(white.a) < 0.01 && std::abs(white.b) < 0.01);
}

void TestColourVision::ciede2000_data()
{
    QTest::addColumn<double>("L1");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("L2");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("b2");
    QTest::addColumn<double>("expected");
    // The test pairs of Sharma, Wu and Dalal (2005), which try each branch of the formula: hue
    // angles either side of 0 and 180 degrees, greys, and the mean hue rotations.
    struct Pair
    {
        double L1, a1, b1, L2, a2, b2, expected;
    };
    // clang-format off
    constexpr Pair kPairs[] = {
        {50.0000,   2.6772, -79.7751, 50.0000,   0.0000, -82.7485,  2.0425},
        {50.0000,   3.1571, -77.2803, 50.0000,   0.0000, -82.7485,  2.8615},
        {50.0000,   2.8361, -74.0200, 50.0000,   0.0000, -82.7485,  3.4412},
        {50.0000,  -1.3802, -84.2814, 50.0000,   0.0000, -82.7485,  1.0000},
        {50.0000,  -1.1848, -84.8006, 50.0000,   0.0000, -82.7485,  1.0000},
        {50.0000,  -0.9009, -85.5211, 50.0000,   0.0000, -82.7485,  1.0000},
        {50.0000,   0.0000,   0.0000, 50.0000,  -1.0000,   2.0000,  2.3669},
        {50.0000,  -1.0000,   2.0000, 50.0000,   0.0000,   0.0000,  2.3669},
        {50.0000,   2.4900,  -0.0010, 50.0000,  -2.4900,   0.0009,  7.1792},
        {50.0000,   2.4900,  -0.0010, 50.0000,  -2.4900,   0.0010,  7.1792},
        {50.0000,   2.4900,  -0.0010, 50.0000,  -2.4900,   0.0011,  7.2195},
        {50.0000,   2.4900,  -0.0010, 50.0000,  -2.4900,   0.0012,  7.2195},
        {50.0000,  -0.0010,   2.4900, 50.0000,   0.0009,  -2.4900,  4.8045},
        {50.0000,  -0.0010,   2.4900, 50.0000,   0.0010,  -2.4900,  4.8045},
        {50.0000,  -0.0010,   2.4900, 50.0000,   0.0011,  -2.4900,  4.7461},
        {50.0000,   2.5000,   0.0000, 50.0000,   0.0000,  -2.5000,  4.3065},
        {50.0000,   2.5000,   0.0000, 73.0000,  25.0000, -18.0000, 27.1492},
        {50.0000,   2.5000,   0.0000, 61.0000,  -5.0000,  29.0000, 22.8977},
        {50.0000,   2.5000,   0.0000, 56.0000, -27.0000,  -3.0000, 31.9030},
        {50.0000,   2.5000,   0.0000, 58.0000,  24.0000,  15.0000, 19.4535},
        {50.0000,   2.5000,   0.0000, 50.0000,   3.1736,   0.5854,  1.0000},
        {50.0000,   2.5000,   0.0000, 50.0000,   3.2972,   0.0000,  1.0000},
        {50.0000,   2.5000,   0.0000, 50.0000,   1.8634,   0.5757,  1.0000},
        {50.0000,   2.5000,   0.0000, 50.0000,   3.2592,   0.3350,  1.0000},
        {60.2574, -34.0099,  36.2677, 60.4626, -34.1751,  39.4387,  1.2644},
        {63.0109, -31.0961,  -5.8663, 62.8187, -29.7946,  -4.0864,  1.2630},
        {61.2901,   3.7196,  -5.3901, 61.4292,   2.2480,  -4.9620,  1.8731},
        {35.0831, -44.1164,   3.7933, 35.0232, -40.0716,   1.5901,  1.8645},
        {22.7233,  20.0904, -46.6940, 23.0331,  14.9730, -42.5619,  2.0373},
        {36.4612,  47.8580,  18.3852, 36.2715,  50.5065,  21.2231,  1.4146},
        {90.8027,  -2.0831,   1.4410, 91.1528,  -1.6435,   0.0447,  1.4441},
        {90.9257,  -0.5406,  -0.9208, 88.6381,  -0.8985,  -0.7239,  1.5381},
        { 6.7747,  -0.2908,  -2.4247,  5.8714,  -0.0985,  -2.2286,  0.6377},
        { 2.0776,   0.0795,  -1.1350,  0.9033,  -0.0636,  -0.5514,  0.9082},
    };
    // clang-format on
    int row = 0;
    for (const Pair& p : kPairs)
        QTest::addRow("pair %d", ++row)
            << p.L1 << p.a1 << p.b1 << p.L2 << p.a2 << p.b2 << p.expected;
}

void TestColourVision::ciede2000()
{
    QFETCH(double, L1);
    QFETCH(double, a1);
    QFETCH(double, b1);
    QFETCH(double, L2);
    QFETCH(double, a2);
    QFETCH(double, b2);
    QFETCH(double, expected);
    const colourdifference::Lab x{L1, a1, b1}, y{L2, a2, b2};
    QVERIFY2(std::abs(colourdifference::ciede2000(x, y) - expected) < 1e-4,
             qPrintable(QString::number(colourdifference::ciede2000(x, y), 'f', 5)));
    // The difference does not depend on the order.
    QVERIFY(std::abs(colourdifference::ciede2000(y, x) - expected) < 1e-4);
    QCOMPARE(colourdifference::ciede2000(x, x), 0.0);
}

void TestColourVision::alikeFlags()
{
    constexpr int B = 11, J = 19, L = 21, P = 25, U = 30;
    QCOMPARE(alikeflags::meanDifference(P, P, Deficiency::Protan), 0.0);
    QCOMPARE(alikeflags::meanDifference(J, P, Deficiency::None),
             alikeflags::meanDifference(P, J, Deficiency::None));
    // Red darkens for a protan: the red B nears the black and yellow L; and red-green blindness
    // brings the red and white U nearer L too.
    QVERIFY(alikeflags::meanDifference(B, L, Deficiency::Protan) + 5 <
            alikeflags::meanDifference(B, L, Deficiency::None));
    QVERIFY(alikeflags::meanDifference(L, U, Deficiency::Deutan) + 5 <
            alikeflags::meanDifference(L, U, Deficiency::None));
    // The list holds pairs under the threshold, most alike first, each one alike either way.
    const auto& pairs = alikeflags::alikePairs(Deficiency::Protan);
    QVERIFY(!pairs.empty());
    double last = 0;
    for (const alikeflags::FlagPair& p : pairs) {
        QVERIFY(p.a < p.b);
        QVERIFY(p.difference >= last && p.difference < alikeflags::kAlikeBelow);
        QVERIFY(alikeflags::looksAlike(p.b, p.a, Deficiency::Protan));
        last = p.difference;
    }
    QVERIFY(!alikeflags::looksAlike(L, U, Deficiency::Protan));
    // J and P look alike to a protan, but their layouts differ: a cue is left. No flag is left
    // without one by any of the three visions.
    QVERIFY(!alikeflags::noCueLeft(J, P, Deficiency::Protan));
    QVERIFY(flagart::sameLayout(P, 28) && !flagart::sameLayout(J, P));
    for (Deficiency vision : colourvision::kDeficiencies)
        for (const alikeflags::FlagPair& p : alikeflags::alikePairs(vision))
            QVERIFY(!alikeflags::noCueLeft(p.a, p.b, vision));
}

void TestColourVision::lightnessTheWordsUse_data()
{
    QTest::addColumn<Deficiency>("vision");
    QTest::newRow("normal") << Deficiency::None;
    QTest::newRow("protan") << Deficiency::Protan;
    QTest::newRow("deutan") << Deficiency::Deutan;
    QTest::newRow("tritan") << Deficiency::Tritan;
}

void TestColourVision::lightnessTheWordsUse()
{
    // The flags' descriptions call white and yellow light, red and blue dark, and black black:
    // that holds for every vision, each class clearly lighter than the next.
    QFETCH(Deficiency, vision);
    auto lightness = [vision](QRgb colour) {
        return colourdifference::toLab(colourvision::simulate(colour | 0xFF000000, vision)).L;
    };
    const QRgb red = kReference[0].colour, yellow = kReference[1].colour,
               blue = kReference[2].colour, black = kReference[3].colour,
               white = kReference[4].colour;
    constexpr double kClearly = 10; // in CIELAB lightness
    const double lightestDark = std::max(lightness(red), lightness(blue));
    QVERIFY2(std::min(lightness(white), lightness(yellow)) > lightestDark + kClearly,
             qPrintable(QString::number(lightestDark)));
    QVERIFY2(std::min(lightness(red), lightness(blue)) > lightness(black) + kClearly,
             qPrintable(QString::number(lightness(red))));
}

QTEST_MAIN(TestColourVision)
#include "tst_colourvision.moc"
