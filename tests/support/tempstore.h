#pragma once
// A progress file of the test's own: a store over a file in a fresh temporary folder, both gone
// when the fixture goes. The store is made saving; a test checks that with saving().

#include "progress/store.h"

#include <QTemporaryDir>

struct TempStore
{
    QTemporaryDir dir;
    progress::Store store{dir.filePath(QStringLiteral("progress.sqlite"))};

    QString path() const { return dir.filePath(QStringLiteral("progress.sqlite")); }
};
