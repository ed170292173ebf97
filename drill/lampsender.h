#pragma once
// Sends a group of characters by signal lamp, with or without sound, at a speed of its own. It
// owns a Morse sounder set to synthesised Morse timed the standard way, so the lamp is lit
// exactly while an element sounds, or would sound: when the light goes alone, the engine keeps
// each tone's time and no sample reaches the sound server. Like every sounder it takes its turn
// in the program's one Morse engine: another presentation cuts a group short, and sent() then
// says so. An exam is sent with priority instead: nothing cuts it short, and every other window's
// Morse is silent while it goes. Sending returns at once; the drill window owns one sender.

#include "morse/timeline.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class MorseSounder;
class WavePlayer;

class LampSender : public QObject
{
    Q_OBJECT
public:
    /** Sends through `player` when sound goes with the light. */
    explicit LampSender(WavePlayer& player, QObject* parent = nullptr);
    ~LampSender() override;

    /** Sets the speed in words a minute (4 to 40), for characters and gaps alike. */
    void setSpeed(int wpm);
    int speed() const { return m_wpm; }
    /** Stretches the gaps between characters to an overall speed of `wpm` (Farnsworth); 0, or
     *  a speed not below the sending speed, times them evenly. */
    void setLetterSpacing(int wpm);
    int letterSpacing() const { return m_letterSpacingWpm; }
    /** Sends the light alone (no sound at all) or light and sound. */
    void setLightOnly(bool lightOnly);
    bool lightOnly() const { return m_lightOnly; }
    /** Sets the pitch (Hz) and volume (percent) of the sound. */
    void setTone(int hz, int volume);

    /** Starts sending `group`, followed by a character gap, and returns at once; false when
     *  another group is still going. sent() follows. */
    bool send(const QString& group);
    /** Starts sending `words` with priority, after a word gap of darkness, their lengths drawn as
     *  by hand from `handSentSeed` when given; returns at once, false when another sending is
     *  still going. wordStarted() tells each word as it begins, and sent() follows. */
    bool sendWithPriority(const QList<morse::Word>& words, std::optional<quint32> handSentSeed);
    /** How long sendWithPriority() takes for `words` at the options set now, in ms. */
    qint64 priorityLengthMs(const QList<morse::Word>& words,
                            std::optional<quint32> handSentSeed) const;
    /** Lets the group under way finish its element and send no more. */
    void cutShort();
    /** Ends all sending for good. */
    void stop();
    bool isSending() const { return m_sending; }
    bool lampLit() const { return m_lit; }

signals:
    /** The group has gone: whole, or cut short or stopped. */
    void sent(bool whole);
    void lampChanged(bool lit);
    /** Word `index` (from 0) of a sending with priority has begun. */
    void wordStarted(int index);

private:
    void apply();
    void setLit(bool lit);
    bool start(QList<morse::Word> words, bool priority, std::optional<quint32> handSentSeed);

    std::unique_ptr<MorseSounder> m_sounder;
    int m_wpm = 4;
    int m_letterSpacingWpm = 0;
    bool m_lightOnly = true;
    int m_toneHz = 700;
    int m_volume = 100;
    bool m_lit = false;
    bool m_sending = false;
    bool m_cut = false;
    int m_elements = 0; // elements begun by the group under way
    qsizetype m_expected = 0;
};
