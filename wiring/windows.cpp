#include "wiring/windows.h"

#include "app/studypage.h"
#include "app/windows.h"
#include "contrast/contrastpage.h"
#include "drill/lampdrillwindow.h"
#include "flagboard/mmflags.h"
#include "flash/flashpage.h"
#include "guide/guidewindow.h"
#include "hoists/hoistdrillwindow.h"
#include "hoists/hoistswindow.h"
#include "info/icshelp.h"
#include "info/tarnwicklegals.h"
#include "info/tarnwicksoft.h"
#include "learning/practicesettings.h"
#include "learning/visionsettings.h"
#include "morse/morsesettings.h"
#include "morse/morsesounder.h"
#include "morse/pulsewaveplayer.h"
#include "practice/examwindow.h"
#include "practice/homepage.h"
#include "practice/practicewindow.h"
#include "printing/printcardsdialog.h"
#include "progress/store.h"
#include "progressview/progresswindow.h"
#include "sending/sendingpage.h"
#include "settings/morsesettingsdialog.h"
#include "settings/preferencesdialog.h"
#include "settings/syncdialog.h"
#include "startdrill/startdrillpage.h"
#include "study/cardsource.h"
#include "study/round.h"
#include "studyview/studywindow.h"
#include "sync/synchronizer.h"
#include "twoflag/ics2.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include <array>
#include <type_traits>

namespace {

QString text(const char* source)
{
    return QApplication::translate("Launcher", source);
}

// The size each new window opens at where the screen has room for it. The classic windows
// (the main window, the two-flag signals, help, About and the legal notice) size themselves
// from their places in twips; the progress window gives itself its first size as it is made.
// The study window's pages all fit its one size: the home's courses, figures and buttons, and
// the lamp drill's options beside its lamp.
constexpr QSize kStudySize(1000, 740);
constexpr QSize kHoistsSize(520, 640);
constexpr QSize kGuideSize(900, 680);

// The guide's page for each page of the study window, the home's by default.
QString guidePageOf(const StudyWindow& study)
{
    const QWidget* page = study.currentPage();
    if (page && page == study.exam())
        return QStringLiteral("progress.html");
    if (page && page == study.lampDrill())
        return QStringLiteral("lamp.html");
    if (page && page == study.hoistDrill())
        return QStringLiteral("hoists.html#drills");
    if (page && page == study.sending())
        return QStringLiteral("sending.html");
    if (page && page == study.startDrill())
        return QStringLiteral("racing.html#start");
    if (page && page == study.contrast())
        return QStringLiteral("contrast.html#rounds");
    if (page && page == study.flash())
        return QStringLiteral("practice.html#flash");
    return QStringLiteral("home.html");
}

// Whether a question is open in the study window: a practice session with a card asked, or a
// round that would lose answers by leaving. The shared folder is not merged then.
bool questionOpen(const StudyWindow* study)
{
    if (!study || !study->isVisible())
        return false;
    const StudyPage* page = study->currentPage();
    if (page && page == study->practice()) {
        const study::Round* round = study->practice()->currentSession();
        return round && round->current();
    }
    return page && !page->leavingLoses().isEmpty();
}

// The settings dialogs are kept while the program runs: they hold no work, and the Morse
// settings' sample may still be sounding when the dialog closes.
template <class W>
constexpr bool kKeptWhenClosed =
    std::is_same_v<W, PreferencesDialog> || std::is_same_v<W, MorseSettingsDialog> ||
    std::is_same_v<W, SyncDialog>;

} // namespace

Windows::Windows(PlayerFactory player) : m_makePlayer(std::move(player)) {}

Windows::~Windows()
{
    // Windows still open when the program ends go before the store and the main window's player
    // that they use.
    // A window that goes with another (a dialog with its parent) drops out of the list.
    const std::array<QPointer<QWidget>, 13> windows{
        m_study.data(),       m_progress.data(), m_hoists.data(),     m_printCards.data(),
        m_preferences.data(), m_settings.data(), m_syncDialog.data(), m_guide.data(),
        m_help.data(),        m_twoFlag.data(),  m_about.data(),      m_legals.data(),
        m_main.data(),
    };
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

StudyWindow* Windows::study() const
{
    return m_study;
}

PracticeWindow* Windows::practice() const
{
    return m_study ? m_study->practice() : nullptr;
}

LampDrillWindow* Windows::drill() const
{
    return m_study ? m_study->lampDrill() : nullptr;
}

ProgressWindow* Windows::progressWindow() const
{
    return m_progress;
}

ExamWindow* Windows::exam() const
{
    return m_study ? m_study->exam() : nullptr;
}

HoistsWindow* Windows::hoists() const
{
    return m_hoists;
}

MMFlags* Windows::main() const
{
    return m_main;
}

MorseSettingsDialog* Windows::settings() const
{
    return m_settings;
}

void Windows::bringForward(QWidget* window)
{
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

template <class W, class Make>
W* Windows::open(QPointer<W>& slot, Make make, const char* guidePage, QSize preferred)
{
    if (!slot) {
        slot = make();
        if constexpr (!kKeptWhenClosed<W>)
            slot->setAttribute(Qt::WA_DeleteOnClose);
        if (guidePage) {
            auto* key = new QShortcut(QKeySequence::HelpContents, slot);
            key->setContext(Qt::WindowShortcut);
            const QString page = QLatin1String(guidePage);
            connect(key, &QShortcut::activated, this, [this, page] { openGuide(page); });
        }
        if (preferred.isValid())
            windows::setFirstSize(slot, preferred);
    }
    bringForward(slot);
    return slot;
}

std::unique_ptr<WavePlayer> Windows::makePlayer() const
{
    if (m_makePlayer)
        return m_makePlayer();
    return std::make_unique<PulseWavePlayer>();
}

progress::Store& Windows::store()
{
    if (!m_store) {
        m_store = std::make_unique<progress::Store>();
        m_store->setRetention(PracticeSettings::load().retention);
        m_sync = std::make_unique<logsync::Synchronizer>(*m_store);
        m_sync->setBusy([this] { return questionOpen(m_study); });
        m_sync->merge();
    }
    return *m_store;
}

logsync::Synchronizer& Windows::synchronizer()
{
    store();
    return *m_sync;
}

void Windows::mergeBeforeRound()
{
    if (!questionOpen(m_study))
        synchronizer().merge();
}

MMFlags* Windows::showMain()
{
    if (!m_main) {
        // The main window is kept when it closes: its player sounds the settings' sample, and
        // the program ends with its last window.
        m_main = new MMFlags(makePlayer());
        m_main->sounder().setSettings(MorseSettings::load());
        wireMain(*m_main);
    }
    bringForward(m_main);
    return m_main;
}

void Windows::wireMain(MMFlags& main)
{
    connect(&main, &MMFlags::helpRequested, this, &Windows::openHelp);
    connect(&main, &MMFlags::twoFlagRequested, this, &Windows::openTwoFlag);
    connect(&main, &MMFlags::aboutRequested, this, &Windows::openAbout);

    // The entries of the other windows at the top of the menu, ahead of the window's own.
    QMenu* menu = main.contextMenu();
    QAction* first = menu->actions().value(0);
    auto add = [&](const char* label, const char* name, auto slot) {
        auto* action = new QAction(text(label), menu);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        menu->insertAction(first, action);
    };
    add(QT_TRANSLATE_NOOP("Launcher", "P&ractice…"), "practiceAction", [this] { openPractice(); });
    add(QT_TRANSLATE_NOOP("Launcher", "Pr&ogress…"), "progressAction", [this] { openProgress(); });
    add(QT_TRANSLATE_NOOP("Launcher", "Hoi&sts…"), "hoistsAction", [this] { openHoists(); });
    add(QT_TRANSLATE_NOOP("Launcher", "Hoist &drill…"), "hoistDrillAction",
        [this] { openHoistDrill(); });
    add(QT_TRANSLATE_NOOP("Launcher", "Print &flashcards…"), "printCardsAction",
        [this] { openPrintCards(); });
    add(QT_TRANSLATE_NOOP("Launcher", "&Morse settings…"), "morseSettingsAction",
        [this, &main] { openMorseSettings(&main); });
    add(QT_TRANSLATE_NOOP("Launcher", "G&uide"), "guideAction", [this] { openGuide(); });
}

StudyWindow* Windows::openStudy()
{
    return open(
        m_study,
        [this] {
            auto* study = new StudyWindow(store(), [this] { return makePlayer(); });
            // F1 opens the guide at the page that tells of the page on screen.
            auto* key = new QShortcut(QKeySequence::HelpContents, study);
            key->setContext(Qt::WindowShortcut);
            connect(key, &QShortcut::activated, this,
                    [this, study] { openGuide(guidePageOf(*study)); });
            wireHome(*study);
            return study;
        },
        nullptr, kStudySize);
}

PracticeWindow* Windows::openPractice()
{
    mergeBeforeRound();
    return openStudy()->showPractice();
}

ExamWindow* Windows::openExam()
{
    mergeBeforeRound();
    return openStudy()->showExam();
}

LampDrillWindow* Windows::openDrill()
{
    mergeBeforeRound();
    return openStudy()->showLampDrill();
}

HoistDrillWindow* Windows::openHoistDrill()
{
    mergeBeforeRound();
    return openStudy()->showHoistDrill();
}

SendingPage* Windows::openSending()
{
    return openStudy()->showSending();
}

void Windows::wireHome(StudyWindow& study)
{
    PracticeWindow& practice = *study.practice();
    connect(&practice, &PracticeWindow::progressRequested, this, [this] { openProgress(); });
    connect(practice.home(), &HomePage::featureRequested, this, [this](HomePage::Feature feature) {
        switch (feature) {
        case HomePage::Feature::Exam:
            openExam();
            return;
        case HomePage::Feature::SignalLamp:
            openDrill();
            return;
        case HomePage::Feature::HoistDrill:
            openHoistDrill();
            return;
        case HomePage::Feature::Progress:
            openProgress();
            return;
        case HomePage::Feature::PrintCards:
            openPrintCards();
            return;
        case HomePage::Feature::FlagBoard:
            showMain();
            return;
        case HomePage::Feature::TwoFlag:
            openTwoFlag();
            return;
        case HomePage::Feature::MorseSettings:
            openMorseSettings(m_study);
            return;
        case HomePage::Feature::Preferences:
            openPreferences();
            return;
        case HomePage::Feature::Guide:
            openGuide();
            return;
        }
    });
    auto* hoists = new QPushButton(text(QT_TRANSLATE_NOOP("Launcher", "&Hoists…")));
    hoists->setObjectName(QStringLiteral("hoists"));
    hoists->setAccessibleName(text(QT_TRANSLATE_NOOP("Launcher", "Hoists and substitutes")));
    connect(hoists, &QPushButton::clicked, this, [this] { openHoists(); });
    practice.addStartButton(hoists);
    auto* sending = new QPushButton(text(QT_TRANSLATE_NOOP("Launcher", "Send with the &key…")));
    sending->setObjectName(QStringLiteral("sending"));
    sending->setAccessibleName(text(QT_TRANSLATE_NOOP("Launcher", "Send Morse by light")));
    connect(sending, &QPushButton::clicked, this, [this] { openSending(); });
    practice.addStartButton(sending);
}

PrintCardsDialog* Windows::openPrintCards()
{
    return open(
        m_printCards,
        [] {
            auto* dialog = new PrintCardsDialog;
            dialog->setVision(colourvision::fromKey(VisionSettings::load().seeAs));
            return dialog;
        },
        "lamp.html");
}

PreferencesDialog* Windows::openPreferences()
{
    return open(
        m_preferences,
        [this] {
            auto* dialog = new PreferencesDialog(m_study);
            connect(dialog, &PreferencesDialog::settingsChanged, this,
                    [this](const PracticeSettings& settings) {
                        if (m_store)
                            m_store->setRetention(settings.retention);
                        if (m_study)
                            m_study->practice()->home()->refresh();
                    });
            connect(dialog, &PreferencesDialog::visionChanged, this,
                    [this](const VisionSettings& vision) {
                        if (m_progress) {
                            m_progress->setVision(colourvision::fromKey(vision.seeAs));
                            m_progress->refresh();
                        }
                        if (m_printCards)
                            m_printCards->setVision(colourvision::fromKey(vision.seeAs));
                        if (m_guide)
                            m_guide->setVision(colourvision::fromKey(vision.seeAs));
                    });
            connect(dialog, &PreferencesDialog::morseSettingsRequested, this,
                    [this, dialog] { openMorseSettings(dialog); });
            connect(dialog, &PreferencesDialog::syncRequested, this,
                    [this, dialog] { openSync(dialog); });
            return dialog;
        },
        "settings.html");
}

MorseSettingsDialog* Windows::openMorseSettings(QWidget* parent)
{
    return open(
        m_settings,
        [this, parent] {
            // The test sample plays through the main window's player, or one of the settings'
            // own.
            if (!m_main && !m_settingsPlayer)
                m_settingsPlayer = makePlayer();
            WavePlayer& player = m_main ? m_main->player() : *m_settingsPlayer;
            auto* dialog = new MorseSettingsDialog(player, parent);
            connect(dialog, &MorseSettingsDialog::settingsChanged, this,
                    [this](const MorseSettings& settings) { applyMorseSettings(settings); });
            return dialog;
        },
        "settings.html");
}

SyncDialog* Windows::openSync(QWidget* parent)
{
    return open(
        m_syncDialog, [this, parent] { return new SyncDialog(synchronizer(), parent); },
        "settings.html#sync");
}

GuideWindow* Windows::openGuide(const QString& page)
{
    GuideWindow* guide = open(
        m_guide,
        [] {
            auto* window = new GuideWindow;
            window->setVision(colourvision::fromKey(VisionSettings::load().seeAs));
            return window;
        },
        nullptr, kGuideSize);
    if (!page.isEmpty())
        guide->showPage(page);
    return guide;
}

ProgressWindow* Windows::openProgress()
{
    if (m_progress)
        m_progress->refresh();
    return open(
        m_progress,
        [this] {
            auto* window = new ProgressWindow(store());
            window->setVision(colourvision::fromKey(VisionSettings::load().seeAs));
            connect(window, &ProgressWindow::flagChosen, this,
                    [this](FlagIndex flag) { showFlag(flag); });
            connect(window, &ProgressWindow::contrastRequested, this,
                    [this](const QList<study::ContrastPair>& pairs) {
                        openStudy()->showContrast(pairs);
                    });
            connect(window, &ProgressWindow::practiseRequested, this,
                    [this](const QList<deck::Card>& cards) {
                        // Only what the chosen courses teach, however the flags were mixed up.
                        if (PracticeWindow* practice = openPractice())
                            practice->startSession(
                                study::withinCourses(cards, PracticeSettings::load().chosen()));
                    });
            return window;
        },
        "progress.html");
}

HoistsWindow* Windows::openHoists()
{
    return open(
        m_hoists,
        [this] {
            auto* hoists = new HoistsWindow;
            connect(hoists, &HoistsWindow::flagChosen, this,
                    [this](FlagIndex flag) { showFlag(flag); });
            connect(hoists, &HoistsWindow::drillRequested, this, [this] { openHoistDrill(); });
            return hoists;
        },
        "hoists.html", kHoistsSize);
}

ICSHelp* Windows::openHelp()
{
    return open(
        m_help, [] { return new ICSHelp; }, nullptr);
}

ICS2* Windows::openTwoFlag()
{
    return open(
        m_twoFlag, [] { return new ICS2; }, nullptr);
}

TarnwickSoft* Windows::openAbout()
{
    return open(
        m_about,
        [this] {
            auto* about = new TarnwickSoft;
            connect(about, &TarnwickSoft::legalsRequested, this, &Windows::openLegals);
            return about;
        },
        nullptr);
}

TarnwickLegals* Windows::openLegals()
{
    return open(
        m_legals, [] { return new TarnwickLegals; }, nullptr);
}

void Windows::showFlag(FlagIndex flag)
{
    showMain()->ShowFlag(flag);
}

void Windows::applyMorseSettings(const MorseSettings& settings)
{
    // Every window that sounds Morse with the learner's settings.
    if (m_main)
        m_main->sounder().setSettings(settings);
    if (m_study)
        m_study->applyMorseSettings(settings);
}
