#pragma once
// The exam page: a page to choose the set, the exam number and the time limit; the questions, run
// as a study round in exam mode and answered by click or the keys 1 to 4 with nothing told until
// the end; and the result, with the score against the pass mark, the time taken, the exam number
// and a table of every question beside its right answer, the wrong ones marked. Every answer is
// kept through the study recorder under the set's name as it is given, and moves the card's
// schedule as any answer does; questions left when the time runs out are not stored. A page of
// the study window, reached from the home.

#include "app/studypage.h"
#include "codes/deck.h"
#include "practice/exam.h"
#include "study/examnumber.h"
#include "study/recorder.h"
#include "study/round.h"

#include <QPointer>

#include <functional>
#include <memory>

class FlagPicture;
class QuestionView;
class MorseSounder;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class ResultTable;
class QTimer;
class WavePlayer;

namespace progress {
class Store;
}

class ExamWindow : public StudyPage
{
    Q_OBJECT
public:
    using Clock = std::function<qint64()>;

    /** Exams with `store`, sounding Morse through `player`; `clock` gives UTC ms. */
    ExamWindow(progress::Store& store, std::unique_ptr<WavePlayer> player, Clock clock = {},
               QWidget* parent = nullptr);
    ~ExamWindow() override;

    /** Starts an exam of `set` from `seed`, limited to `minutes` (0 for none); false when the set
     *  has no questions. */
    bool start(exam::Set set, quint32 seed, int minutes = 0);
    /** Starts an exam of these cards stored under `name`. */
    bool start(const QString& name, const QList<deck::Card>& cards, quint32 seed, int minutes = 0);
    /** Ends the exam when its time is up; the window's timer asks every second. */
    void checkTime();
    /** Ends the exam now, leaving the rest unanswered (Escape). */
    void finish();
    /** Starts an exam of the questions just missed, with a fresh seed and the same limit. */
    void retakeMissed();

    /** The exam on screen or just ended, if any. */
    const study::Round* currentExam() const { return m_exam.get(); }
    /** Its questions in the order they are asked, answered or not. */
    QList<study::Task> examPaper() const;
    MorseSounder& sounder() { return *m_sounder; }

    QString leavingLoses() const override;
    /** Stops the clock and the Morse, and drops an exam under way. */
    void leave() override;

signals:
    /** The set "Substitutes" was chosen: its hoists are asked by the hoist drill's window. */
    void substitutesRequested(quint32 seed);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildSetupPage();
    QWidget* buildQuestionPage();
    QWidget* buildResultPage();
    void refreshSetup();
    void showSetChosen();
    void askToStop();
    /** Whether an exam under way has something to lose: an answer given, or a time limit. */
    bool examAtStake() const;
    void showSetup();
    QList<deck::Card> cardsNamed(const QString& name);
    void startFromSetup();
    void showQuestion();
    void answer(int choice);
    void showResult();
    void showTimeLeft();
    void playMorse(const QString& pattern);
    qint64 now() const;

    progress::Store& m_store;
    Clock m_clock;
    std::unique_ptr<WavePlayer> m_player;
    std::unique_ptr<MorseSounder> m_sounder;
    std::unique_ptr<study::Round> m_exam;
    std::unique_ptr<study::Recorder> m_recorder;
    QString m_examName;
    study::ExamNumber m_number;
    int m_minutes = 0;
    qint64 m_shownAt = 0;

    QStackedWidget* m_pages = nullptr;
    QTimer* m_tick = nullptr;
    // Setup page.
    QComboBox* m_set = nullptr;
    QLineEdit* m_seed = nullptr;
    QComboBox* m_limit = nullptr;
    QCheckBox* m_slowIsWrong = nullptr;
    QPushButton* m_start = nullptr;
    QLabel* m_setupNote = nullptr;
    QLabel* m_setQuestion = nullptr;
    QPointer<QWidget> m_confirmStop;
    // Question page.
    QLabel* m_header = nullptr;
    QLabel* m_timeLeft = nullptr;
    QuestionView* m_view = nullptr;
    // Result page.
    QLabel* m_score = nullptr;
    QLabel* m_passMark = nullptr;
    QLabel* m_taken = nullptr;
    QLabel* m_seedShown = nullptr;
    QLabel* m_saveProblem = nullptr;
    QLabel* m_unsavedNote = nullptr; // on the question page: answers not saved so far
    ResultTable* m_table = nullptr;
    QPushButton* m_retake = nullptr;
};
