#pragma once
// Plays a Morse pattern three ways at once: as sound, as a lamp that lights for each element,
// and as text built from "dah-", "di-", "dah" and "dit". The main window owns one sounder and
// shows its lamp and text; other windows own their own, all sharing the program's one player.
//
// As recorded (the default), each element is a wave file from the program's directory, then a
// pause as long as the element during which the lamp stays lit, then a silence file. Otherwise
// the tones are made in memory at the chosen pitch and speed and timed the standard way: the
// lamp is lit while the tone sounds and dark in the gap after it; the gap after the last element
// is a character gap.
//
// Playback runs on the user-interface thread and blocks its caller. Between elements the sounder
// processes pending window events, so a click or key press during a playback runs nested inside
// it and may start a new playback. Position and pattern belong to the sounder, not to the call:
// a nested playback moves the position past the end of its own pattern, so the interrupted outer
// one finishes the element it was in and plays no more. One sound at a time: a sounder that
// starts playing cuts every other sounder's playback short in the same way.

#include "morse/morsesettings.h"
#include "morse/wavefile.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <string_view>
#include <vector>

class WavePlayer;

class MorseSounder : public QObject
{
    Q_OBJECT
public:
    explicit MorseSounder(WavePlayer& player, QObject* parent = nullptr);
    ~MorseSounder() override;

    /** Plays a whole pattern ("0" dah, "1" dit; " " plays nothing); returns when it has played. */
    void DoMorse(std::string_view pattern);
    /** Plays one dit; `xmorse` is its 1-based position in the pattern and decides the text. */
    void DoDit(int xmorse);
    /** Plays one dah; `xmorse` is its 1-based position in the pattern and decides the text. */
    void DoDah(int xmorse);
    /** Plays SoundFile and returns when it has finished. */
    void DoSound();
    /** Plays the patterns of a word one after another; stops early when cut short. */
    void playWord(const std::vector<std::string_view>& patterns);

    /** Lets the playback under way finish the element it is in and play no more. */
    void cutShort();
    /** Ends all playback at once, for good: no further sound, lamp or text. */
    void stop();
    bool isStopped() const { return m_stopped; }
    /** Whether a playback is under way. */
    bool isPlaying() const { return m_depth > 0; }

    /** Uses `settings` from the next element on. */
    void setSettings(const MorseSettings& settings);
    const MorseSettings& settings() const { return m_settings; }

    /** The spelled-out Morse written so far ("dah-di-di-dit"). */
    const QString& text() const { return m_text; }
    void clearText();
    bool lampLit() const { return m_lamp; }
    /** Whether an element's pause is running (the element timer is enabled). */
    bool timerEnabled() const { return Timer.isActive(); }
    const QString& pattern() const { return MorsePattern; }
    qint16 position() const { return MorsePos; }

signals:
    void lampChanged(bool lit);
    void textChanged(const QString& text);
    /** Emitted just before a sound plays, while the window can still be brought up to date. */
    void aboutToSound();

private:
    void element(int xmorse, bool dah);
    void recordedElement(const char* file, int pauseMs);
    void synthesisedElement(bool dah);
    void waitFor(int ms);
    void waitForTimer();
    void onTimer();
    void setLamp(bool lit);
    void playFile(const QString& path);
    void makeTones();
    QChar elementAt(int position) const;

    WavePlayer& m_player;
    QTimer Timer;
    QString MorsePattern;
    qint16 MorsePos = 0;
    QString SoundFile;
    QString m_text;
    bool m_lamp = false;
    bool m_stopped = false;
    int m_depth = 0;         // playbacks under way, one nested in the next
    int m_interruptions = 0; // how often a playback was cut short
    MorseSettings m_settings;
    Wave m_ditTone;
    Wave m_dahTone;
};
