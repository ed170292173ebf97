#pragma once
// The start drill: a page of the study window that runs a race's start sequence (rule 26) on a
// drawn committee boat, in compressed or real time, with the horns, and stops at its moments to
// ask what happens now, how long it is to the start, or what a signal means for a boat over the
// line. Its setup chooses the preparatory signal, what the committee does (nothing amiss, an
// individual recall, a general recall, a postponement during the sequence) and the time; keys 1
// to 4 answer, Enter starts, Esc stops the sequence and then goes back to the home. Reached from
// the home's "Start sequence" button. Each answer is kept in the progress store through the
// recorder, as an attempt of the drill "start-sequence", one sitting per sequence.

#include "app/studypage.h"
#include "study/startsequence.h"

#include <functional>
#include <memory>

class CommitteeBoat;
class EngineTimer;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class SequenceRun;
class WavePlayer;

namespace progress {
class Store;
}
namespace study {
class Recorder;
class Round;
struct Mark;
} // namespace study

class StartDrillPage : public StudyPage
{
    Q_OBJECT
public:
    using Clock = std::function<qint64()>;

    /** Keeps the answers in `store`; sounds the horns through `player`; times the sequence on
     *  `timer` (Qt's when none); `clock` dates the answers (ms UTC; the system's when none). */
    StartDrillPage(progress::Store& store, std::unique_ptr<WavePlayer> player,
                   std::unique_ptr<EngineTimer> timer = {}, Clock clock = {},
                   QWidget* parent = nullptr);
    ~StartDrillPage() override;

    /** Starts a sequence with the options chosen on the setup. */
    void startSequence();
    /** The sequence under way or last run, or null. */
    SequenceRun* run() const { return m_run.get(); }

    void leave() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildSetup();
    QWidget* buildRun();
    void showStep(int step);
    void ask(const study::start::Stop& stop);
    void choose(int index);
    void keep(const study::Mark& mark);
    qint64 now() const;
    void finish();
    void backToSetup();

    progress::Store& m_store;
    std::unique_ptr<WavePlayer> m_player;
    std::unique_ptr<EngineTimer> m_timer;
    Clock m_clock;
    std::unique_ptr<SequenceRun> m_run;
    std::unique_ptr<study::Round> m_round; // the sequence's questions, as the recorder keeps them
    std::unique_ptr<study::Recorder> m_recorder;

    QStackedWidget* m_pages = nullptr;
    QComboBox* m_preparatory = nullptr;
    QComboBox* m_fault = nullptr;
    QComboBox* m_speed = nullptr;
    QPushButton* m_start = nullptr;
    CommitteeBoat* m_boat = nullptr;
    QLabel* m_happened = nullptr;
    QLabel* m_question = nullptr;
    QList<QPushButton*> m_choices;
    QLabel* m_feedback = nullptr;
    QLabel* m_result = nullptr;
    QPushButton* m_again = nullptr;
};
