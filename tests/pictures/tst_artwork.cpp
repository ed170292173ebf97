// The drawn artwork stored with the windows: each picture loads and draws at 32 x 32, the
// starburst is white, and the hand pointer's hot spot is the tip of its raised finger.

#include "app/cursors.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

namespace {

QImage draw(const QString& resource, int side)
{
    QSvgRenderer svg(resource);
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    svg.render(&p, QRectF(0, 0, side, side));
    return image;
}

int opaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

} // namespace

class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
    void starburstIsWhite();
    void handHotSpotIsTheFingertip();
};

void TestArtwork::pictures_data()
{
    QTest::addColumn<QString>("resource");
    for (const char* name : {"boat", "hand", "lifebuoy", "starburst", "morsekey"})
        QTest::newRow(name) << QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(name));
}

void TestArtwork::pictures()
{
    QFETCH(QString, resource);
    QSvgRenderer svg(resource);
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBoxF(), QRectF(0, 0, 32, 32));
    QCOMPARE(svg.defaultSize(), QSize(32, 32));
    const int opaque = opaquePixels(draw(resource, 32));
    QVERIFY2(opaque > 32 * 32 / 5, qPrintable(QString::number(opaque)));
}

void TestArtwork::starburstIsWhite()
{
    const QImage image = draw(QStringLiteral(":/pictures/starburst.svg"), 31);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(image.pixel(15, 15), qRgb(255, 255, 255));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 0)
                QVERIFY(c.red() > 240 && c.green() > 240 && c.blue() > 240);
        }
}

void TestArtwork::handHotSpotIsTheFingertip()
{
    const QCursor hand = cursors::hand();
    QCOMPARE(hand.shape(), Qt::BitmapCursor);
    const QImage image = hand.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    const QPoint hot = hand.hotSpot();
    // The hot spot is on the outline at the very top of the picture: nothing above it.
    const QColor tip = image.pixelColor(hot);
    QVERIFY2(tip.alpha() > 128 && tip.value() < 100, qPrintable(tip.name(QColor::HexArgb)));
    for (int y = 0; y < hot.y(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
    // and it is the middle of the fingertip, not its side.
    QVERIFY(image.pixelColor(hot + QPoint(-1, 0)).alpha() > 64);
    QVERIFY(image.pixelColor(hot + QPoint(1, 0)).alpha() > 64);
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
