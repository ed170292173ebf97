/*
 * Runs the mode that the command line chose. Window modes open their window through one Windows
 * object and then enter the application's event loop. The PDF and CSV modes write their file
 * without a window and return 0, or 1 with the message on standard error. Hoist and ReadHoist are
 * answered before this runs, so they fall through to exit status 1 here.
 */
#include "program/launcher.h"

#include "codes/courses.h"

#include "drill/lampdrillwindow.h"
#include "printing/cards.h"
#include "printing/hoistpage.h"
#include "printing/sheet.h"
#include "progress/store.h"
#include "sending/sendingpage.h"
#include "wiring/windows.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace Launcher {

namespace {

// Writes the learner's cards and reviews as CSV files into `dir`, without a window and without
// changing the progress file.
int exportProgress(const QString& dir)
{
    QString error;
    // The export reads the progress file at its default path and writes into dir.
    if (!progress::Store::exportFile(progress::Store::defaultPath(), dir, &error)) {
        std::fprintf(stderr, "pennolo: %s\n", qUtf8Printable(error));
        return 1;
    }
    return 0;
}

/** The exit status of a mode that writes a file: 0, or 1 with the message on standard error. */
int written(bool ok, const QString& error)
{
    if (!ok)
        std::fputs(
            qUtf8Printable(QApplication::translate("Launcher", "pennolo: %1").arg(error) + u'\n'),
            stderr);
    return ok ? 0 : 1;
}

int printCards(const commandline::Options& options)
{
    // Any value other than "flags" or "signals" gives the whole deck; parse lets through only
    // these two or "all".
    const printing::Deck deck = options.cards == QLatin1String("flags") ? printing::Deck::Flags
                                : options.cards == QLatin1String("signals")
                                    ? printing::Deck::Signals
                                    : printing::Deck::All;
    // An empty paper, meaning --paper was not given, gives printing::defaultPaper().
    const QPageSize::PageSizeId paper = options.paper == QLatin1String("a4") ? QPageSize::A4
                                        : options.paper == QLatin1String("letter")
                                            ? QPageSize::Letter
                                            : printing::defaultPaper();
    QString error;
    const bool ok = printing::writeCards(
        options.path, printing::cardsOf(*courses::find(options.course), deck), paper,
        printing::kCardsPerPage[0], &error, colourvision::fromKey(options.vision));
    return written(ok, error);
}

} // namespace

int run(const commandline::Options& options)
{
    // The Windows object is built before the switch, so it exists for the file modes too, and it
    // outlives exec() for the window modes.
    Windows windows;
    switch (options.mode) {
    case commandline::Mode::MainWindow:
        windows.showMain();
        return QApplication::exec();
    case commandline::Mode::Practice:
        windows.openPractice();
        return QApplication::exec();
    case commandline::Mode::Progress:
        windows.openProgress();
        return QApplication::exec();
    case commandline::Mode::LampExam:
        windows.openDrill()->prepareExam(options.lampWpm,
                                         options.lampSeed >= 0
                                             ? std::optional<quint32>(quint32(options.lampSeed))
                                             : std::nullopt,
                                         options.lampSound);
        return QApplication::exec();
    case commandline::Mode::Send:
        // The drill is prepared only when openSending returns a page.
        if (SendingPage* page = windows.openSending())
            page->prepare(sending::SendSet::Groups, options.sendWpm);
        return QApplication::exec();
    case commandline::Mode::PrintCards:
        return printCards(options);
    case commandline::Mode::PrintSheet: {
        QString error;
        const bool ok = printing::writeSheet(options.path, &error);
        return written(ok, error);
    }
    case commandline::Mode::ExportProgress:
        return exportProgress(options.path);
    case commandline::Mode::Hoists:
        windows.openHoists();
        return QApplication::exec();
    case commandline::Mode::PrintHoist: {
        QString error;
        const bool ok = printing::writeHoistPage(options.path, options.group, &error);
        return written(ok, error);
    }
    case commandline::Mode::Hoist:
    case commandline::Mode::ReadHoist:
        break; // answered by the command line itself, before any application starts
    }
    // This is reached only by Hoist and ReadHoist, which parse answers with exit set before run is
    // called.
    return 1;
}

} // namespace Launcher
