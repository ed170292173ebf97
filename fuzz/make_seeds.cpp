// Writes the small seed inputs the fuzz targets start from: short wave files in every encoding
// and layout the wave reader should meet, tiny pictures in every format and depth the image
// decoders know, and device logs with every kind of entry, whole, cut short, of a newer version
// and damaged, into SEEDS/wave, SEEDS/bitmap and SEEDS/log.
//
//   make_seeds SEEDS

#include "../tests/robustness/brokenfiles.h"
#include "morse/tone.h"
#include "morse/wavefile.h"
#include "sync/logentry.h"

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

int writeLogs(const QDir& dir)
{
    using logsync::EntryKind;
    logsync::LogEntry answer;
    answer.seq = 1;
    answer.at = 1772445600000;
    progress::Attempt& a = answer.answer.attempt;
    a.kind = QStringLiteral("choose");
    a.mode = QStringLiteral("exam");
    a.source = QStringLiteral("letters");
    a.sitting = 1772445500000;
    a.item = QStringLiteral("flag:b");
    a.direction = QStringLiteral("name");
    a.given = QStringLiteral("flag:d");
    a.expected = a.item;
    a.rating = fsrs::Rating::Again;
    a.elapsedMs = 2300;
    answer.answer.retention = 0.87;
    logsync::LogEntry hoist = answer;
    hoist.seq = 2;
    hoist.answer.attempt = {};
    hoist.answer.attempt.kind = QStringLiteral("make-hoist");
    hoist.answer.attempt.mode = QStringLiteral("drill");
    hoist.answer.attempt.item = QStringLiteral("1.5");
    hoist.answer.attempt.given = QStringLiteral("1#5");
    hoist.answer.attempt.expected = QStringLiteral("1#5");
    hoist.answer.attempt.correct = true;
    hoist.answer.attempt.needs = 8;
    logsync::LogEntry undo;
    undo.kind = EntryKind::Undo;
    undo.seq = 3;
    undo.at = 1772445700000;
    undo.target = {QStringLiteral("0123456789abcdef"), 1};
    logsync::LogEntry reset;
    reset.kind = EntryKind::Reset;
    reset.seq = 4;
    reset.at = 1772445800000;
    reset.upTo = {{QStringLiteral("0123456789abcdef"), 3},
                  {QStringLiteral("fedcba9876543210"), 12}};
    logsync::LogEntry name;
    name.kind = EntryKind::Name;
    name.seq = 5;
    name.at = 1772445900000;
    name.name = QStringLiteral("Bateau «Étoile»");

    const QByteArray all = logsync::encode(answer) + logsync::encode(hoist) +
                           logsync::encode(undo) + logsync::encode(reset) + logsync::encode(name);
    QByteArray damaged = all;
    damaged.replace("flag:b", "flag:c");
    QByteArray crlf = all;
    crlf.replace("\n", "\r\n");
    const struct
    {
        const char* name;
        QByteArray bytes;
    } logs[] = {
        {"answer", logsync::encode(answer)},
        {"hoist", logsync::encode(hoist)},
        {"undo", logsync::encode(undo)},
        {"reset", logsync::encode(reset)},
        {"name", logsync::encode(name)},
        {"all", all},
        {"cut_short", all.chopped(7)},
        {"newer", "2 0badf00d {\"t\":\"answer\",\"seq\":9}\n" + all},
        {"damaged", damaged},
        {"crlf", crlf},
        {"blank_lines", "\n\n" + all + "\n"},
    };
    int written = 0;
    for (const auto& log : logs)
        written += save(dir.filePath(QLatin1String(log.name)), log.bytes);
    // The JSON of each kind of entry alone, which the target also reads behind a right checksum.
    for (const logsync::LogEntry* entry : {&answer, &hoist, &undo, &reset, &name}) {
        const QByteArray line = logsync::encode(*entry).trimmed();
        written += save(dir.filePath(QStringLiteral("json_%1").arg(entry->seq)),
                        line.sliced(line.indexOf('{')));
    }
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
    if (!root.mkpath(QStringLiteral("wave")) || !root.mkpath(QStringLiteral("bitmap")) ||
        !root.mkpath(QStringLiteral("log")))
        return 1;
    const int waves = writeWaves(QDir(root.filePath(QStringLiteral("wave"))));
    const int bitmaps = writeBitmaps(QDir(root.filePath(QStringLiteral("bitmap"))));
    const int logs = writeLogs(QDir(root.filePath(QStringLiteral("log"))));
    std::printf("%d wave, %d bitmap and %d log seeds\n", waves, bitmaps, logs);
    return waves > 0 && bitmaps > 0 && logs > 0 ? 0 : 1;
}
