// Writes the forty flag bitmaps that the main window shows in its large picture (flagart::picture).
//
// Usage: makebitmaps <directory>

#include "codes/flagtable.h"
#include "pictures/flagart.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (int index = 0; index < kFlagCount; ++index) {
        const QString file = dir.filePath(pictureFileName(FlagIndex(index)));
        if (!flagart::picture(index).save(file, "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
