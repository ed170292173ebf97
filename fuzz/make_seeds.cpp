// Writes the small seed inputs the fuzz targets start from: short wave files in every encoding
// and layout the wave reader should meet, and tiny pictures in every format and depth the image
// decoders know, into SEEDS/wave and SEEDS/bitmap.
//
//   make_seeds SEEDS

#include "../tests/robustness/brokenfiles.h"
#include "morse/tone.h"
#include "morse/wavefile.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>

#include <sndfile.h>

#include <cstdio>

namespace {

bool save(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

int writeWaves(const QDir& dir)
{
    struct Format
    {
        const char* name;
        int format, rate, channels;
    };
    const Format formats[] = {
        {"pcm16", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1},
        {"pcm8", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 8000, 1},
        {"pcm24", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 44100, 1},
        {"pcm32", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 44100, 1},
        {"float_stereo_48k", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2},
        {"double", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 22050, 1},
        {"ulaw", SF_FORMAT_WAV | SF_FORMAT_ULAW, 8000, 1},
        {"alaw", SF_FORMAT_WAV | SF_FORMAT_ALAW, 8000, 1},
        {"ima_adpcm", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 8000, 1},
        {"ms_adpcm", SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 8000, 2},
        {"gsm610", SF_FORMAT_WAV | SF_FORMAT_GSM610, 8000, 1},
        {"extensible_6ch", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 48000, 6},
        {"rf64", SF_FORMAT_RF64 | SF_FORMAT_PCM_16, 44100, 1},
        {"rifx", SF_FORMAT_WAV | SF_FORMAT_PCM_16 | SF_ENDIAN_BIG, 44100, 1},
    };
    int written = 0;
    for (const Format& f : formats) {
        const std::vector<std::int16_t> mono = tone::sine({f.rate, 700, 10, 2, 0.5});
        Wave wave{f.rate, f.channels, {}};
        for (std::int16_t s : mono)
            wave.samples.insert(wave.samples.end(), std::size_t(f.channels), s);
        written += writeWave(dir.filePath(QLatin1String(f.name) + ".wav"), wave, f.format);
    }
    return written;
}

int writeBitmaps(const QDir& dir)
{
    QImage rgb(12, 8, QImage::Format_ARGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            rgb.setPixel(x, y, qRgba(x * 20, y * 30, 128, 100 + x * 10));
    const QImage images[] = {rgb, rgb.convertToFormat(QImage::Format_RGB32),
                             rgb.convertToFormat(QImage::Format_Indexed8),
                             rgb.convertToFormat(QImage::Format_Mono),
                             rgb.convertToFormat(QImage::Format_Grayscale8)};
    int written = 0;
    for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
        for (std::size_t i = 0; i < std::size(images); ++i) {
            const QByteArray bytes = broken::encoded(images[i], format.constData());
            if (!bytes.isEmpty())
                written += save(
                    dir.filePath(QStringLiteral("%1_%2").arg(QLatin1String(format)).arg(i)), bytes);
        }
    }
    written += save(dir.filePath(QStringLiteral("bmp_4bit")), broken::bmp(9, 5, 4));
    written += save(dir.filePath(QStringLiteral("bmp_16bit")), broken::bmp(9, 5, 16));
    written += save(dir.filePath(QStringLiteral("bmp_32bit")), broken::bmp(9, 5, 32));
    written += save(dir.filePath(QStringLiteral("bmp_bitfields")), broken::bmp(9, 5, 32, -1, 0, 3));
    written += save(dir.filePath(QStringLiteral("bmp_topdown")), broken::bmp(9, -5, 24));
    written += save(dir.filePath(QStringLiteral("bmp_rle8")), broken::bmpRle8(9, 5));
    written += save(dir.filePath(QStringLiteral("bmp_core")), broken::bmpCore(9, 5));
    written += save(dir.filePath(QStringLiteral("gif")), broken::gif(9, 5));
    written += save(dir.filePath(QStringLiteral("svg")),
                    "<svg xmlns='http://www.w3.org/2000/svg' width='12' height='8'>"
                    "<rect width='6' height='8' fill='red'/><circle cx='9' cy='4' r='3'/></svg>");
    return written;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SEEDS\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    if (!root.mkpath(QStringLiteral("wave")) || !root.mkpath(QStringLiteral("bitmap")))
        return 1;
    const int waves = writeWaves(QDir(root.filePath(QStringLiteral("wave"))));
    const int bitmaps = writeBitmaps(QDir(root.filePath(QStringLiteral("bitmap"))));
    std::printf("%d wave and %d bitmap seeds\n", waves, bitmaps);
    return waves > 0 && bitmaps > 0 ? 0 : 1;
}
