#pragma once
// The directory of windows: the only code that creates a window and brings it to the front. There
// is one window of each kind, made when it is first opened and brought forward after that; every
// first size follows one rule (app/windows.h) that cuts it to the available area of the screen.
// Which window opens which is wired here too: the main window's picture buttons and context menu,
// the home's feature buttons, the progress window's flags and "Practise these flags", the About
// window's legal notice, and F1 in every new window. Every round runs in the one study window:
// the practice session, the card exam, the lamp drill and the hoist drill are its pages. There is
// one store of progress for the whole program (opened when first needed, and merged with the
// shared folder's answers then and before each round), and the Morse settings
// reach every window that sounds Morse. Start-up makes one directory; tests make their own with a
// player that records.

#include "codes/flagtable.h"

#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>
#include <memory>

class ExamWindow;
class GuideWindow;
class HoistDrillWindow;
class SendingPage;
class HoistsWindow;
class ICS2;
class ICSHelp;
class LampDrillWindow;
class MMFlags;
struct MorseSettings;
class MorseSettingsDialog;
class PracticeWindow;
class PreferencesDialog;
class PrintCardsDialog;
class ProgressWindow;
class StudyWindow;
class SyncDialog;
class TarnwickLegals;
class TarnwickSoft;
class QWidget;
class WavePlayer;
namespace progress {
class Store;
}
namespace logsync {
class Synchronizer;
}

class Windows : public QObject
{
public:
    using PlayerFactory = std::function<std::unique_ptr<WavePlayer>()>;

    /** Windows made from here sound through players that `player` makes (the sound server's
     *  when none is given). */
    explicit Windows(PlayerFactory player = {});
    ~Windows() override;

    progress::Store& store();
    /** What keeps the store in step with other computers through a shared folder. */
    logsync::Synchronizer& synchronizer();

    // Each opens the window of its kind (made on first use, first-sized to the screen) and
    // brings it to the front.
    /** The main window, the flag board; flags chosen elsewhere are presented there. */
    MMFlags* showMain();
    /** The study window, at the page it shows. */
    StudyWindow* openStudy();
    // Each opens the study window at a page and returns the page, or null when the round on
    // screen would lose answers by leaving it (the learner is asked first).
    /** The home, or the practice session under way. */
    PracticeWindow* openPractice();
    LampDrillWindow* openDrill();
    /** The progress window, its figures brought up to date when it was open already. */
    ProgressWindow* openProgress();
    ExamWindow* openExam();
    HoistDrillWindow* openHoistDrill();
    /** The sending drill; null when the page on screen stays (it would lose answers). */
    SendingPage* openSending();
    HoistsWindow* openHoists();
    PrintCardsDialog* openPrintCards();
    /** The Preferences; what they change reaches the store and the home at once. */
    PreferencesDialog* openPreferences();
    /** Keeping progress in step through a shared folder, over `parent`. */
    SyncDialog* openSync(QWidget* parent);
    /** The Morse settings; what they change applies to every window's Morse at once. */
    MorseSettingsDialog* openMorseSettings(QWidget* parent);
    /** The guide, at `page` ("home.html") when one is given. */
    GuideWindow* openGuide(const QString& page = {});
    ICSHelp* openHelp();
    ICS2* openTwoFlag();
    TarnwickSoft* openAbout();
    TarnwickLegals* openLegals();

    /** Presents a flag in the main window, opening one first when there is none. */
    void showFlag(FlagIndex flag);
    /** Gives `settings` to every open window that sounds Morse. */
    void applyMorseSettings(const MorseSettings& settings);

    // The windows and study pages open now, or null.
    StudyWindow* study() const;
    PracticeWindow* practice() const;
    LampDrillWindow* drill() const;
    ProgressWindow* progressWindow() const;
    ExamWindow* exam() const;
    HoistsWindow* hoists() const;
    MMFlags* main() const;
    MorseSettingsDialog* settings() const;

    /** Shows a window and brings it to the front of the window order with the focus. */
    static void bringForward(QWidget* window);

private:
    std::unique_ptr<WavePlayer> makePlayer() const;
    /** The window of `slot`, made by `make` when there is none: deleted when it closes (a
     *  dialog is kept), F1 opening the guide at `guidePage` (none for the classic windows),
     *  first-sized to `preferred` when one is given; brought forward. */
    template <class W, class Make>
    W* open(QPointer<W>& slot, Make make, const char* guidePage, QSize preferred = {});
    /** Makes the main window's buttons and menu open the other windows. */
    void wireMain(MMFlags& main);
    void wireHome(StudyWindow& study);
    /** Merges the shared folder's answers before a round starts, never during a question. */
    void mergeBeforeRound();

    PlayerFactory m_makePlayer;
    std::unique_ptr<progress::Store> m_store;
    std::unique_ptr<logsync::Synchronizer> m_sync; // on m_store, so made and gone after it
    QPointer<MMFlags> m_main;
    QPointer<StudyWindow> m_study;
    QPointer<ProgressWindow> m_progress;
    QPointer<HoistsWindow> m_hoists;
    QPointer<PrintCardsDialog> m_printCards;
    QPointer<PreferencesDialog> m_preferences;
    QPointer<MorseSettingsDialog> m_settings;
    QPointer<SyncDialog> m_syncDialog;
    QPointer<GuideWindow> m_guide;
    QPointer<ICSHelp> m_help;
    QPointer<ICS2> m_twoFlag;
    QPointer<TarnwickSoft> m_about;
    QPointer<TarnwickLegals> m_legals;
    std::unique_ptr<WavePlayer> m_settingsPlayer; // the settings' sample when no main window
};
