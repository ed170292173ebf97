#include "program/launcher.h"

#include "app/windows.h"
#include "flagboard/mmflags.h"
#include "morse/pulsewaveplayer.h"
#include "practice/practicewindow.h"
#include "printing/cards.h"
#include "printing/printcardsdialog.h"
#include "printing/sheet.h"
#include "progress/store.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>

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

QString text(const char* source)
{
    return QApplication::translate("Launcher", source);
}

// The windows that start-up opens and that open one another. There is one store of progress for
// the whole program, opened when it is first needed.
class Windows : public QObject
{
public:
    ~Windows() override
    {
        // Windows still open when the program ends go before the store they use.
        delete m_practice.data();
    }

    progress::Store& store()
    {
        if (!m_store)
            m_store = std::make_unique<progress::Store>();
        return *m_store;
    }

    void openPractice()
    {
        if (!m_practice)
            m_practice = new PracticeWindow(store(), std::make_unique<PulseWavePlayer>());
        m_practice->show();
        m_practice->raise();
        m_practice->activateWindow();
    }

    /** Puts the entries of the other windows at the top of the main window's menu. */
    void fillMenu(MMFlags& main)
    {
        QMenu* menu = main.contextMenu();
        QAction* first = menu->actions().value(0);
        auto add = [&](const char* label, const char* name, auto slot) {
            auto* action = new QAction(Launcher::text(label), menu);
            action->setObjectName(QLatin1String(name));
            connect(action, &QAction::triggered, this, slot);
            menu->insertAction(first, action);
        };
        add("P&ractice…", "practiceAction", [this] { openPractice(); });
        add("Print &flashcards…", "printCardsAction", [] { windows::open<PrintCardsDialog>(); });
    }

private:
    std::unique_ptr<progress::Store> m_store;
    QPointer<PracticeWindow> m_practice;
};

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
    Windows windows;
    switch (options.mode) {
    case commandline::Mode::MainWindow: {
        MMFlags window(std::make_unique<PulseWavePlayer>());
        windows.fillMenu(window);
        window.show();
        return QApplication::exec();
    }
    case commandline::Mode::Practice:
        windows.openPractice();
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
    default:
        std::fputs("pennolo: this option is not available yet\n", stderr);
        return 1;
    }
}

} // namespace Launcher
