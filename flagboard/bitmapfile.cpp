#include "flagboard/bitmapfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cstdlib>

namespace {

constexpr qint64 kMaxFileBytes = qint64(kBitmapAllocationLimitMb) * 1024 * 1024;

// The image decoders pass over missing data at the end of some formats and show what they have.
// These checks look for the end of the picture data in the formats where that happens (BMP,
// JPEG, GIF); other formats, and whatever the checks do not understand, are left to the decoder.
class Bytes
{
public:
    explicit Bytes(QByteArrayView bytes) : m_bytes(bytes) {}
    qint64 size() const { return m_bytes.size(); }
    quint8 u8(qint64 at) const { return quint8(m_bytes[at]); }
    quint16 u16(qint64 at) const { return quint16(u8(at) | u8(at + 1) << 8); }
    quint32 u32(qint64 at) const { return u16(at) | quint32(u16(at + 2)) << 16; }
    bool startsWith(QByteArrayView prefix) const { return m_bytes.startsWith(prefix); }
    QByteArrayView view() const { return m_bytes; }

private:
    QByteArrayView m_bytes;
};

// Run-length encoded BMP pixels: pairs up to the end-of-bitmap mark, or a line end per row.
bool rleComplete(const Bytes& b, qint64 pos, bool fourBit, qint64 rows)
{
    qint64 lineEnds = 0;
    while (pos + 2 <= b.size()) {
        const quint8 count = b.u8(pos), value = b.u8(pos + 1);
        pos += 2;
        // A run of one colour; or, after a zero, the end of a line, the end of the bitmap, a
        // jump (two more bytes) or that many literal pixels padded to a word.
        if (count != 0)
            continue;
        if (value == 0 && ++lineEnds >= rows)
            return true;
        if (value == 1)
            return true;
        if (value == 2) {
            pos += 2;
        } else if (value > 2) {
            const qint64 n = fourBit ? (value + 1) / 2 : value;
            pos += n + (n & 1);
        }
    }
    return false;
}

bool bmpComplete(const Bytes& b)
{
    if (b.size() < 30)
        return true; // too short for its header: the decoder turns it down
    const quint32 headerSize = b.u32(14);
    const qint64 offset = b.u32(10);
    qint64 width = 0, height = 0;
    quint32 compression = 0;
    int bitsPerPixel = 0;
    if (headerSize == 12) {
        width = b.u16(18);
        height = b.u16(20);
        bitsPerPixel = b.u16(24);
    } else if (headerSize >= 40 && b.size() >= 54) {
        width = qint32(b.u32(18));
        height = qint32(b.u32(22));
        bitsPerPixel = b.u16(28);
        compression = b.u32(30);
    } else {
        return true;
    }
    const qint64 rows = std::abs(height);
    if (offset > b.size())
        return false;
    switch (compression) {
    case 0: // plain pixels
    case 3: // plain pixels, bit fields
    case 6: {
        // Rows padded to whole words; some writers leave the padding off the last row.
        const qint64 stride = (std::abs(width) * bitsPerPixel + 31) / 32 * 4;
        const qint64 lastRow = (std::abs(width) * bitsPerPixel + 7) / 8;
        const qint64 available = b.size() - offset;
        if (stride == 0 || rows == 0)
            return true;
        return available >= lastRow && rows - 1 <= (available - lastRow) / stride;
    }
    case 1: // 8-bit runs
    case 2: // 4-bit runs
        return rleComplete(b, offset, compression == 2, rows);
    default:
        return true;
    }
}

// The end-of-image mark must follow the last scan.
bool jpegComplete(const Bytes& b)
{
    const qsizetype scan = b.view().lastIndexOf(QByteArrayView("\xFF\xDA"));
    return scan < 0 || b.view().indexOf(QByteArrayView("\xFF\xD9"), scan + 2) >= 0;
}

// The first picture's data blocks must all be there, up to their terminating empty block.
bool gifComplete(const Bytes& b)
{
    if (b.size() < 13)
        return true;
    auto colourTable = [](quint8 flags) {
        return flags & 0x80 ? qint64(3) << ((flags & 7) + 1) : 0;
    };
    // Past a chain of data blocks, or -1 when the chain runs past the end.
    auto skipBlocks = [&](qint64 pos) -> qint64 {
        while (pos < b.size()) {
            const quint8 n = b.u8(pos++);
            if (n == 0)
                return pos;
            pos += n;
        }
        return -1;
    };
    qint64 pos = 13 + colourTable(b.u8(10));
    while (pos >= 0 && pos < b.size()) {
        switch (b.u8(pos)) {
        case 0x21: // an extension: label, then data blocks
            pos = skipBlocks(pos + 2);
            break;
        case 0x2C: // the picture: descriptor, colours, code size, data blocks
            if (pos + 10 > b.size())
                return false;
            pos += 10 + colourTable(b.u8(pos + 9)) + 1;
            return skipBlocks(pos) >= 0;
        default: // the trailer before any picture, or not a GIF block at all
            return true;
        }
    }
    return false;
}

bool cutShort(QByteArrayView bytes)
{
    const Bytes b(bytes);
    if (b.startsWith("BM"))
        return !bmpComplete(b);
    if (b.startsWith("\xFF\xD8\xFF"))
        return !jpegComplete(b);
    if (b.startsWith("GIF8"))
        return !gifComplete(b);
    return false;
}

} // namespace

BitmapRead readBitmap(const QString& path)
{
    // A pipe in the file's place would block the open below; only regular files are opened.
    const QFileInfo info(path);
    if (!info.isFile()) {
        return {{},
                info.exists() ? QCoreApplication::translate("bitmapfile", "it is not a file")
                              : QCoreApplication::translate("bitmapfile", "it is missing")};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    if (file.size() > kMaxFileBytes)
        return {{}, QCoreApplication::translate("bitmapfile", "it is too large")};
    return decodeBitmap(file.read(kMaxFileBytes));
}

BitmapRead decodeBitmap(QByteArrayView bytes)
{
    if (cutShort(bytes))
        return {{}, QCoreApplication::translate("bitmapfile", "it is cut short")};
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kBitmapAllocationLimitMb);
    BitmapRead result;
    if (!reader.read(&result.image)) {
        result.image = QImage();
        result.problem = reader.errorString();
    } else if (result.image.isNull()) {
        result.problem = QCoreApplication::translate("bitmapfile", "it holds no picture");
    }
    return result;
}
