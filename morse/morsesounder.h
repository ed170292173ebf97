#pragma once
// Plays a Morse pattern three ways at once: as sound (one wave file per element, then a silence
// file), as a lamp that lights for each element and goes out at the end of the element's pause,
// and as text built from "dah-", "di-", "dah" and "dit". The main window owns one sounder and
// shows its lamp and text.
//
// Playback runs on the user-interface thread and blocks its caller. Between elements the sounder
// processes pending window events, so a click or key press during a playback runs nested inside
// it and may start a new playback. Position and pattern belong to the sounder, not to the call:
// a nested playback moves the position past the end of its own pattern, so the interrupted outer
// one finishes the element it was in and plays no more.

#include <QObject>
#include <QString>
#include <QTimer>

#include <string_view>

class WavePlayer;

class MorseSounder : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDitPauseMs = 70;
    static constexpr int kDahPauseMs = 3 * kDitPauseMs;

    explicit MorseSounder(WavePlayer& player, QObject* parent = nullptr);

    /** Plays a whole pattern ("0" dah, "1" dit; " " plays nothing); returns when it has played. */
    void DoMorse(std::string_view pattern);
    /** Plays one dit; `xmorse` is its 1-based position in the pattern and decides the text. */
    void DoDit(int xmorse);
    /** Plays one dah; `xmorse` is its 1-based position in the pattern and decides the text. */
    void DoDah(int xmorse);
    /** Plays SoundFile and returns when it has finished. */
    void DoSound();

    /** Ends all playback at once, for good: no further sound, lamp or text. */
    void stop();
    bool isStopped() const { return m_stopped; }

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
    /** Emitted just before a wave file plays, while the window can still be brought up to date. */
    void aboutToSound();

private:
    void element(int xmorse, const char* more, const char* last, const char* file, int pauseMs);
    void waitForTimer();
    void onTimer();
    void setLamp(bool lit);
    QChar elementAt(int position) const;

    WavePlayer& m_player;
    QTimer Timer;
    QString MorsePattern;
    qint16 MorsePos = 0;
    QString SoundFile;
    QString m_text;
    bool m_lamp = false;
    bool m_stopped = false;
};
