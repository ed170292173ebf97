#include "studyview/studywindow.h"

#include "app/studypage.h"
#include "contrast/contrastpage.h"
#include "drill/lampdrillwindow.h"
#include "flash/flashpage.h"
#include "hoists/hoistdrillwindow.h"
#include "morse/morsesettings.h"
#include "morse/morsesounder.h"
#include "morse/sidetone.h"
#include "morse/waveplayer.h"
#include "practice/examwindow.h"
#include "practice/practicewindow.h"
#include "sending/sendingpage.h"
#include "startdrill/startdrillpage.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The least size at which every page still fits (its lists and tables scroll): the window keeps
// the size it has whichever page shows, and never grows for one.
constexpr QSize kLeastSize(520, 480);

} // namespace

StudyWindow::StudyWindow(progress::Store& store, PlayerFactory makePlayer, QWidget* parent)
    : QWidget(parent, Qt::Window), m_store(store), m_makePlayer(std::move(makePlayer))
{
    setObjectName(QStringLiteral("studyWindow"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/boat.svg")));
    m_pages = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    setMinimumSize(kLeastSize);

    m_practice = new PracticeWindow(m_store, m_makePlayer());
    m_practice->sounder().setSettings(MorseSettings::load());
    // The start drill's button stands with the home's other drills.
    auto* startDrill = new QPushButton(tr("Start se&quence…"));
    startDrill->setObjectName(QStringLiteral("startDrill"));
    startDrill->setAccessibleName(tr("Start-sequence drill"));
    connect(startDrill, &QPushButton::clicked, this, [this] { showStartDrill(); });
    m_practice->addStartButton(startDrill);
    auto* flash = new QPushButton(tr("Fl&ash round…"));
    flash->setObjectName(QStringLiteral("flash"));
    flash->setAccessibleName(tr("Flash round: flags at a glance"));
    connect(flash, &QPushButton::clicked, this, [this] { showFlash(); });
    m_practice->addStartButton(flash);
    show(m_practice);
}

StudyWindow::~StudyWindow() = default;

QList<StudyPage*> StudyWindow::pages() const
{
    QList<StudyPage*> made;
    for (int i = 0; i < m_pages->count(); ++i)
        made.append(static_cast<StudyPage*>(m_pages->widget(i)));
    return made;
}

StudyPage* StudyWindow::currentPage() const
{
    return static_cast<StudyPage*>(m_pages->currentWidget());
}

bool StudyWindow::show(StudyPage* page)
{
    StudyPage* current = currentPage();
    if (current && current != page) {
        const QString loses = current->leavingLoses();
        if (!loses.isEmpty()) {
            askToLeave(loses, tr("&Leave it"), [this, current, page] {
                current->leave();
                show(page);
            });
            return false;
        }
        current->leave();
    }
    if (m_pages->indexOf(page) < 0) {
        m_pages->addWidget(page);
        connect(page, &StudyPage::homeRequested, this, [this] { showPractice(); });
        connect(page, &QWidget::windowTitleChanged, this, [this, page](const QString& title) {
            if (currentPage() == page)
                setWindowTitle(title);
        });
    }
    m_pages->setCurrentWidget(page);
    setWindowTitle(page->windowTitle());
    return true;
}

PracticeWindow* StudyWindow::showPractice()
{
    return show(m_practice) ? m_practice : nullptr;
}

ExamWindow* StudyWindow::showExam()
{
    if (!m_exam) {
        m_exam = new ExamWindow(m_store, m_makePlayer());
        m_exam->sounder().setSettings(MorseSettings::load());
        // The set "Substitutes" is asked by the hoist drill's page.
        connect(m_exam, &ExamWindow::substitutesRequested, this, [this](quint32 seed) {
            if (HoistDrillWindow* drill = showHoistDrill())
                drill->startExam(seed);
        });
    }
    return show(m_exam) ? m_exam : nullptr;
}

LampDrillWindow* StudyWindow::showLampDrill()
{
    if (!m_lampDrill)
        m_lampDrill = new LampDrillWindow(m_store, m_makePlayer());
    return show(m_lampDrill) ? m_lampDrill : nullptr;
}

HoistDrillWindow* StudyWindow::showHoistDrill()
{
    if (!m_hoistDrill)
        m_hoistDrill = new HoistDrillWindow(m_store);
    return show(m_hoistDrill) ? m_hoistDrill : nullptr;
}

SendingPage* StudyWindow::showSending()
{
    if (!m_sending)
        m_sending = new SendingPage(m_store, m_makePlayer(), std::make_unique<PulseSideTone>());
    return show(m_sending) ? m_sending : nullptr;
}

StartDrillPage* StudyWindow::showStartDrill()
{
    if (!m_startDrill)
        m_startDrill = new StartDrillPage(m_store, m_makePlayer());
    return show(m_startDrill) ? m_startDrill : nullptr;
}

ContrastPage* StudyWindow::showContrast(const QList<study::ContrastPair>& pairs)
{
    if (!m_contrast)
        m_contrast = new ContrastPage(m_store);
    if (!show(m_contrast))
        return nullptr;
    m_contrast->start(pairs);
    return m_contrast;
}

FlashPage* StudyWindow::showFlash()
{
    if (!m_flash)
        m_flash = new FlashPage(m_store);
    if (!show(m_flash))
        return nullptr;
    m_flash->showSetup();
    return m_flash;
}

void StudyWindow::applyMorseSettings(const MorseSettings& settings)
{
    // The lamp drill reads them as each drill starts.
    m_practice->sounder().setSettings(settings);
    if (m_exam)
        m_exam->sounder().setSettings(settings);
}

void StudyWindow::askToLeave(const QString& loses, const QString& action,
                             std::function<void()> then)
{
    // One question at a time; a box answered a moment ago may still await its deletion.
    if (m_confirm && m_confirm->isVisible())
        return;
    m_confirm = askBeforeLeaving(this, windowTitle(), loses, action, tr("&Go on"), std::move(then));
}

void StudyWindow::closeEvent(QCloseEvent* event)
{
    const QString loses = m_leaving ? QString() : currentPage()->leavingLoses();
    if (!loses.isEmpty()) {
        event->ignore();
        askToLeave(loses, tr("&Close the window"), [this] {
            m_leaving = true;
            close();
        });
        return;
    }
    for (StudyPage* page : pages())
        page->leave();
    event->accept();
}
