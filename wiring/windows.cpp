#include "wiring/windows.h"

#include "app/windows.h"
#include "drill/lampdrillwindow.h"
#include "flagboard/mmflags.h"
#include "guide/guidewindow.h"
#include "hoists/hoistdrillwindow.h"
#include "hoists/hoistswindow.h"
#include "learning/practicesettings.h"
#include "morse/morsesettings.h"
#include "morse/morsesounder.h"
#include "morse/pulsewaveplayer.h"
#include "practice/examwindow.h"
#include "practice/homepage.h"
#include "practice/practicewindow.h"
#include "printing/printcardsdialog.h"
#include "progress/store.h"
#include "progressview/progresswindow.h"
#include "settings/morsesettingsdialog.h"
#include "settings/preferencesdialog.h"
#include "study/cardsource.h"
#include "twoflag/ics2.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>

#include <array>

namespace {

QString text(const char* source)
{
    return QApplication::translate("Launcher", source);
}

// Brings a window that exists to the front.
void present(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

Windows::Windows(PlayerFactory player) : m_makePlayer(std::move(player)) {}

Windows::~Windows()
{
    // Windows still open when the program ends go before the store they use.
    delete m_drill.data();
    delete m_practice.data();
    delete m_progress.data();
    delete m_exam.data();
    delete m_hoists.data();
    delete m_hoistDrill.data();
}

PracticeWindow* Windows::practice() const
{
    return m_practice;
}

LampDrillWindow* Windows::drill() const
{
    return m_drill;
}

ProgressWindow* Windows::progressWindow() const
{
    return m_progress;
}

ExamWindow* Windows::exam() const
{
    return m_exam;
}

HoistsWindow* Windows::hoists() const
{
    return m_hoists;
}

HoistDrillWindow* Windows::hoistDrill() const
{
    return m_hoistDrill;
}

MMFlags* Windows::main() const
{
    return m_main;
}

MorseSettingsDialog* Windows::settings() const
{
    return m_settings;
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
    }
    return *m_store;
}

void Windows::openPractice()
{
    if (!m_practice) {
        m_practice = new PracticeWindow(store(), makePlayer());
        m_practice->sounder().setSettings(MorseSettings::load());
        connect(m_practice, &PracticeWindow::progressRequested, this, [this] { openProgress(); });
        connect(m_practice->home(), &HomePage::featureRequested, this,
                [this](HomePage::Feature feature) {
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
                });
        auto* hoists = new QPushButton(text(QT_TRANSLATE_NOOP("Launcher", "&Hoists…")));
        hoists->setObjectName(QStringLiteral("hoists"));
        hoists->setAccessibleName(text(QT_TRANSLATE_NOOP("Launcher", "Hoists and substitutes")));
        connect(hoists, &QPushButton::clicked, this, [this] { openHoists(); });
        m_practice->addStartButton(hoists);
        GuideWindow::addHelpKey(m_practice, QStringLiteral("home.html"));
    }
    present(m_practice);
}

void Windows::openPrintCards()
{
    GuideWindow::addHelpKey(windows::open<PrintCardsDialog>(), QStringLiteral("lamp.html"));
}

void Windows::openPreferences()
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

void Windows::openDrill()
{
    if (!m_drill) {
        m_drill = new LampDrillWindow(store(), makePlayer());
        GuideWindow::addHelpKey(m_drill, QStringLiteral("lamp.html"));
    }
    present(m_drill);
}

void Windows::openProgress()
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
                    // Only what the chosen courses teach, however the flags were mixed up.
                    m_practice->startSession(
                        study::withinCourses(cards, PracticeSettings::load().chosen()));
                });
    }
    present(m_progress);
}

void Windows::openExam()
{
    if (!m_exam) {
        m_exam = new ExamWindow(store(), makePlayer());
        m_exam->sounder().setSettings(MorseSettings::load());
        GuideWindow::addHelpKey(m_exam, QStringLiteral("progress.html"));
        connect(m_exam, &ExamWindow::substitutesRequested, this, [this](quint32 seed) {
            openHoistDrill();
            m_hoistDrill->startExam(seed);
        });
    }
    present(m_exam);
}

void Windows::openHoists()
{
    if (!m_hoists) {
        m_hoists = new HoistsWindow;
        m_hoists->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_hoists, &HoistsWindow::flagChosen, this,
                [this](FlagIndex flag) { showFlag(flag); });
        connect(m_hoists, &HoistsWindow::drillRequested, this, [this] { openHoistDrill(); });
        GuideWindow::addHelpKey(m_hoists, QStringLiteral("hoists.html"));
    }
    present(m_hoists);
}

void Windows::openHoistDrill()
{
    if (!m_hoistDrill) {
        m_hoistDrill = new HoistDrillWindow(store());
        GuideWindow::addHelpKey(m_hoistDrill, QStringLiteral("hoists.html#drills"));
    }
    present(m_hoistDrill);
}

void Windows::setMain(MMFlags* main)
{
    m_main = main;
}

void Windows::showFlag(FlagIndex flag)
{
    showMain();
    m_main->ShowFlag(flag);
}

void Windows::showMain()
{
    if (!m_main) {
        m_ownMain = std::make_unique<MMFlags>(makePlayer());
        m_ownMain->sounder().setSettings(MorseSettings::load());
        fillMenu(*m_ownMain);
        m_main = m_ownMain.get();
    }
    present(m_main);
}

void Windows::fillMenu(MMFlags& main)
{
    QMenu* menu = main.contextMenu();
    QAction* first = menu->actions().value(0);
    auto add = [&](const char* label, const char* name, auto slot) {
        auto* action = new QAction(text(label), menu);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        menu->insertAction(first, action);
    };
    add(QT_TRANSLATE_NOOP("Launcher", "P&ractice…"), "practiceAction", [this] { openPractice(); });
    add(QT_TRANSLATE_NOOP("Launcher", "Pro&gress…"), "progressAction", [this] { openProgress(); });
    add(QT_TRANSLATE_NOOP("Launcher", "Hoi&sts…"), "hoistsAction", [this] { openHoists(); });
    add(QT_TRANSLATE_NOOP("Launcher", "Hoist &drill…"), "hoistDrillAction",
        [this] { openHoistDrill(); });
    add(QT_TRANSLATE_NOOP("Launcher", "Print &flashcards…"), "printCardsAction",
        [this] { openPrintCards(); });
    add(QT_TRANSLATE_NOOP("Launcher", "&Morse settings…"), "morseSettingsAction",
        [this, &main] { openMorseSettings(&main); });
    add(QT_TRANSLATE_NOOP("Launcher", "&Guide"), "guideAction", [] { GuideWindow::open(); });
}

void Windows::openMorseSettings(QWidget* parent)
{
    // The test sample plays through the main window's player, or one of the settings' own.
    if (!m_main && !m_settingsPlayer)
        m_settingsPlayer = makePlayer();
    WavePlayer& player = m_main ? m_main->player() : *m_settingsPlayer;
    MorseSettingsDialog* dialog = MorseSettingsDialog::open(player, parent);
    if (dialog == m_settings)
        return;
    m_settings = dialog;
    GuideWindow::addHelpKey(dialog, QStringLiteral("settings.html"));
    connect(dialog, &MorseSettingsDialog::settingsChanged, this,
            [this](const MorseSettings& settings) { applyMorseSettings(settings); });
}

void Windows::applyMorseSettings(const MorseSettings& settings)
{
    // Every window that sounds Morse with the learner's settings; the lamp drill reads them
    // as each drill starts.
    const std::array<MorseSounder*, 3> sounders{
        m_main ? &m_main->sounder() : nullptr,
        m_practice ? &m_practice->sounder() : nullptr,
        m_exam ? &m_exam->sounder() : nullptr,
    };
    for (MorseSounder* sounder : sounders)
        if (sounder)
            sounder->setSettings(settings);
}
