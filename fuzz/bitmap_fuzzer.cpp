// Fuzz target: the bytes of a flag bitmap in the program's directory, through the loader that
// the main window uses (format decided by content, the allocation limit, the checks for pictures
// cut short). Whatever the bytes, the loader gives a picture within its limit or a reason.

#include "flagboard/bitmapfile.h"

#include <QCoreApplication>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The image plugins are found through the application object; their messages about damaged
    // files would only slow the run down.
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const BitmapRead read =
        decodeBitmap(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    const bool consistent = read.image.isNull() != read.problem.isEmpty();
    const bool bounded =
        read.image.sizeInBytes() <= qsizetype(kBitmapAllocationLimitMb) * 1024 * 1024;
    if (!consistent || !bounded)
        std::abort();
    return 0;
}
