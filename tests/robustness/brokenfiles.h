#pragma once
// Builders of damaged and unusual bitmap files for the robustness tests: a BMP of any header
// (sizes, bit depth, palette) with as many pixel bytes as wanted, PNGs with patched headers, and
// the peak memory of the test process.

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace broken {

/** A BMP with a 40-byte info header; `pixelBytes` < 0 gives the full pixel data. */
inline QByteArray bmp(qint32 width, qint32 height, quint16 bitsPerPixel, qint64 pixelBytes = -1,
                      quint32 colours = 0, quint32 compression = 0)
{
    const quint32 paletteEntries = bitsPerPixel <= 8 ? (colours ? colours : 1u << bitsPerPixel) : 0;
    const quint32 paletteBytes = std::min<quint32>(paletteEntries, 256) * 4;
    const qint64 stride = (qint64(width) * bitsPerPixel + 31) / 32 * 4;
    const qint64 full = stride * std::abs(qint64(height));
    const qint64 pixels = pixelBytes < 0 ? full : pixelBytes;
    QByteArray b(14 + 40 + paletteBytes, '\0');
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, b.data() + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, b.data() + at); };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, quint32(b.size() + pixels));
    put32(10, quint32(b.size()));
    put32(14, 40);
    put32(18, quint32(width));
    put32(22, quint32(height));
    put16(26, 1);
    put16(28, bitsPerPixel);
    put32(30, compression);
    put32(34, quint32(full));
    put32(46, colours);
    for (quint32 i = 0; i < paletteBytes / 4; ++i)
        put32(54 + int(i) * 4, i * 0x010101u);
    QByteArray data(pixels, '\0');
    for (qint64 i = 0; i < pixels; ++i)
        data[i] = char(i * 7);
    return b + data;
}

/** A 24-bit BMP with the old 12-byte header of 16-bit sizes. */
inline QByteArray bmpCore(quint16 width, quint16 height)
{
    const qint64 stride = (width * 24 + 31) / 32 * 4;
    QByteArray b(14 + 12, '\0');
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian(quint32(b.size() + stride * height), b.data() + 2);
    qToLittleEndian(quint32(b.size()), b.data() + 10);
    qToLittleEndian(quint32(12), b.data() + 14);
    qToLittleEndian(width, b.data() + 18);
    qToLittleEndian(height, b.data() + 20);
    qToLittleEndian(quint16(1), b.data() + 22);
    qToLittleEndian(quint16(24), b.data() + 24);
    return b + QByteArray(stride * height, '\x40');
}

/** A BMP of 8-bit runs, each row one run of its own colour, with line ends and the final mark. */
inline QByteArray bmpRle8(int width, int height)
{
    QByteArray runs;
    for (int y = 0; y < height; ++y) {
        runs += char(width);
        runs += char(y);
        runs += QByteArray(2, '\0');
    }
    runs += QByteArray("\0\1", 2);
    QByteArray b = bmp(width, height, 8, 0, 0, 1);
    qToLittleEndian(quint32(runs.size()), b.data() + 34);
    qToLittleEndian(quint32(b.size() + runs.size()), b.data() + 2);
    return b + runs;
}

/** A GIF of 128 colours whose codes are stored one a byte (a clear code every 100 pixels keeps
 *  the code width at eight bits), so that its length is easy to reason about. */
inline QByteArray gif(quint16 width, quint16 height)
{
    constexpr int kColourBits = 7;
    constexpr char kClear = char(1 << kColourBits), kEnd = char((1 << kColourBits) + 1);
    QByteArray b("GIF89a");
    auto put16 = [&](quint16 v) {
        b += char(v & 0xFF);
        b += char(v >> 8);
    };
    put16(width);
    put16(height);
    b += char(0x80 | (kColourBits - 1));
    b += QByteArray(2, '\0');
    for (int i = 0; i < (1 << kColourBits); ++i)
        b += QByteArray(3, char(i * 2));
    b += char(0x2C);
    put16(0);
    put16(0);
    put16(width);
    put16(height);
    b += '\0';
    b += char(kColourBits);
    QByteArray codes;
    for (int i = 0; i < width * height; ++i) {
        if (i % 100 == 0)
            codes += kClear;
        codes += char(i % 128);
    }
    codes += kEnd;
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        b += char(block.size());
        b += block;
    }
    b += '\0';
    b += char(0x3B);
    return b;
}

/** An image of `size` encoded in `format` ("PNG", "BMP", "JPG", "GIF"...). */
inline QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

/** The CRC-32 that PNG chunks carry. */
inline quint32 crc32(const char* data, qsizetype size)
{
    quint32 crc = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < size; ++i) {
        crc ^= quint8(data[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

/** A small PNG whose header claims `width` x `height`, with a correct checksum. */
inline QByteArray pngClaiming(quint32 width, quint32 height)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray b = encoded(image, "PNG");
    // Signature (8), IHDR length (4), "IHDR" (4), width, height, ..., CRC over type and data.
    qToBigEndian(width, b.data() + 16);
    qToBigEndian(height, b.data() + 20);
    qToBigEndian(crc32(b.constData() + 12, 4 + 13), b.data() + 29);
    return b;
}

/** Peak resident memory of this process since the last reset, in kilobytes. */
inline qint64 peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

/** Starts a new peak: the peak becomes the memory in use now. */
inline void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

} // namespace broken
