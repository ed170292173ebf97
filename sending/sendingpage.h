#pragma once
// The sending page: the learner keys Morse (the space bar, the left mouse button on the lamp, or
// the key chosen in Preferences) and sees what was read. While a text is keyed that key only
// keys: it never presses a focused button, and key repeat is ignored; the key's times come from
// the events themselves. The lamp lights and the side tone sounds while the key is down. Enter
// ends a text; then, in a drill, the page shows what was read against what was asked, a timeline
// of the key against the ideal at the learner's own speed, and the figures of the keying, and the
// lamp can send the same text right at that speed. The sending test asks its texts in exam mode
// and tells everything at the end, passed at 70 % of the characters. Every answer is kept with
// what was read and the figures. A page of the study window, reached from the home and --send.

#include "app/studypage.h"
#include "sending/sendingplan.h"
#include "study/round.h"

#include <QKeySequence>

#include <memory>
#include <optional>

class KeyTimeline;
class LampSender;
class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class SideTone;
class SignalLamp;
class WavePlayer;

namespace progress {
class Store;
}
namespace study {
class Recorder;
}

class SendingPage : public StudyPage
{
    Q_OBJECT
public:
    enum class State { Setup, Keying, Feedback, Choosing, Result };

    /** Keeps answers in `store`; the echo sounds through `player`, the key through `tone`. */
    SendingPage(progress::Store& store, std::unique_ptr<WavePlayer> player,
                std::unique_ptr<SideTone> tone, QWidget* parent = nullptr);
    ~SendingPage() override;

    /** The key that keys besides the space bar, as Preferences keep it ("sending/key"). */
    static QKeySequence chosenKey();

    /** Chooses what to send and the speed asked for (4 to 20), with Start ready for Enter. */
    void prepare(sending::SendSet set, int wpm);
    /** Starts with the options shown, as Start does; `seed` draws the texts (tests). */
    void start(std::optional<quint32> seed = std::nullopt);
    /** Ends the text being keyed, as Enter does. */
    void finishText();
    /** Goes on after a text's feedback, as Enter does. */
    void next();
    /** Sends the text just keyed right, on the lamp, at the learner's speed. */
    void echo();

    State state() const { return m_state; }
    const study::Round* round() const { return m_round ? &*m_round : nullptr; }
    /** What was read of the last text keyed. */
    const keying::Reading& lastReading() const { return m_reading; }
    SignalLamp* lamp() const { return m_lamp; }
    LampSender& echoSender() { return *m_echo; }

    QString leavingLoses() const override;
    void leave() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildSetup();
    QWidget* buildKeying();
    QWidget* buildFeedback();
    QWidget* buildChoosing();
    QWidget* buildResult();
    bool isKeyingKey(const QKeyEvent& event) const;
    void keyDown(qint64 ms);
    void keyUp(qint64 ms);
    /** Drops the press under way: the window lost the keyboard, its release goes elsewhere. */
    void cancelPress();
    void setState(State state);
    void askCurrent();
    void choose(int index);
    void showFeedback(const study::Answer& answer);
    void showResult();
    void setStatus(const QString& text);
    double expectedDitMs() const;

    progress::Store& m_store;
    std::unique_ptr<WavePlayer> m_player;
    std::unique_ptr<SideTone> m_tone;
    std::unique_ptr<LampSender> m_echo;
    std::unique_ptr<study::Recorder> m_recorder;
    std::optional<study::Round> m_round;
    sending::Key m_key;
    keying::Reading m_reading;
    QList<keying::KeyingFigures> m_figures; // of every text keyed in this round
    QString m_echoText;                     // the text the lamp sends right after an attempt
    State m_state = State::Setup;
    bool m_test = false;
    int m_wpm = sending::kDefaultWpm;
    QKeySequence m_chosenKey; // read from the settings as each round starts

    QStackedWidget* m_pages = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_status = nullptr;
    SignalLamp* m_lamp = nullptr;
    QComboBox* m_set = nullptr;
    QSpinBox* m_speed = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_done = nullptr;
    QLabel* m_read = nullptr;
    KeyTimeline* m_timeline = nullptr;
    QLabel* m_figuresLabel = nullptr;
    QPushButton* m_echoButton = nullptr;
    QPushButton* m_next = nullptr;
    QLabel* m_question = nullptr;
    QList<QPushButton*> m_choices;
    QLabel* m_result = nullptr;
};
