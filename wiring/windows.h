#pragma once
// Which window opens which: the main window's context menu opens the practice, progress,
// printing, hoists, settings windows and the guide; the practice home opens every feature; the
// progress window presents flags in the main window and starts practice. There is one window of
// each kind, one store of progress for the whole program (opened when first needed), and the Morse
// settings reach every window that sounds Morse. Start-up makes one; tests make their own with a
// player that records.

#include "codes/flagtable.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class ExamWindow;
class HoistDrillWindow;
class HoistsWindow;
class LampDrillWindow;
class MMFlags;
struct MorseSettings;
class MorseSettingsDialog;
class PracticeWindow;
class PreferencesDialog;
class ProgressWindow;
class WavePlayer;
namespace progress {
class Store;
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

    void openPractice();
    void openDrill();
    void openProgress();
    void openExam();
    void openHoists();
    void openHoistDrill();
    void openPrintCards();
    /** Opens the Preferences; what they change reaches the store and the home at once. */
    void openPreferences();
    /** Opens the main window, or brings it forward. */
    void showMain();

    /** The main window that start-up made; flags chosen elsewhere are presented there. */
    void setMain(MMFlags* main);
    /** Presents a flag in the main window, opening one first when there is none. */
    void showFlag(FlagIndex flag);
    /** Puts the entries of the other windows at the top of the main window's menu. */
    void fillMenu(MMFlags& main);
    /** Opens the Morse settings; what they change applies to every window's Morse at once. */
    void openMorseSettings(QWidget* parent);
    /** Gives `settings` to every open window that sounds Morse. */
    void applyMorseSettings(const MorseSettings& settings);

    // The windows open now, or null.
    PracticeWindow* practice() const;
    LampDrillWindow* drill() const;
    ProgressWindow* progressWindow() const;
    ExamWindow* exam() const;
    HoistsWindow* hoists() const;
    HoistDrillWindow* hoistDrill() const;
    MMFlags* main() const;
    MorseSettingsDialog* settings() const;

private:
    std::unique_ptr<WavePlayer> makePlayer() const;

    PlayerFactory m_makePlayer;
    std::unique_ptr<progress::Store> m_store;
    QPointer<PracticeWindow> m_practice;
    QPointer<LampDrillWindow> m_drill;
    QPointer<MorseSettingsDialog> m_settings;
    QPointer<PreferencesDialog> m_preferences;
    std::unique_ptr<WavePlayer> m_settingsPlayer; // the settings' sample when no main window
    QPointer<ProgressWindow> m_progress;
    QPointer<ExamWindow> m_exam;
    QPointer<HoistsWindow> m_hoists;
    QPointer<HoistDrillWindow> m_hoistDrill;
    QPointer<MMFlags> m_main;
    std::unique_ptr<MMFlags> m_ownMain; // made for a flag chosen when no main window was open
};
