// The forty flag bitmaps that the build writes beside the program: one per row of the flag
// table, named after its picture name, 24-bit BMP, twice the size of the large picture box.

#include "codes/flagtable.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QtEndian>

namespace {

constexpr QSize kBitmapSize(482, 402);
constexpr int kBitsPerPixelOffset = 28; // in the BMP file and info headers

QString bitmapPath(int index)
{
    const std::string_view name = FlagTable[std::size_t(index)].pictureName;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') +
           QString::fromLatin1(name.data(), qsizetype(name.size())) + QStringLiteral(".bmp");
}

} // namespace

class TestFlagBitmaps : public QObject
{
    Q_OBJECT

private slots:
    void bitmap_data();
    void bitmap();
    void allDifferent();
};

void TestFlagBitmaps::bitmap_data()
{
    QTest::addColumn<int>("index");
    for (int index = 0; index < kFlagCount; ++index)
        QTest::newRow(FlagTable[std::size_t(index)].pictureName.data()) << index;
}

void TestFlagBitmaps::bitmap()
{
    QFETCH(int, index);
    QFile file(bitmapPath(index));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("BM"));
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + kBitsPerPixelOffset), quint16(24));

    QImage image;
    QVERIFY(image.loadFromData(bytes, "BMP"));
    QCOMPARE(image.size(), kBitmapSize);
    // A flag stands in the middle of a plain background.
    const QRgb background = image.pixel(0, 0);
    QCOMPARE(image.pixel(image.width() - 1, image.height() - 1), background);
    QVERIFY(image.pixel(image.width() / 2, image.height() / 2) != background);
}

void TestFlagBitmaps::allDifferent()
{
    QSet<QByteArray> seen;
    for (int index = 0; index < kFlagCount; ++index) {
        QFile file(bitmapPath(index));
        QVERIFY(file.open(QIODevice::ReadOnly));
        seen.insert(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    QCOMPARE(seen.size(), kFlagCount);
}

QTEST_MAIN(TestFlagBitmaps)
#include "tst_flagbitmaps.moc"
