#include "program/launcher.h"

#include "flagboard/mmflags.h"
#include "morse/pulsewaveplayer.h"
#include "progress/store.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace Launcher {

namespace {

// Writes the learner's cards and reviews as CSV files into `dir`, without a window.
int exportProgress(const QString& dir)
{
    progress::Store store;
    // A file that could not be read (newer, damaged, unreadable) has nothing to export.
    if (!store.problem().isEmpty()) {
        std::fprintf(stderr, "pennolo: %s\n", qUtf8Printable(store.problem()));
        return 1;
    }
    QString error;
    if (!store.exportCsv(dir, &error)) {
        std::fprintf(stderr, "pennolo: %s\n", qUtf8Printable(error));
        return 1;
    }
    return 0;
}

} // namespace

int run(const commandline::Options& options)
{
    switch (options.mode) {
    case commandline::Mode::MainWindow:
        break;
    case commandline::Mode::ExportProgress:
        return exportProgress(options.path);
    default:
        std::fputs("pennolo: this option is not available yet\n", stderr);
        return 1;
    }
    MMFlags window(std::make_unique<PulseWavePlayer>());
    window.show();
    return QApplication::exec();
}

} // namespace Launcher
