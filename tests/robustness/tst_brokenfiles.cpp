// Flag bitmaps that are missing, damaged, hostile or merely unusual: the reader gives a picture
// or a reason, never blocks and never takes more memory than its limit; and the main window,
// with every one of its forty bitmaps broken, still presents every flag in full with a message
// where the picture should be.

#include "../support/virtualtime.h"
#include "brokenfiles.h"

#include "../support/recordingplayer.h"
#include "app/imagecontrol.h"
#include "codes/appdir.h"
#include "flagboard/bitmapfile.h"
#include "flagboard/mmflags.h"
#include "morse/morsesounder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

#include <sys/stat.h>

namespace {

enum class Place { File, Missing, Directory, Pipe, LinkToItself, Oversized };

// Room above the allocation limit for the reader's own buffers.
constexpr qint64 kSlackKb = 16 * 1024;

QImage pattern(int width, int height, QImage::Format format)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, (x ^ y) * 8));
    return image.convertToFormat(format);
}

const QByteArray kSvgHuge =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100000' height='100000'>"
    "<rect width='100' height='100' fill='red'/></svg>";

// Puts `content` in the place of `path` as `place` says.
bool make(const QString& path, Place place, const QByteArray& content)
{
    const QByteArray native = QFile::encodeName(path);
    switch (place) {
    case Place::Missing:
        return true;
    case Place::Directory:
        return QDir().mkdir(path);
    case Place::Pipe:
        return ::mkfifo(native.constData(), 0600) == 0;
    case Place::LinkToItself:
        return QFile::link(path, path);
    case Place::File:
    case Place::Oversized:
        break;
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        return false;
    // A file one byte over the limit, all but its header a hole that takes no disk space.
    return place != Place::Oversized ||
           f.resize(qint64(kBitmapAllocationLimitMb) * 1024 * 1024 + 1);
}

} // namespace

class TestBrokenFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        useVirtualTime();
    }

    void readsOrExplains_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QSize>("size");      // of the picture read; invalid when it cannot be
        QTest::addColumn<QString>("problem"); // part of the reason given, when known

        const QByteArray good = broken::bmp(64, 48, 24);
        const int file = int(Place::File);
        const QSize none;

        QTest::newRow("missing") << int(Place::Missing) << QByteArray() << none << "it is missing";
        QTest::newRow("directory")
            << int(Place::Directory) << QByteArray() << none << "it is not a file";
        QTest::newRow("pipe") << int(Place::Pipe) << QByteArray() << none << "it is not a file";
        QTest::newRow("link to itself")
            << int(Place::LinkToItself) << QByteArray() << none << "it is missing";
        QTest::newRow("larger than the limit")
            << int(Place::Oversized) << good << none << "it is too large";
        QTest::newRow("empty") << file << QByteArray("") << none << "";
        QTest::newRow("text") << file << QByteArray("Not a picture, only words.\n").repeated(50)
                              << none << "";
        QTest::newRow("header cut short") << file << good.first(30) << none << "";
        QTest::newRow("pixels cut short")
            << file << good.first(good.size() - 1) << none << "cut short";
        QTest::newRow("100000 x 100000")
            << file << broken::bmp(100000, 100000, 24, 64) << none << "";
        QTest::newRow("100000 x 100000 top-down")
            << file << broken::bmp(100000, -100000, 24, 64) << none << "";
        QTest::newRow("1 x 2^31-1") << file << broken::bmp(1, 0x7FFFFFFF, 32, 64) << none << "";
        QTest::newRow("-1 x 1") << file << broken::bmp(-1, 1, 24, 64) << none << "";
        QTest::newRow("0 x 0") << file << broken::bmp(0, 0, 24, 64) << none << "";
        QTest::newRow("height -2^31")
            << file << broken::bmp(4, qint32(0x80000000), 24, 64) << none << "";
        QTest::newRow("0 bits a pixel") << file << broken::bmp(16, 16, 0, 64) << none << "";
        QTest::newRow("7 bits a pixel") << file << broken::bmp(16, 16, 7, 256) << none << "";
        QTest::newRow("64 bits a pixel") << file << broken::bmp(16, 16, 64, 2048) << none << "";
        QTest::newRow("2^31 palette colours")
            << file << broken::bmp(16, 16, 8, -1, 0x80000000) << none << "";
        QTest::newRow("unknown compression")
            << file << broken::bmp(16, 16, 24, -1, 0, 99) << none << "";
        QTest::newRow("PNG claiming 100000 x 100000")
            << file << broken::pngClaiming(100000, 100000) << none << "";
        QByteArray rleHuge = broken::bmpRle8(64, 48);
        qToLittleEndian(quint32(20000), rleHuge.data() + 18);
        qToLittleEndian(quint32(20000), rleHuge.data() + 22);
        QTest::newRow("8-bit runs claiming 20000 x 20000") << file << rleHuge << none << "";
        QTest::newRow("PNG claiming 0 x 0") << file << broken::pngClaiming(0, 0) << none << "";
        QTest::newRow("SVG claiming 100000 x 100000") << file << kSvgHuge << none << "";
        const QByteArray jpeg = broken::encoded(pattern(64, 48, QImage::Format_RGB32), "JPG");
        QTest::newRow("JPEG cut short") << file << jpeg.first(jpeg.size() / 3) << none << "";
        QTest::newRow("JPEG cut in its pixels")
            << file << jpeg.first(jpeg.size() * 4 / 5) << none << "cut short";
        const QByteArray rle = broken::bmpRle8(64, 48);
        QTest::newRow("8-bit runs cut short")
            << file << rle.first(rle.size() * 4 / 5) << none << "cut short";
        const QByteArray gif = broken::gif(64, 48);
        QTest::newRow("GIF cut short")
            << file << gif.first(gif.size() * 4 / 5) << none << "cut short";
        const QByteArray png = broken::encoded(pattern(64, 48, QImage::Format_ARGB32), "PNG");
        QTest::newRow("PNG cut in its pixels")
            << file << png.first(png.size() * 4 / 5) << none << "";

        // Unusual but sound: any image format the content says, any bit depth, rows top-down.
        QTest::newRow("1-bit") << file
                               << broken::encoded(pattern(33, 17, QImage::Format_Mono), "BMP")
                               << QSize(33, 17) << "";
        const QByteArray odd = broken::bmp(31, 9, 24);
        QTest::newRow("no padding after the last row")
            << file << odd.first(odd.size() - 3) << QSize(31, 9) << "";
        QTest::newRow("4-bit") << file << broken::bmp(31, 9, 4) << QSize(31, 9) << "";
        QTest::newRow("8-bit palette")
            << file << broken::encoded(pattern(64, 48, QImage::Format_Indexed8), "BMP")
            << QSize(64, 48) << "";
        QTest::newRow("16-bit") << file << broken::bmp(15, 7, 16) << QSize(15, 7) << "";
        QTest::newRow("32-bit") << file << broken::bmp(15, 7, 32) << QSize(15, 7) << "";
        QTest::newRow("top-down rows") << file << broken::bmp(64, -48, 24) << QSize(64, 48) << "";
        QTest::newRow("PNG inside")
            << file << broken::encoded(pattern(64, 48, QImage::Format_ARGB32), "PNG")
            << QSize(64, 48) << "";
        QTest::newRow("JPEG inside") << file << jpeg << QSize(64, 48) << "";
        QTest::newRow("GIF inside") << file << gif << QSize(64, 48) << "";
        QTest::newRow("8-bit runs") << file << rle << QSize(64, 48) << "";
        QTest::newRow("old 12-byte header")
            << file << broken::bmpCore(20, 10) << QSize(20, 10) << "";
        QTest::newRow("4096 x 2048, under the limit")
            << file << broken::bmp(4096, 2048, 24) << QSize(4096, 2048) << "";
    }

    void readsOrExplains()
    {
        QFETCH(int, place);
        QFETCH(QByteArray, content);
        QFETCH(QSize, size);
        QFETCH(QString, problem);

        const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".bmp");
        QVERIFY(make(path, Place(place), content));
        broken::resetPeak();
        const qint64 before = broken::peakKb();
        const BitmapRead read = readBitmap(path);
        const qint64 grew = broken::peakKb() - before;
        qInfo("%s: %lld kB at most, %s", QTest::currentDataTag(), std::max<qint64>(grew, 0),
              read.problem.isEmpty() ? "read" : qPrintable(read.problem));

        QCOMPARE(read.image.isNull() ? QSize() : read.image.size(), size);
        QCOMPARE(read.problem.isEmpty(), size.isValid());
        QVERIFY2(read.problem.contains(problem), qPrintable(read.problem));
        // The file's bytes and the picture decoded from them, each within the limit.
        QVERIFY2(grew < 2 * kBitmapAllocationLimitMb * 1024 + kSlackKb,
                 qPrintable(QString::number(grew)));
    }

    void everyFlagPresentedWithItsBitmapBroken();
    void cleanup();
};

namespace {

// One way of breaking a flag's bitmap, and part of the reason the window must give.
struct Breakage
{
    const char* name;
    Place place;
    std::function<QByteArray(const QByteArray& real)> content;
    const char* reason;
};

const std::vector<Breakage>& breakages()
{
    static const std::vector<Breakage> list{
        {"missing", Place::Missing, {}, "it is missing"},
        {"directory", Place::Directory, {}, "it is not a file"},
        {"pipe", Place::Pipe, {}, "it is not a file"},
        {"empty", Place::File, [](const QByteArray&) { return QByteArray(""); }, "Unsupported"},
        {"text", Place::File, [](const QByteArray&) { return QByteArray("no picture here\n"); },
         "Unsupported"},
        {"cut short", Place::File,
         [](const QByteArray& real) { return real.first(real.size() * 2 / 3); }, "cut short"},
        {"absurd size", Place::File,
         [](const QByteArray&) { return broken::bmp(100000, 100000, 24, 64); }, "cut short"},
        {"PNG of absurd size", Place::File,
         [](const QByteArray&) { return broken::pngClaiming(100000, 100000); }, "Unable"},
        {"GIF cut short", Place::File,
         [](const QByteArray&) { return broken::gif(64, 48).first(900); }, "cut short"},
        {"too large", Place::Oversized, [](const QByteArray& real) { return real; }, "too large"},
    };
    return list;
}

QString morseText(std::string_view pattern)
{
    QStringList parts;
    for (char c : pattern)
        if (c == '0' || c == '1')
            parts << QString::fromLatin1(c == '0' ? "dah" : "dit");
    QString text = parts.join(u'-');
    return text.replace(QStringLiteral("dit-"), QStringLiteral("di-"));
}

QStringList morseFiles(std::string_view pattern)
{
    QStringList files;
    for (char c : pattern)
        if (c == '0' || c == '1')
            files << QString::fromLatin1(c == '0' ? "Dah.wav" : "Dit.wav")
                  << QStringLiteral("Silence.wav");
    return files;
}

} // namespace

void TestBrokenFiles::everyFlagPresentedWithItsBitmapBroken()
{
    // The program's directory with its three wave files and all forty bitmaps broken, each in
    // one of the ways above in turn.
    QTemporaryDir dir;
    const QString real = QCoreApplication::applicationDirPath();
    for (const char* wave : {"Dit.wav", "Dah.wav", "Silence.wav"})
        QVERIFY(QFile::copy(real + u'/' + QLatin1String(wave), dir.filePath(QLatin1String(wave))));
    auto bitmapName = [](FlagIndex i) {
        return QString::fromLatin1(FlagTable[std::size_t(i)].pictureName.data(),
                                   qsizetype(FlagTable[std::size_t(i)].pictureName.size())) +
               ".bmp";
    };
    for (FlagIndex i = 0; i < kFlagCount; ++i) {
        const Breakage& b = breakages()[std::size_t(i) % breakages().size()];
        QFile original(real + u'/' + bitmapName(i));
        QVERIFY(original.open(QIODevice::ReadOnly));
        QVERIFY(make(dir.filePath(bitmapName(i)), b.place,
                     b.content ? b.content(original.readAll()) : QByteArray()));
    }
    appdir::overrideDirectory(dir.path());

    auto player = std::make_unique<RecordingPlayer>();
    RecordingPlayer* played = player.get();
    MMFlags window(std::move(player));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ImageControl* big = nullptr;
    for (auto* c : window.findChildren<ImageControl*>())
        if (c->geometry() == QRect(210, 50, 241, 201))
            big = c;
    QVERIFY(big);
    auto* name = window.findChild<QLabel*>(QStringLiteral("FlagName"));
    auto* meaning = window.findChild<QLabel*>(QStringLiteral("SpecialMeaning"));
    auto* morse = window.findChild<QLabel*>(QStringLiteral("Morse"));
    QVERIFY(name && meaning && morse);

    broken::resetPeak();
    const qint64 before = broken::peakKb();
    for (FlagIndex i = 0; i < kFlagCount; ++i) {
        const FlagRow& row = FlagTable[std::size_t(i)];
        const Breakage& b = breakages()[std::size_t(i) % breakages().size()];
        const QString path = dir.filePath(bitmapName(i));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(path)));
        played->files.clear();
        window.ShowFlag(i);
        runMorse();

        const QString what = QStringLiteral("%1 (%2)").arg(bitmapName(i), QLatin1String(b.name));
        QVERIFY2(big->message().contains(path) && big->message().contains(QLatin1String(b.reason)),
                 qPrintable(what + ": " + big->message()));
        QVERIFY2(big->image().isNull(), qPrintable(what));
        QCOMPARE(big->accessibleName(), big->message());
        QCOMPARE(name->text(),
                 QString::fromLatin1(row.displayName.data(), qsizetype(row.displayName.size())));
        QCOMPARE(meaning->text(),
                 QString::fromLatin1(row.meaning.data(), qsizetype(row.meaning.size())));
        QCOMPARE(morse->text(), morseText(row.pattern));
        QCOMPARE(played->files, morseFiles(row.pattern));
        QCOMPARE(window.currentFlag(), i);
        QVERIFY(!window.sounder().lampLit());
    }
    const qint64 grew = broken::peakKb() - before;
    qInfo("forty broken bitmaps presented; peak memory rose by %lld kB", grew);
    QVERIFY2(grew < 2 * kBitmapAllocationLimitMb * 1024 + kSlackKb,
             qPrintable(QString::number(grew)));

    // Put back (flag A's was missing), a bitmap shows again in place of the message.
    QVERIFY(QFile::copy(real + u'/' + bitmapName(10), dir.filePath(bitmapName(10))));
    window.ShowFlag(10);
    QVERIFY(big->message().isEmpty());
    QCOMPARE(big->image().size(), QSize(482, 402));
}

void TestBrokenFiles::cleanup()
{
    appdir::overrideDirectory({});
}

QTEST_MAIN(TestBrokenFiles)
#include "tst_brokenfiles.moc"
