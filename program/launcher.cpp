#include "program/launcher.h"

#include "app/windows.h"
#include "flagboard/mmflags.h"
#include "morse/pulsewaveplayer.h"
#include "printing/cards.h"
#include "printing/printcardsdialog.h"
#include "printing/sheet.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <cstdio>
#include <memory>

namespace Launcher {

namespace {

/** The exit status of a mode that writes a file: 0, or 1 with the message on standard error. */
int written(bool ok, const QString& error)
{
    if (!ok)
        std::fputs(qUtf8Printable(QStringLiteral("pennolo: %1\n").arg(error)), stderr);
    return ok ? 0 : 1;
}

int printCards(const commandline::Options& options)
{
    const printing::Deck deck = options.cards == QLatin1String("flags") ? printing::Deck::Flags
                                : options.cards == QLatin1String("signals")
                                    ? printing::Deck::Signals
                                    : printing::Deck::All;
    const QPageSize::PageSizeId paper = options.paper == QLatin1String("a4") ? QPageSize::A4
                                        : options.paper == QLatin1String("letter")
                                            ? QPageSize::Letter
                                            : printing::defaultPaper();
    QString error;
    const bool ok =
        printing::writeCards(options.path, deck, paper, printing::kCardsPerPage[0], &error);
    return written(ok, error);
}

} // namespace

int run(const commandline::Options& options)
{
    switch (options.mode) {
    case commandline::Mode::MainWindow:
        break;
    case commandline::Mode::PrintCards:
        return printCards(options);
    case commandline::Mode::PrintSheet: {
        QString error;
        const bool ok = printing::writeSheet(options.path, &error);
        return written(ok, error);
    }
    default:
        std::fputs("pennolo: this option is not available yet\n", stderr);
        return 1;
    }
    MMFlags window(std::make_unique<PulseWavePlayer>());
    QMenu* menu = window.contextMenu();
    auto* printAction = new QAction(QObject::tr("Print &flashcards…"), menu);
    printAction->setObjectName(QStringLiteral("printCardsAction"));
    QObject::connect(printAction, &QAction::triggered, &window,
                     [] { windows::open<PrintCardsDialog>(); });
    menu->insertAction(menu->actions().value(0), printAction);
    window.show();
    return QApplication::exec();
}

} // namespace Launcher
