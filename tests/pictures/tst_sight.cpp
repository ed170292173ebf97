// Flags as they are really seen, by the properties a viewer relies on: the same seed draws the
// same pixels, a far flag is small and in the middle, the waved flag keeps its hoist straight,
// dusk takes red before blue, the light from behind takes the colour away, and every flag still
// looks more like itself than like the other flags.

#include "codes/flagtable.h"
#include "pictures/flagart.h"
#include "pictures/sight.h"

#include <QPainter>
#include <QTest>

#include <array>
#include <cmath>

using sight::Condition;

namespace {

constexpr QRgb kSky = sight::kDaySky;
constexpr QSize kSmall(120, 90);
constexpr int kPlainBlue = 42; // the plain blue flag the drawing also knows

const FlagIndex kA = flagForKey("a");
const FlagIndex kB = flagForKey("b");
const FlagIndex kN = flagForKey("n");
const FlagIndex kC = flagForKey("c");
const FlagIndex kQ = flagForKey("q");

QImage seen(int index, Condition condition, quint32 seed, QSize size = kSmall)
{
    return sight::render(index, condition, seed, size, QColor::fromRgb(kSky))
        .convertToFormat(QImage::Format_RGB32);
}

bool isSky(QRgb p)
{
    return std::abs(qRed(p) - qRed(kSky)) + std::abs(qGreen(p) - qGreen(kSky)) +
               std::abs(qBlue(p) - qBlue(kSky)) <=
           24;
}

/** The smallest rectangle holding every pixel that is not the sky. */
QRect flagBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!isSky(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

qreal linear(int c)
{
    const qreal s = c / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

/** The light a colour gives, as the eye weighs it by day. */
qreal luminance(QRgb p)
{
    return 0.2126 * linear(qRed(p)) + 0.7152 * linear(qGreen(p)) + 0.0722 * linear(qBlue(p));
}

QRgb centre(const QImage& image)
{
    return image.pixel(image.width() / 2, image.height() / 2);
}

/**
 * A small summary of a picture's flag for telling flags apart: the flag's region (where the
 * picture differs from the sky at the start of its row) reduced to 8 x 6 cells. When `adapted`,
 * as an eye gets used to the light, each channel is taken less its mean and all are scaled to
 * one spread, so that a picture darker or tinted all over still matches its flag.
 */
using Summary = std::array<qreal, 8 * 6 * 3>;
Summary summary(const QImage& image, bool adapted)
{
    QRect flag;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb sky = image.pixel(0, y);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(sky)) + std::abs(qGreen(p) - qGreen(sky)) +
                    std::abs(qBlue(p) - qBlue(sky)) >
                40)
                flag |= QRect(x, y, 1, 1);
        }
    }
    const QImage cells =
        image.copy(flag).scaled(8, 6, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Summary s{};
    for (int i = 0; i < 48; ++i) {
        const QRgb p = cells.pixel(i % 8, i / 8);
        s[std::size_t(3 * i)] = qRed(p);
        s[std::size_t(3 * i + 1)] = qGreen(p);
        s[std::size_t(3 * i + 2)] = qBlue(p);
    }
    if (!adapted)
        return s;
    std::array<qreal, 3> mean{};
    for (std::size_t i = 0; i < s.size(); ++i)
        mean[i % 3] += s[i] / 48;
    qreal spread = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] -= mean[i % 3];
        spread += s[i] * s[i];
    }
    spread = std::sqrt(spread / qreal(s.size()));
    if (spread > 1)
        for (qreal& x : s)
            x = x / spread * 64;
    return s;
}

/** The picture with a border of sky round it, so that its flag never touches the edges. */
QImage withSky(const QImage& image)
{
    constexpr int kBorder = 8;
    QImage framed(image.size() + QSize(2 * kBorder, 2 * kBorder), QImage::Format_RGB32);
    framed.fill(kSky);
    QPainter p(&framed);
    p.drawImage(kBorder, kBorder, image);
    return framed;
}

qreal distance(const Summary& a, const Summary& b)
{
    qreal sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    return sum;
}

qreal saturation(QRgb p)
{
    return QColor::fromRgb(p).hsvSaturationF();
}

} // namespace

Q_DECLARE_METATYPE(Condition)

class TestSight : public QObject
{
    Q_OBJECT

private slots:
    void sameSeedSamePicture_data()
    {
        QTest::addColumn<Condition>("condition");
        QTest::addColumn<bool>("seedMatters");
        QTest::newRow("flying") << Condition::Flying << true;
        QTest::newRow("mirrored") << Condition::Mirrored << false;
        QTest::newRow("far") << Condition::Far << true;
        QTest::newRow("backlit") << Condition::AgainstLight << false;
        QTest::newRow("dusk") << Condition::Dusk << false;
    }
    void sameSeedSamePicture()
    {
        QFETCH(Condition, condition);
        QFETCH(bool, seedMatters);
        const QColor sky = QColor::fromRgb(kSky);
        const QImage first = sight::render(kN, condition, 7, kSmall, sky);
        QCOMPARE(sight::render(kN, condition, 7, kSmall, sky), first);
        QCOMPARE(sight::renderHoist({kN, kC}, condition, 7, QSize(90, 120), sky),
                 sight::renderHoist({kN, kC}, condition, 7, QSize(90, 120), sky));
        QVERIFY(first != seen(kN, Condition::Clear, 7));
        if (seedMatters) {
            // Some other seed draws it otherwise (two seeds may give the same far size).
            bool differs = false;
            for (quint32 seed = 8; seed < 12 && !differs; ++seed)
                differs = sight::render(kN, condition, seed, kSmall, sky) != first;
            QVERIFY(differs);
        }
    }

    void mirroredIsSeenFromTheOtherSide()
    {
        // Flag A has its white at the hoist; seen from the other side the white is at the right
        // and the blue, its notch to the left, at the left.
        const QImage a = seen(kA, Condition::Mirrored, 1);
        const QRgb left = a.pixel(a.width() / 4, a.height() / 8);
        const QRgb right = a.pixel(a.width() * 3 / 4, a.height() / 8);
        QVERIFY(qBlue(left) > 150 && qRed(left) < 60);
        QVERIFY(qRed(right) > 220 && qGreen(right) > 220);
        QVERIFY(isSky(a.pixel(2, a.height() / 2)));
        // A pennant points left: its tall end, the hoist, is at the right.
        const QImage pennant = seen(flagForKey("1"), Condition::Mirrored, 1);
        auto height = [&](int x) {
            int n = 0;
            for (int yy = 0; yy < pennant.height(); ++yy)
                n += isSky(pennant.pixel(x, yy)) ? 0 : 1;
            return n;
        };
        QVERIFY(height(pennant.width() - 3) > 2 * height(3));
        // A hoist seen from the other side is the clear hoist turned over, halyard and all.
        const QColor sky = QColor::fromRgb(kSky);
        QCOMPARE(sight::renderHoist({kN, kC}, Condition::Mirrored, 3, QSize(90, 120), sky),
                 sight::renderHoist({kN, kC}, Condition::Clear, 3, QSize(90, 120), sky)
                     .mirrored(true, false));
    }

    void farIsSmallInTheMiddle_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("N") << int(kN) << 1u;
        QTest::newRow("B") << int(kB) << 2u;
        QTest::newRow("pennant 1") << int(flagForKey("1")) << 3u;
        QTest::newRow("third substitute") << int(flagForKey("/")) << 4u;
        QTest::newRow("code pennant") << int(flagForKey("#")) << 5u;
    }
    void farIsSmallInTheMiddle()
    {
        QFETCH(int, flag);
        QFETCH(quint32, seed);
        const QSize size(400, 300);
        const QRect bounds = flagBounds(seen(flag, Condition::Far, seed, size));
        // A few tens of pixels high (the softening spreads it by a pixel each way), no longer
        // than a pennant that high, and in the middle.
        QVERIFY2(bounds.height() >= 22 && bounds.height() <= 43,
                 qPrintable(QString::number(bounds.height())));
        QVERIFY(bounds.width() <= 2 * 40 + 3);
        QVERIFY(std::abs(bounds.center().x() - size.width() / 2) <= 2);
        QVERIFY(std::abs(bounds.center().y() - size.height() / 2) <= 2);
    }

    void flyingKeepsItsHoistStraight_data()
    {
        QTest::addColumn<int>("flag");
        QTest::newRow("N") << int(kN);
        QTest::newRow("A") << int(kA);
        QTest::newRow("pennant 4") << int(flagForKey("4"));
    }
    void flyingKeepsItsHoistStraight()
    {
        QFETCH(int, flag);
        for (quint32 seed : {1u, 2u, 3u}) {
            const QImage image = seen(flag, Condition::Flying, seed, QSize(240, 180));
            // The first pixel of the flag along each row: most rows that show the flag start on
            // one column, the hoist; the waved fly may reach a little above and below it.
            QList<int> starts;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (!isSky(image.pixel(x, y))) {
                        starts.append(x);
                        break;
                    }
            const int hoist = *std::min_element(starts.begin(), starts.end());
            const auto onHoist = std::count_if(starts.begin(), starts.end(),
                                               [hoist](int x) { return x <= hoist + 1; });
            QVERIFY2(onHoist >= starts.size() * 8 / 10,
                     qPrintable(QStringLiteral("%1 of %2").arg(onHoist).arg(starts.size())));
            // The cloth is folded: its long edges are not straight.
            const QRect bounds = flagBounds(image);
            QVERIFY(bounds.width() < flagart::fitted(flag, QRectF(0, 0, 240, 180)).width());
        }
    }

    void duskTakesRedBeforeBlue()
    {
        const qreal red = luminance(centre(seen(kB, Condition::Dusk, 4))) /
                          luminance(centre(seen(kB, Condition::Clear, 4)));
        const qreal blue = luminance(centre(seen(kPlainBlue, Condition::Dusk, 4))) /
                           luminance(centre(seen(kPlainBlue, Condition::Clear, 4)));
        QVERIFY2(blue < 1 && red < 0.8 * blue,
                 qPrintable(QStringLiteral("red %1, blue %2").arg(red).arg(blue)));
        // The sky darkens too.
        const QImage dusk = seen(kB, Condition::Dusk, 4);
        QVERIFY(luminance(dusk.pixel(1, 1)) < 0.6 * luminance(kSky));
    }

    void againstTheLightTakesTheColourAway_data()
    {
        QTest::addColumn<int>("flag");
        QTest::newRow("red") << int(kB);
        QTest::newRow("yellow") << int(kQ);
        QTest::newRow("blue") << int(kPlainBlue);
    }
    void againstTheLightTakesTheColourAway()
    {
        QFETCH(int, flag);
        const QImage backlit = seen(flag, Condition::AgainstLight, 9);
        const QRgb clear = centre(seen(flag, Condition::Clear, 9));
        const QRgb cloth = centre(backlit);
        QVERIFY(saturation(cloth) < 0.75 * saturation(clear));
        QVERIFY(luminance(cloth) < 0.6 * luminance(clear));
        // A darker shape against a sky brighter than the day's.
        QVERIFY(luminance(backlit.pixel(1, 1)) > luminance(kSky));
    }

    void everyFlagStaysItself_data()
    {
        QTest::addColumn<Condition>("condition");
        QTest::newRow("flying") << Condition::Flying;
        QTest::newRow("far") << Condition::Far;
        QTest::newRow("backlit") << Condition::AgainstLight;
        QTest::newRow("dusk") << Condition::Dusk;
    }
    void everyFlagStaysItself()
    {
        QFETCH(Condition, condition);
        const bool adapted = condition == Condition::AgainstLight || condition == Condition::Dusk;
        std::array<Summary, kFlagCount> clear;
        for (int i = 0; i < kFlagCount; ++i)
            clear[std::size_t(i)] = summary(withSky(seen(i, Condition::Clear, 0)), adapted);
        for (int i = 0; i < kFlagCount; ++i) {
            const Summary s =
                summary(seen(i, condition, quint32(i * 31 + 1), QSize(160, 120)), adapted);
            const qreal own = distance(s, clear[std::size_t(i)]);
            int nearer = 0;
            for (int j = 0; j < kFlagCount; ++j)
                nearer += j != i && distance(s, clear[std::size_t(j)]) < own ? 1 : 0;
            // Among the nearest few: a flag and the pennant of the same colours are alike.
            QVERIFY2(nearer <= 2, qPrintable(QStringLiteral("flag %1: %2 flags look nearer")
                                                 .arg(QChar::fromLatin1(kFlagKeys[std::size_t(i)]))
                                                 .arg(nearer)));
        }
    }
};

QTEST_MAIN(TestSight)
#include "tst_sight.moc"
