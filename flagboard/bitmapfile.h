#pragma once
// Reading a flag's bitmap from the program's directory. The file may have been replaced by
// anything: it is read only when it is a regular file of a sensible size, in whatever image
// format its content says, never into more memory than kBitmapAllocationLimitMb, and not when
// it is cut short (which the decoders would pass over, showing part of a picture); otherwise
// the reason comes back for the message shown in the picture's place.

#include <QByteArrayView>
#include <QImage>
#include <QString>

/** No bitmap is decoded into more than this many megabytes (a flag takes under one), and no
 *  larger file is read. */
inline constexpr int kBitmapAllocationLimitMb = 64;

struct BitmapRead
{
    QImage image;    // null when the file could not be read
    QString problem; // why not ("it is missing", the decoder's error); empty on success
};

/** Reads the bitmap file at `path`; a missing file, a directory or a pipe is not opened. */
BitmapRead readBitmap(const QString& path);

/** Decodes the bytes of a bitmap file, as readBitmap does once it has read them. */
BitmapRead decodeBitmap(QByteArrayView bytes);
