#include "program/launcher.h"

#include "app/windows.h"
#include "drill/lampdrillwindow.h"
#include "flagboard/mmflags.h"
#include "guide/guidewindow.h"
#include "learning/practicesettings.h"
#include "morse/morsesettings.h"
#include "morse/morsesounder.h"
#include "morse/pulsewaveplayer.h"
#include "practice/examwindow.h"
#include "practice/homepage.h"
#include "practice/practicewindow.h"
#include "printing/cards.h"
#include "printing/printcardsdialog.h"
#include "printing/sheet.h"
#include "progress/store.h"
#include "progressview/progresswindow.h"
#include "settings/morsesettingsdialog.h"
#include "settings/preferencesdialog.h"
#include "twoflag/ics2.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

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
        delete m_drill.data();
        delete m_practice.data();
        delete m_progress.data();
        delete m_exam.data();
    }

    progress::Store& store()
    {
        if (!m_store) {
            m_store = std::make_unique<progress::Store>();
            m_store->setRetention(PracticeSettings::load().retention);
        }
        return *m_store;
    }

    void openPractice()
    {
        if (!m_practice) {
            m_practice = new PracticeWindow(store(), std::make_unique<PulseWavePlayer>());
            m_practice->sounder().setSettings(MorseSettings::load());
            connect(m_practice, &PracticeWindow::progressRequested, this,
                    [this] { openProgress(); });
            connect(m_practice->home(), &HomePage::featureRequested, this,
                    [this](HomePage::Feature feature) { openFeature(feature); });
            // The hoist drill's button goes here, through m_practice->addStartButton().
            GuideWindow::addHelpKey(m_practice, QStringLiteral("home.html"));
        }
        m_practice->show();
        m_practice->raise();
        m_practice->activateWindow();
    }

    /** Opens what a button of the practice home asks for. */
    void openFeature(HomePage::Feature feature)
    {
        switch (feature) {
        case HomePage::Feature::Exam:
            return openExam();
        case HomePage::Feature::SignalLamp:
            return openDrill();
        case HomePage::Feature::Progress:
            return openProgress();
        case HomePage::Feature::PrintCards:
            return openPrintCards();
        case HomePage::Feature::FlagBoard:
            return showMain();
        case HomePage::Feature::TwoFlag:
            windows::open<ICS2>();
            return;
        case HomePage::Feature::MorseSettings:
            return openMorseSettings(m_practice);
        case HomePage::Feature::Preferences:
            return openPreferences();
        case HomePage::Feature::Guide:
            GuideWindow::open();
            return;
        }
    }

    void openPrintCards()
    {
        GuideWindow::addHelpKey(windows::open<PrintCardsDialog>(), QStringLiteral("lamp.html"));
    }

    /** Opens the Preferences; what they change reaches the store and the home at once. */
    void openPreferences()
    {
        PreferencesDialog* dialog = PreferencesDialog::open(m_practice);
        if (dialog == m_preferences)
            return;
        m_preferences = dialog;
        GuideWindow::addHelpKey(dialog, QStringLiteral("settings.html"));
        connect(dialog, &PreferencesDialog::settingsChanged, this,
                [this](const PracticeSettings& settings) {
                    if (m_store)
                        m_store->setRetention(settings.retention);
                    if (m_practice)
                        m_practice->home()->refresh();
                });
        connect(dialog, &PreferencesDialog::morseSettingsRequested, this,
                [this, dialog] { openMorseSettings(dialog); });
    }

    void openDrill()
    {
        if (!m_drill) {
            m_drill = new LampDrillWindow(store(), std::make_unique<PulseWavePlayer>());
            GuideWindow::addHelpKey(m_drill, QStringLiteral("lamp.html"));
        }
        m_drill->show();
        m_drill->raise();
        m_drill->activateWindow();
    }

    void openProgress()
    {
        if (m_progress) {
            m_progress->refresh();
        } else {
            m_progress = new ProgressWindow(store());
            GuideWindow::addHelpKey(m_progress, QStringLiteral("progress.html"));
            connect(m_progress, &ProgressWindow::flagChosen, this,
                    [this](FlagIndex flag) { showFlag(flag); });
            connect(m_progress, &ProgressWindow::practiseRequested, this,
                    [this](const QList<deck::Card>& cards) {
                        openPractice();
                        m_practice->startSession(cards);
                    });
        }
        m_progress->show();
        m_progress->raise();
        m_progress->activateWindow();
    }

    void openExam()
    {
        if (!m_exam) {
            m_exam = new ExamWindow(store(), std::make_unique<PulseWavePlayer>());
            GuideWindow::addHelpKey(m_exam, QStringLiteral("progress.html"));
        }
        m_exam->show();
        m_exam->raise();
        m_exam->activateWindow();
    }

    /** The main window that start-up made; flags chosen elsewhere are presented there. */
    void setMain(MMFlags* main) { m_main = main; }

    /** Presents a flag in the main window, opening one first when there is none. */
    void showFlag(FlagIndex flag)
    {
        showMain();
        m_main->ShowFlag(flag);
    }

    /** Opens the main window, or brings it forward. */
    void showMain()
    {
        if (!m_main) {
            m_ownMain = std::make_unique<MMFlags>(std::make_unique<PulseWavePlayer>());
            m_ownMain->sounder().setSettings(MorseSettings::load());
            fillMenu(*m_ownMain);
            m_main = m_ownMain.get();
        }
        m_main->show();
        m_main->raise();
        m_main->activateWindow();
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
        add("Pro&gress…", "progressAction", [this] { openProgress(); });
        add("Print &flashcards…", "printCardsAction", [this] { openPrintCards(); });
        add("&Morse settings…", "morseSettingsAction", [this, &main] { openMorseSettings(&main); });
        add("&Guide", "guideAction", [] { GuideWindow::open(); });
    }

    /** Opens the Morse settings; what they change applies to every window's Morse at once. */
    void openMorseSettings(QWidget* parent)
    {
        // The test sample plays through the main window's player, or one of the settings' own.
        if (!m_main && !m_settingsPlayer)
            m_settingsPlayer = std::make_unique<PulseWavePlayer>();
        WavePlayer& player = m_main ? m_main->player() : *m_settingsPlayer;
        MorseSettingsDialog* dialog = MorseSettingsDialog::open(player, parent);
        if (dialog == m_settings)
            return;
        m_settings = dialog;
        GuideWindow::addHelpKey(dialog, QStringLiteral("settings.html"));
        connect(dialog, &MorseSettingsDialog::settingsChanged, this,
                [this](const MorseSettings& settings) {
                    if (m_main)
                        m_main->sounder().setSettings(settings);
                    if (m_practice)
                        m_practice->sounder().setSettings(settings);
                });
    }

private:
    std::unique_ptr<progress::Store> m_store;
    QPointer<PracticeWindow> m_practice;
    QPointer<LampDrillWindow> m_drill;
    QPointer<MorseSettingsDialog> m_settings;
    QPointer<PreferencesDialog> m_preferences;
    std::unique_ptr<PulseWavePlayer> m_settingsPlayer;
    QPointer<ProgressWindow> m_progress;
    QPointer<ExamWindow> m_exam;
    QPointer<MMFlags> m_main;
    std::unique_ptr<MMFlags> m_ownMain; // made for a flag chosen when no main window was open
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
        window.sounder().setSettings(MorseSettings::load());
        windows.fillMenu(window);
        windows.setMain(&window);
        window.show();
        return QApplication::exec();
    }
    case commandline::Mode::Practice:
        windows.openPractice();
        return QApplication::exec();
    case commandline::Mode::Progress:
        windows.openProgress();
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
