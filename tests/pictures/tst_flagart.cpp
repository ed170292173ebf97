// The flags drawn by code: each design checked at characteristic points against the published
// designs of the International Code of Signals, the shapes, the outline and the crispness of the
// small pictures; and the layouts in words against the drawing.

#include "codes/flaglayouts.h"
#include "pictures/flagart.h"

#include <QPainter>
#include <QTest>

#include <initializer_list>
#include <vector>

namespace {

// The code flag colours, and the background the flags are drawn on here.
enum Colour : QRgb {
    Red = 0xFFC8102E,
    Yellow = 0xFFFFD100,
    Blue = 0xFF005EB8,
    Black = 0xFF2D2926,
    White = 0xFFF5F5F5,
    Orange = 0xFFFF6A13, // the racing flags'
    Green = 0xFF00843D,
    Outside = 0xFF80FF80, // the background: the point lies outside the flag's shape
};

// Length along the fly over height at the hoist, per shape.
constexpr qreal kRectangle = 4.0 / 3.0; // C to Z, and the swallowtails A and B
constexpr qreal kPennant = 2.0;         // numerals, code and answering pennant
constexpr qreal kTriangle = 1.5;        // substitutes

constexpr int kSide = 400; // the flags are drawn in a 400 x 400 box

/** A point of the flag as fractions of its length (x, from the hoist) and height (y, down). */
struct Sample
{
    qreal x;
    qreal y;
    Colour colour;
};
using Samples = std::vector<Sample>;

/** The flag's L x H rectangle when it fills the width of the box. */
QRectF flagRect(qreal aspect)
{
    const qreal height = kSide / aspect;
    return QRectF(0, (kSide - height) / 2, kSide, height);
}

QPoint pixelAt(const QRectF& flag, qreal fx, qreal fy)
{
    return QPoint(int(flag.left() + fx * flag.width()), int(flag.top() + fy * flag.height()));
}

bool near(QRgb a, QRgb b, int tolerance = 3)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

bool isDark(QRgb c)
{
    return qRed(c) < 0x40 && qGreen(c) < 0x40 && qBlue(c) < 0x40;
}

QString describe(QRgb c)
{
    return QColor(c).name();
}

// The lengths of the runs of one colour inside the flag along a line of `image`, from `from` by
// `step` until it leaves the picture; the outline and the edges' antialiasing are left out.
QList<int> runsAlong(const QImage& image, QPoint from, QPoint step)
{
    constexpr int kShortest = 6;
    QList<int> runs;
    QRgb colour = Outside;
    int length = 0;
    auto close = [&] {
        if (colour != Outside && length >= kShortest)
            runs << length;
    };
    for (QPoint at = from; image.rect().contains(at); at += step) {
        const QRgb here = image.pixel(at);
        if (near(here, colour)) {
            ++length;
            continue;
        }
        close();
        colour = near(here, Outside) ? QRgb(Outside) : here;
        length = 1;
    }
    close();
    return runs;
}

} // namespace

Q_DECLARE_METATYPE(Samples)

class TestFlagArt : public QObject
{
    Q_OBJECT

private slots:
    void designs_data();
    void designs();
    void outline();
    void crispThumbnails_data();
    void crispThumbnails();
    void icon();
    void onHalyard_data();
    void onHalyard();
    void bandsAsTheWordsSay_data();
    void bandsAsTheWordsSay();
};

void TestFlagArt::designs_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<qreal>("aspect");
    QTest::addColumn<Samples>("samples");

    const qreal third = 1.0 / 3;
    // clang-format off
    QTest::newRow("0 yellow red yellow") << 0 << kPennant << Samples{{0.17, 0.5, Yellow}, {0.5, 0.5, Red}, {0.85, 0.5, Yellow}, {0.95, 0.15, Outside}, {0.95, 0.85, Outside}};
    QTest::newRow("1 red disc at 2H/3") << 1 << kPennant << Samples{{third, 0.5, Red}, {third, 0.3, Red}, {0.12, 0.5, White}, {0.6, 0.5, White}, {third, 0.2, White}};
    QTest::newRow("2 white disc on blue") << 2 << kPennant << Samples{{third, 0.5, White}, {0.12, 0.5, Blue}, {0.6, 0.5, Blue}};
    QTest::newRow("3 red white blue") << 3 << kPennant << Samples{{0.17, 0.5, Red}, {0.5, 0.5, White}, {0.85, 0.5, Blue}};
    QTest::newRow("4 white cross on red") << 4 << kPennant << Samples{{third, 0.5, White}, {third, 0.2, White}, {third, 0.8, White}, {0.8, 0.5, White}, {0.15, 0.25, Red}, {0.6, 0.3, Red}, {0.6, 0.7, Red}};
    QTest::newRow("5 yellow hoist blue fly") << 5 << kPennant << Samples{{0.25, 0.5, Yellow}, {0.75, 0.5, Blue}};
    QTest::newRow("6 black over white") << 6 << kPennant << Samples{{0.3, 0.3, Black}, {0.3, 0.7, White}};
    QTest::newRow("7 yellow over red") << 7 << kPennant << Samples{{0.3, 0.3, Yellow}, {0.3, 0.7, Red}};
    QTest::newRow("8 red cross on white") << 8 << kPennant << Samples{{third, 0.5, Red}, {third, 0.2, Red}, {0.8, 0.5, Red}, {0.15, 0.25, White}, {0.6, 0.7, White}};
    QTest::newRow("9 quarters") << 9 << kPennant << Samples{{0.25, 0.3, White}, {0.7, 0.4, Black}, {0.25, 0.7, Red}, {0.7, 0.6, Yellow}};
    QTest::newRow("A white blue swallowtail") << 10 << kRectangle << Samples{{0.25, 0.5, White}, {0.6, 0.5, Blue}, {0.9, 0.1, Blue}, {0.9, 0.9, Blue}, {0.85, 0.5, Outside}, {0.99, 0.2, Outside}};
    QTest::newRow("B red swallowtail") << 11 << kRectangle << Samples{{0.3, 0.5, Red}, {0.7, 0.5, Red}, {0.9, 0.1, Red}, {0.85, 0.5, Outside}, {0.99, 0.8, Outside}};
    QTest::newRow("C five stripes") << 12 << kRectangle << Samples{{0.5, 0.1, Blue}, {0.5, 0.3, White}, {0.5, 0.5, Red}, {0.5, 0.7, White}, {0.5, 0.9, Blue}};
    QTest::newRow("D yellow blue yellow") << 13 << kRectangle << Samples{{0.5, 0.12, Yellow}, {0.5, 0.3, Blue}, {0.5, 0.7, Blue}, {0.5, 0.88, Yellow}};
    QTest::newRow("E blue over red") << 14 << kRectangle << Samples{{0.5, 0.3, Blue}, {0.5, 0.7, Red}};
    QTest::newRow("F red lozenge") << 15 << kRectangle << Samples{{0.5, 0.5, Red}, {0.25, 0.5, Red}, {0.5, 0.1, Red}, {0.1, 0.1, White}, {0.9, 0.9, White}, {0.9, 0.1, White}};
    QTest::newRow("G six stripes") << 16 << kRectangle << Samples{{1 / 12.0, 0.5, Yellow}, {3 / 12.0, 0.5, Blue}, {5 / 12.0, 0.5, Yellow}, {7 / 12.0, 0.5, Blue}, {9 / 12.0, 0.5, Yellow}, {11 / 12.0, 0.5, Blue}};
    QTest::newRow("H white hoist red fly") << 17 << kRectangle << Samples{{0.25, 0.5, White}, {0.75, 0.5, Red}};
    QTest::newRow("I black disc") << 18 << kRectangle << Samples{{0.5, 0.5, Black}, {0.62, 0.5, Black}, {0.5, 0.3, Black}, {0.72, 0.5, Yellow}, {0.5, 0.2, Yellow}, {0.1, 0.1, Yellow}};
    QTest::newRow("J blue white blue") << 19 << kRectangle << Samples{{0.5, 0.17, Blue}, {0.5, 0.5, White}, {0.5, 0.83, Blue}};
    QTest::newRow("K yellow hoist blue fly") << 20 << kRectangle << Samples{{0.25, 0.5, Yellow}, {0.75, 0.5, Blue}};
    QTest::newRow("L yellow black quarters") << 21 << kRectangle << Samples{{0.25, 0.25, Yellow}, {0.75, 0.25, Black}, {0.25, 0.75, Black}, {0.75, 0.75, Yellow}};
    QTest::newRow("M white saltire") << 22 << kRectangle << Samples{{0.5, 0.5, White}, {0.1, 0.1, White}, {0.9, 0.1, White}, {0.1, 0.9, White}, {0.5, 0.15, Blue}, {0.1, 0.5, Blue}, {0.9, 0.5, Blue}};
    QTest::newRow("N checks blue at upper hoist") << 23 << kRectangle << Samples{{0.125, 0.125, Blue}, {0.375, 0.125, White}, {0.125, 0.375, White}, {0.375, 0.375, Blue}, {0.875, 0.125, White}, {0.875, 0.875, Blue}, {0.125, 0.875, White}};
    QTest::newRow("O red upper fly") << 24 << kRectangle << Samples{{0.8, 0.2, Red}, {0.6, 0.4, Red}, {0.2, 0.8, Yellow}, {0.4, 0.6, Yellow}};
    QTest::newRow("P white centre on blue") << 25 << kRectangle << Samples{{0.5, 0.5, White}, {0.4, 0.4, White}, {0.3, 0.5, Blue}, {0.5, 0.3, Blue}, {0.1, 0.1, Blue}};
    QTest::newRow("Q yellow") << 26 << kRectangle << Samples{{0.5, 0.5, Yellow}, {0.1, 0.1, Yellow}, {0.9, 0.9, Yellow}};
    QTest::newRow("R yellow cross on red") << 27 << kRectangle << Samples{{0.5, 0.5, Yellow}, {0.5, 0.1, Yellow}, {0.1, 0.5, Yellow}, {0.2, 0.2, Red}, {0.62, 0.2, Red}, {0.8, 0.8, Red}};
    QTest::newRow("S blue centre on white") << 28 << kRectangle << Samples{{0.5, 0.5, Blue}, {0.3, 0.5, White}, {0.1, 0.1, White}};
    QTest::newRow("T red white blue") << 29 << kRectangle << Samples{{0.17, 0.5, Red}, {0.5, 0.5, White}, {0.83, 0.5, Blue}};
    QTest::newRow("U red white quarters") << 30 << kRectangle << Samples{{0.25, 0.25, Red}, {0.75, 0.25, White}, {0.25, 0.75, White}, {0.75, 0.75, Red}};
    QTest::newRow("V red saltire") << 31 << kRectangle << Samples{{0.5, 0.5, Red}, {0.1, 0.1, Red}, {0.9, 0.1, Red}, {0.5, 0.15, White}, {0.1, 0.5, White}};
    QTest::newRow("W blue white red") << 32 << kRectangle << Samples{{0.08, 0.5, Blue}, {0.25, 0.5, White}, {0.5, 0.5, Red}, {0.5, 0.25, White}, {0.5, 0.08, Blue}, {0.92, 0.92, Blue}};
    QTest::newRow("X blue cross on white") << 33 << kRectangle << Samples{{0.5, 0.5, Blue}, {0.5, 0.1, Blue}, {0.1, 0.5, Blue}, {0.2, 0.2, White}, {0.8, 0.8, White}};
    QTest::newRow("Y diagonal bands") << 34 << kRectangle << Samples{{0.05, 0.05, Yellow}, {0.15, 0.15, Red}, {0.25, 0.25, Yellow}, {0.35, 0.35, Red}, {0.7, 0.1, Yellow}, {0.1, 0.7, Yellow}, {0.95, 0.95, Red}};
    QTest::newRow("Z four triangles") << 35 << kRectangle << Samples{{0.5, 0.15, Yellow}, {0.85, 0.5, Blue}, {0.5, 0.85, Red}, {0.15, 0.5, Black}};
    QTest::newRow("first substitute") << 36 << kTriangle << Samples{{0.2, 0.5, Yellow}, {0.5, 0.5, Yellow}, {0.05, 0.1, Blue}, {0.05, 0.9, Blue}, {0.75, 0.5, Blue}, {0.9, 0.2, Outside}, {0.9, 0.8, Outside}};
    QTest::newRow("second substitute") << 37 << kTriangle << Samples{{0.25, 0.5, Blue}, {0.75, 0.5, White}, {0.9, 0.2, Outside}};
    QTest::newRow("third substitute") << 38 << kTriangle << Samples{{0.2, 0.2, White}, {0.2, 0.5, Black}, {0.2, 0.8, White}, {0.6, 0.5, Black}};
    QTest::newRow("code and answering") << 39 << kPennant << Samples{{0.1, 0.5, Red}, {0.3, 0.5, White}, {0.5, 0.5, Red}, {0.7, 0.5, White}, {0.9, 0.5, Red}, {0.9, 0.1, Outside}, {0.99, 0.4, Red}};
    QTest::newRow("black flag") << 40 << kRectangle << Samples{{0.5, 0.5, Black}, {0.9, 0.9, Black}};
    QTest::newRow("orange flag") << 41 << kRectangle << Samples{{0.5, 0.5, Orange}, {0.1, 0.1, Orange}};
    QTest::newRow("blue flag") << 42 << kRectangle << Samples{{0.5, 0.5, Blue}, {0.9, 0.1, Blue}};
    QTest::newRow("class flag") << 43 << kRectangle << Samples{{0.5, 0.5, White}, {0.5, 0.1, Green}, {0.5, 0.9, Green}};
    // clang-format on
}

void TestFlagArt::designs()
{
    QFETCH(int, index);
    QFETCH(qreal, aspect);
    QFETCH(Samples, samples);

    QCOMPARE(flagart::aspect(index), aspect);
    const QImage image = flagart::render(index, QSize(kSide, kSide), QColor::fromRgb(Outside));
    const QRectF flag = flagRect(aspect);
    for (const Sample& s : samples) {
        const QRgb got = image.pixel(pixelAt(flag, s.x, s.y));
        QVERIFY2(near(got, s.colour), qPrintable(QStringLiteral("at (%1, %2): %3, expected %4")
                                                     .arg(s.x)
                                                     .arg(s.y)
                                                     .arg(describe(got), describe(s.colour))));
    }
}

void TestFlagArt::outline()
{
    // Every flag has a thin dark edge, so white parts show on a white background.
    for (int index = 0; index < 44; ++index) {
        const QImage image = flagart::render(index, QSize(kSide, kSide), Qt::white);
        const QRectF flag = flagRect(flagart::aspect(index));
        const int middle = int(flag.center().y());
        QVERIFY2(isDark(image.pixel(0, middle)), qPrintable(QString::number(index)));
        QVERIFY2(isDark(image.pixel(1, qCeil(flag.top()) + 1)), qPrintable(QString::number(index)));
        QCOMPARE(image.pixel(1, int(flag.top()) - 2), qRgb(255, 255, 255));
    }
    // Thin: a few pixels in from the hoist of pennant 1 it is white again.
    const QImage one = flagart::render(1, QSize(kSide, kSide), Qt::white);
    QVERIFY(near(one.pixel(6, kSide / 2), White));
}

void TestFlagArt::crispThumbnails_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<qreal>("ratio");
    // Flags whose edges all run straight across or down: no blurred edge at thumbnail size.
    for (int index : {12, 13, 14, 16, 17, 19, 20, 21, 23, 25, 26, 27, 28, 29, 30, 32, 33}) {
        for (qreal ratio : {1.0, 1.5, 2.0})
            QTest::addRow("flag %d at %.1fx", index, ratio) << index << ratio;
    }
}

void TestFlagArt::crispThumbnails()
{
    QFETCH(int, index);
    QFETCH(qreal, ratio);
    const int logical = 32;
    QImage image(QSize(logical, logical) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor::fromRgb(Outside));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        flagart::paint(p, index, QRectF(0, 0, logical, logical));
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            const bool pure = isDark(c) || near(c, Outside, 0) || near(c, Red) || near(c, Yellow) ||
                              near(c, Blue) || near(c, White);
            QVERIFY2(pure,
                     qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(describe(c))));
        }
}

void TestFlagArt::icon()
{
    const QIcon icon = flagart::icon(34);
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    QVERIFY(sizes.contains(QSize(256, 256)));
    const QImage large = icon.pixmap(QSize(256, 256)).toImage();
    QCOMPARE(large.size(), QSize(256, 256));
    QCOMPARE(qAlpha(large.pixel(2, 2)), 0); // outside the flag: see-through
    QCOMPARE(qAlpha(large.pixel(128, 128)), 255);
}

void TestFlagArt::onHalyard_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<qreal>("aspect");
    QTest::newRow("numeral pennant 4") << 4 << kPennant;
    QTest::newRow("flag A, swallowtail") << 10 << kRectangle;
    QTest::newRow("flag M") << 22 << kRectangle;
    QTest::newRow("second substitute") << 37 << kTriangle;
    QTest::newRow("answering pennant") << 39 << kPennant;
}

void TestFlagArt::onHalyard()
{
    // Every flag of a hoist as high as the others at the hoist, and drawn from its left edge, on
    // a screen of one and of two pixels a point.
    QFETCH(int, flag);
    QFETCH(qreal, aspect);
    constexpr int kHeight = 40;
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap pixmap = flagart::onHalyard(flag, kHeight, ratio);
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), QSize(2 * kHeight, kHeight));
        const QImage image = pixmap.toImage();
        int top = image.height(), bottom = -1, right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    right = std::max(right, x);
                }
        const int px = int(kHeight * ratio);
        QVERIFY2(top <= 1 && bottom >= px - 2,
                 qPrintable(QStringLiteral("rows %1 to %2 of %3").arg(top).arg(bottom).arg(px)));
        QVERIFY(std::abs(right + 1 - aspect * px) <= 2);
        QVERIFY(qAlpha(image.pixel(0, px / 2)) > 0); // the hoist at the halyard
    }
}

void TestFlagArt::bandsAsTheWordsSay_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("across"); // bands across the flag, counted from top to bottom
    for (FlagIndex i = 0; i < kFlagCount; ++i) {
        const QString words = flagLayout(i);
        const bool across =
            words.contains(QLatin1String("three horizontal bands"), Qt::CaseInsensitive);
        if (across || words.contains(QLatin1String("three upright bands"), Qt::CaseInsensitive))
            QTest::newRow(FlagTable.at(std::size_t(i)).displayName.data()) << int(i) << across;
    }
}

void TestFlagArt::bandsAsTheWordsSay()
{
    // A band the words call broad is drawn broader than the two beside it; the others are not.
    QFETCH(int, index);
    QFETCH(bool, across);
    const QImage image = flagart::render(index, QSize(kSide, kSide), QColor::fromRgb(Outside));
    const QRectF flag = flagRect(flagart::aspect(index));
    const QList<int> runs = across ? runsAlong(image, pixelAt(flag, 0.1, 0), QPoint(0, 1))
                                   : runsAlong(image, pixelAt(flag, 0, 0.5), QPoint(1, 0));
    QCOMPARE(runs.size(), 3);
    constexpr double kBroader = 1.5;
    const bool broad = runs[1] >= kBroader * std::max(runs[0], runs[2]);
    QCOMPARE(flagLayout(FlagIndex(index)).contains(QLatin1String("broad")), broad);
}

QTEST_MAIN(TestFlagArt)
#include "tst_flagart.moc"
