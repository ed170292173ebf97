#pragma once
// The Morse settings dialog: character speed, effective speed, tone pitch, volume and whether to
// play the recorded sounds, with a button that plays "PARIS" at the chosen values. Every change
// applies at once: it is saved to the settings file and announced, so that the directory of
// windows can pass it to every window that sounds Morse. That directory opens it from the main
// window's context menu, the home and the Preferences; there is one, non-modal, kept while the
// program runs.

#include "morse/morsesettings.h"

#include <QDialog>

#include <memory>

class MorseSounder;
class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class WavePlayer;

class MorseSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    /** A dialog showing the saved settings; its test sample plays through `player`. */
    explicit MorseSettingsDialog(WavePlayer& player, QWidget* parent = nullptr);
    ~MorseSettingsDialog() override;

    /** The values the controls show. */
    MorseSettings settings() const;
    /** Plays "PARIS" at the values shown; returns at once. */
    void playTest();

signals:
    /** A control changed a value; the settings are saved already. */
    void settingsChanged(const MorseSettings& settings);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void showSettings(const MorseSettings& settings);
    void apply();

    std::unique_ptr<MorseSounder> m_sounder;
    QCheckBox* m_recorded = nullptr;
    QSpinBox* m_wpm = nullptr;
    QSpinBox* m_effectiveWpm = nullptr;
    QSpinBox* m_toneHz = nullptr;
    QSlider* m_volume = nullptr;
    QLabel* m_volumeText = nullptr;
    QPushButton* m_test = nullptr;
    bool m_showing = false; // the controls are being set from settings, not by the user
};
