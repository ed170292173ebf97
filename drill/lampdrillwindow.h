#pragma once
// The signal-lamp drill window: the drill's options and presets, a large lamp that sends groups
// of three characters, a line where the learner types each group as read, each group's result at
// once, the drill's score, and the last drills kept by the progress store. Each group is sent in
// full, then typed and entered; the next follows a word gap later. Its "Flashing-light exam"
// preset sits the exam instead: its setup keeps the exam's own options and says how long the
// exam takes; while it runs the page shows the exam alone, sent whole with priority over every
// other window's Morse and typed on the exam's answer sheet. A page of the study window, reached
// from the home and for --lamp-exam.

#include "app/studypage.h"
#include "drill/drillsession.h"
#include "drill/lampexam.h"

#include <QTimer>

#include <memory>
#include <optional>

class LampSender;
class QCheckBox;
class QComboBox;
class QLabel;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;
class ResultTable;
class ExamSheet;
class SignalLamp;
class WavePlayer;

namespace progress {
class Store;
}

class LampDrillWindow : public StudyPage
{
    Q_OBJECT
public:
    enum class Preset { Exam = 0, Practice = 1, Custom = 2 };
    /** Where the window stands: choosing (or showing a result), a drill's group being sent or
     *  awaiting its answer, the exam being sent or its meanings being chosen. */
    enum class State { Setup, GroupSending, GroupAwaiting, ExamSending, ExamChoosing };

    /** Drills with `store`, sounding through `player` when sound goes with the light. */
    LampDrillWindow(progress::Store& store, std::unique_ptr<WavePlayer> player,
                    QWidget* parent = nullptr);
    ~LampDrillWindow() override;

    /** Fills the options from a preset, as choosing it does. */
    void applyPreset(Preset preset);
    /** The options the controls show. */
    drill::Options options() const;
    /** Starts a drill with the options shown, as "Start" does. */
    void start();
    /** Ends the drill under way without keeping it, as "Stop" does. */
    void stop();
    /** Seeds the groups of the next drill (tests). */
    void setSeed(quint32 seed) { m_seed = seed; }
    /** Chooses the exam at `wpm` (4 to 8), number `number` (a new one when none), light and
     *  sound or light alone, with Start ready for Enter. */
    void prepareExam(int wpm, std::optional<quint32> number, bool sound);

    /** The exam under way or last sat, if any (tests). */
    const drill::exam::Plan* examPlan() const { return m_plan ? &*m_plan : nullptr; }
    ExamSheet* examSheet() const { return m_sheet; }
    SignalLamp* lamp() const { return m_lamp; }

    /** The drill under way or last run (tests and accessibility). */
    const drill::Session* session() const { return m_session.get(); }
    /** Whether the current group has been sent in full and waits for its answer. */
    bool awaitingAnswer() const { return m_state == State::GroupAwaiting; }
    bool running() const { return m_state != State::Setup; }
    State state() const { return m_state; }
    /** How long the exam that Start would send takes, in ms. */
    qint64 examLengthMs() const;
    LampSender& sender() { return *m_sender; }

    QString leavingLoses() const override;
    /** Stops the lamp and whatever drill or exam runs, keeping nothing of it. */
    void leave() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildOptions();
    QWidget* buildReading();
    QWidget* buildHistory();
    void optionEdited();
    bool examChosen() const;
    void showExamControls();
    void startExam();
    void sendingEnded();
    void finishExam();
    /** Asks before stopping a drill or an exam whose answers would be lost. */
    void askToStop();
    void wordStarted(int word);
    void updateExamLength();
    quint32 nextExamNumber() const;
    void setState(State state);
    void sendCurrent();
    void groupSent(bool whole);
    void submit();
    void showGroupResult(const drill::GroupScore& score);
    void finish();
    void refreshHistory();
    void setStatus(const QString& text);
    /** The overall speed the gaps are stretched to at `wpm`: the letter spacing, or `wpm`. */
    int spacedAs(int wpm) const;
    int wordGapMs() const;

    progress::Store& m_store;
    std::unique_ptr<WavePlayer> m_player;
    std::unique_ptr<LampSender> m_sender;
    std::unique_ptr<drill::Session> m_session;
    std::optional<drill::exam::Plan> m_plan;
    std::optional<study::Round> m_examRound; // the exam's answers, kept when it is finished
    drill::exam::Conditions m_conditions;
    std::optional<quint32> m_seed;
    quint32 m_drawn = 0; // the exam number Start sends when none is typed
    QTimer m_next;       // the pause before the next group
    qint64 m_sentAt = 0; // when the group awaiting its answer was sent in full, UTC ms
    State m_state = State::Setup;
    // Counts what was sent and stopped, so that a late end of a stopped sending is not mistaken.
    int m_run = 0;
    int m_sendingRun = -1;
    bool m_applyingPreset = false; // the options change together, not one by one

    QGroupBox* m_optionsBox = nullptr;
    QFormLayout* m_form = nullptr;
    QLabel* m_examLength = nullptr;
    QWidget* m_reading = nullptr;
    QComboBox* m_preset = nullptr;
    QLineEdit* m_number = nullptr;
    QSpinBox* m_speed = nullptr;
    QComboBox* m_characters = nullptr;
    QCheckBox* m_lightOnly = nullptr;
    QSpinBox* m_groups = nullptr;
    QCheckBox* m_handSent = nullptr;
    QCheckBox* m_acrossWater = nullptr;
    QSpinBox* m_letterSpacing = nullptr;
    QStackedWidget* m_pages = nullptr;
    QWidget* m_drillPage = nullptr;
    ExamSheet* m_sheet = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_stop = nullptr;
    SignalLamp* m_lamp = nullptr;
    QLabel* m_status = nullptr;
    QLineEdit* m_answer = nullptr;
    QLabel* m_feedback = nullptr;
    ResultTable* m_thisDrill = nullptr;
    QLabel* m_summary = nullptr;
    QTreeWidget* m_history = nullptr;
};
