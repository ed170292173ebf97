#pragma once
// A window's voice for Morse: it plays a pattern three ways at once, as sound, as a lamp that
// lights for each element, and as text built from "dah-", "di-", "dah" and "dit". Each window
// that sounds Morse owns one, with its own settings and player; all of them hand their
// presentations to the program's one Morse engine, which takes one at a time and never waits
// (see morseengine.h).
//
// As recorded (the default), each element is a wave file from the program's directory, then a
// pause as long as the element during which the lamp stays lit, then a silence file. Otherwise
// the tones are made in memory at the chosen pitch and speed and timed the standard way: the
// lamp is lit while the tone sounds and dark in the gap after it; the gap after the last element
// is a character gap.

#include "morse/morseengine.h"
#include "morse/morsesettings.h"
#include "morse/wavefile.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <string_view>

class WavePlayer;

class MorseSounder : public QObject
{
    Q_OBJECT
public:
    /** Plays through `player`, with the program's engine unless given another. */
    explicit MorseSounder(WavePlayer& player, QObject* parent = nullptr);
    MorseSounder(WavePlayer& player, MorseEngine& engine, QObject* parent = nullptr);
    ~MorseSounder() override;

    /** Asks for a whole pattern ("0" dah, "1" dit; " " plays nothing); returns at once. */
    void DoMorse(std::string_view pattern);
    /** Asks for the patterns of a word, one after another; a cut ends the word. */
    void playWord(const morse::Word& patterns);
    /** Asks for `patterns` with what to do as the presentation shows and as it finishes. */
    void present(const morse::Word& patterns, std::function<void()> onShow,
                 std::function<void()> onFinish);
    /** Asks for `presentation` in this voice; `finished()` follows its own onFinish. */
    void present(MorseEngine::Presentation presentation);

    /** Lets the playback under way finish the element it is in and play no more. */
    void cutShort();
    /** Ends this voice's playback at once; it may play again later. */
    void stop();
    /** Whether a playback is asked for or under way. */
    bool isPlaying() const;

    /** Uses `settings` from the next element on. */
    void setSettings(const MorseSettings& settings);
    const MorseSettings& settings() const { return m_settings; }
    /** Sends sound to the player or, when false, keeps the timing with no sound at all. */
    void setAudible(bool audible) { m_audible = audible; }

    /** The spelled-out Morse written so far ("dah-di-di-dit"). */
    const QString& text() const { return m_text; }
    void clearText();
    bool lampLit() const { return m_lamp; }
    MorseEngine& engine() { return m_engine; }

signals:
    void lampChanged(bool lit);
    void textChanged(const QString& text);
    /** Emitted as an element starts, just before its sound is handed to the player. */
    void aboutToSound();
    /** A presentation of this voice has finished (played, cut short, or stopped). */
    void finished();

private:
    friend class MorseEngine;
    /** Lights the lamp, writes the element and, unless `muted`, plays its sound: a tone of
     *  `toneMs`, or the recorded file when 0. Returns the sound's length. */
    int startElement(bool dah, bool last, bool muted, int toneMs);
    /** Plays the silence after a recorded element; returns its length. */
    int startSilence(bool muted);
    /** The pause after a recorded element. */
    int pauseMs(bool dah) const;
    void setLamp(bool lit);
    int playFile(const char* name, std::optional<Wave>& cache, bool muted);
    const Wave& toneOf(int ms);

    WavePlayer& m_player;
    MorseEngine& m_engine;
    QString m_text;
    bool m_lamp = false;
    bool m_audible = true;
    MorseSettings m_settings;
    // Made when first needed: start-up does not wait for them. Tones by their length in ms.
    std::map<int, Wave> m_tones;
    std::optional<Wave> m_ditFile;
    std::optional<Wave> m_dahFile;
    std::optional<Wave> m_silenceFile;
};
