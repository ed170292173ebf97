#pragma once
// The study window: one window for every round, whose first page is the home. Its pages are the
// home with the practice session (PracticeWindow), the card exam (ExamWindow), the hoist drill
// with the exam "Substitutes" (HoistDrillWindow), the lamp drill with the flashing-light exam
// (LampDrillWindow), the sending page, the start drill (StartDrillPage), the contrast round
// (ContrastPage) and the flash round (FlashPage), each made when first shown. The window
// keeps its size whichever page shows, and its title is the page's. Esc on a page with nothing left
// to go back to, and a page's Home button, come back to the home; going elsewhere or closing the
// window while a round would lose answers asks first. The directory of windows makes it and asks it
// for the page it wants.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class ContrastPage;
class ExamWindow;
class FlashPage;
class HoistDrillWindow;
class LampDrillWindow;
class SendingPage;
struct MorseSettings;
class PracticeWindow;
class QStackedWidget;
class StartDrillPage;
class StudyPage;
class WavePlayer;

namespace progress {
class Store;
}
namespace study {
struct ContrastPair;
}

class StudyWindow : public QWidget
{
    Q_OBJECT
public:
    using PlayerFactory = std::function<std::unique_ptr<WavePlayer>()>;

    /** Studies with `store`; each page that sounds gets a player that `makePlayer` makes. */
    StudyWindow(progress::Store& store, PlayerFactory makePlayer, QWidget* parent = nullptr);
    ~StudyWindow() override;

    // Each shows its page, made on first use, and returns it; when the page on screen would lose
    // answers by going elsewhere, it stays, the learner is asked, and the answer is null.
    /** The home (or the practice session under way). */
    PracticeWindow* showPractice();
    ExamWindow* showExam();
    LampDrillWindow* showLampDrill();
    HoistDrillWindow* showHoistDrill();
    SendingPage* showSending();
    StartDrillPage* showStartDrill();
    /** The contrast round, started on `pairs`. */
    ContrastPage* showContrast(const QList<study::ContrastPair>& pairs);
    /** The flash round's setup. */
    FlashPage* showFlash();

    // The pages made so far, or null.
    PracticeWindow* practice() const { return m_practice; }
    ExamWindow* exam() const { return m_exam; }
    LampDrillWindow* lampDrill() const { return m_lampDrill; }
    HoistDrillWindow* hoistDrill() const { return m_hoistDrill; }
    SendingPage* sending() const { return m_sending; }
    StartDrillPage* startDrill() const { return m_startDrill; }
    ContrastPage* contrast() const { return m_contrast; }
    FlashPage* flash() const { return m_flash; }
    StudyPage* currentPage() const;

    /** Gives `settings` to the pages that sound Morse with the learner's settings. */
    void applyMorseSettings(const MorseSettings& settings);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /** Shows `page` (added to the pages when new); false when the page on screen stays. */
    bool show(StudyPage* page);
    /** Asks whether to give up what the page on screen would lose; `then` runs on yes. */
    void askToLeave(const QString& loses, const QString& action, std::function<void()> then);
    QList<StudyPage*> pages() const;

    progress::Store& m_store;
    PlayerFactory m_makePlayer;
    QStackedWidget* m_pages = nullptr;
    PracticeWindow* m_practice = nullptr;
    ExamWindow* m_exam = nullptr;
    LampDrillWindow* m_lampDrill = nullptr;
    HoistDrillWindow* m_hoistDrill = nullptr;
    SendingPage* m_sending = nullptr;
    StartDrillPage* m_startDrill = nullptr;
    ContrastPage* m_contrast = nullptr;
    FlashPage* m_flash = nullptr;
    QPointer<QWidget> m_confirm; // the question asked before leaving, while it is open
    bool m_leaving = false;      // the learner agreed to close with a round under way
};
