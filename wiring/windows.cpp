#include "wiring/windows.h"

#include "app/windows.h"
#include "drill/lampdrillwindow.h"
#include "flagboard/mmflags.h"
#include "morse/morsesettings.h"
#include "morse/morsesounder.h"
#include "morse/pulsewaveplayer.h"
#include "practice/examwindow.h"
#include "practice/practicewindow.h"
#include "printing/printcardsdialog.h"
#include "progress/store.h"
#include "progressview/progresswindow.h"
#include "settings/morsesettingsdialog.h"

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
    if (!m_store)
        m_store = std::make_unique<progress::Store>();
    return *m_store;
}

void Windows::openPractice()
{
    if (!m_practice) {
        m_practice = new PracticeWindow(store(), makePlayer());
        m_practice->sounder().setSettings(MorseSettings::load());
        connect(m_practice, &PracticeWindow::progressRequested, this, [this] { openProgress(); });
        auto* exam = new QPushButton(text("&Exam…"));
        exam->setObjectName(QStringLiteral("exam"));
        exam->setAccessibleName(text("Sit an exam"));
        m_practice->addStartButton(exam);
        connect(exam, &QPushButton::clicked, this, [this] { openExam(); });
        auto* lamp = new QPushButton(text("Signal &lamp…"));
        lamp->setObjectName(QStringLiteral("signalLamp"));
        lamp->setAccessibleName(text("Signal-lamp drill"));
        connect(lamp, &QPushButton::clicked, this, [this] { openDrill(); });
        m_practice->addStartButton(lamp);
    }
    present(m_practice);
}

void Windows::openDrill()
{
    if (!m_drill)
        m_drill = new LampDrillWindow(store(), makePlayer());
    present(m_drill);
}

void Windows::openProgress()
{
    if (m_progress) {
        m_progress->refresh();
    } else {
        m_progress = new ProgressWindow(store());
        connect(m_progress, &ProgressWindow::flagChosen, this,
                [this](FlagIndex flag) { showFlag(flag); });
        connect(m_progress, &ProgressWindow::practiseRequested, this,
                [this](const QList<deck::Card>& cards) {
                    openPractice();
                    m_practice->startSession(cards);
                });
    }
    present(m_progress);
}

void Windows::openExam()
{
    if (!m_exam) {
        m_exam = new ExamWindow(store(), makePlayer());
        m_exam->sounder().setSettings(MorseSettings::load());
    }
    present(m_exam);
}

void Windows::setMain(MMFlags* main)
{
    m_main = main;
}

void Windows::showFlag(FlagIndex flag)
{
    if (!m_main) {
        m_ownMain = std::make_unique<MMFlags>(makePlayer());
        m_ownMain->sounder().setSettings(MorseSettings::load());
        fillMenu(*m_ownMain);
        m_main = m_ownMain.get();
    }
    present(m_main);
    m_main->ShowFlag(flag);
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
    add("P&ractice…", "practiceAction", [this] { openPractice(); });
    add("Pro&gress…", "progressAction", [this] { openProgress(); });
    add("Print &flashcards…", "printCardsAction", [] { windows::open<PrintCardsDialog>(); });
    add("&Morse settings…", "morseSettingsAction", [this, &main] { openMorseSettings(main); });
}

void Windows::openMorseSettings(MMFlags& main)
{
    MorseSettingsDialog* dialog = MorseSettingsDialog::open(main.player(), &main);
    if (dialog == m_settings)
        return;
    m_settings = dialog;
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
