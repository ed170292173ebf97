#pragma once
// The practice window: the learner's home (HomePage) as its start page, a session of questions
// chosen by the review scheduler from the chosen courses, run as a study round in practice mode,
// feedback after each answer, and a summary at the end. Every answer is kept through the study
// recorder before its feedback shows. It is the study window's first page.

#include "app/studypage.h"
#include "codes/deck.h"
#include "practice/quiz.h"
#include "study/recorder.h"
#include "study/round.h"

#include <QRandomGenerator>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

class FeedbackView;
class FlagPicture;
class HomePage;
class QuestionView;
class MorseSounder;
class QHBoxLayout;
class QLabel;
class ResultTable;
class QPushButton;
class QStackedWidget;
class QTimer;
class WavePlayer;

namespace progress {
class Store;
}

class PracticeWindow : public StudyPage
{
    Q_OBJECT
public:
    using Clock = std::function<qint64()>;

    /** Practises with `store`, sounding Morse through `player`; `clock` gives UTC ms. */
    PracticeWindow(progress::Store& store, std::unique_ptr<WavePlayer> player, Clock clock = {},
                   QWidget* parent = nullptr);
    ~PracticeWindow() override;

    /** Starts a session of the cards due and new ones, as "Start" does. */
    void startSession();
    /** Starts a session ahead of time, as "Practise more" does: the cards that fall due
     *  soonest, then new cards past the day's allowance. */
    void startAhead();
    /** Starts a session of exactly these cards. */
    void startSession(const QList<deck::Card>& cards);
    /** Seeds the choice of wrong answers and their places (tests). */
    void setSeed(quint32 seed) { m_random.seed(seed); }

    /** Adds a feature button to the home, ahead of Close (windows that come later). */
    void addStartButton(QPushButton* button);
    /** The start page; the wiring answers its feature buttons. */
    HomePage* home() const { return m_home; }

    /** The question on screen, if any (tests and accessibility). */
    const std::optional<quiz::Question>& question() const { return m_question; }
    const study::Round* currentSession() const { return m_session.get(); }
    MorseSounder& sounder() { return *m_sounder; }

    /** Quiets the Morse; the session's answers are kept as they are given. */
    void leave() override;

signals:
    /** The learner asked to see their progress. */
    void progressRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildQuestionPage();
    QWidget* buildSummaryPage();
    void refreshStartPage();
    void scheduleHomeRefresh(qint64 t);
    void showStartPage();
    void showQuestion();
    void askQuestion();
    bool introduce();
    QString header() const;
    void answer(const deck::Item& given);
    void showFeedback(const deck::Item& given);
    void next();
    void undo();
    void endSession();
    void playMorse(const QString& pattern);
    void quietMorse();
    qint64 now() const;
    bool learnt(const deck::Card& card) const;
    int newCardsLeft(qint64 t) const;

    progress::Store& m_store;
    Clock m_clock;
    std::unique_ptr<WavePlayer> m_player;
    std::unique_ptr<MorseSounder> m_sounder;
    QRandomGenerator m_random;
    study::Recorder m_recorder;
    std::unique_ptr<study::Round> m_session;
    std::optional<quiz::Question> m_question;
    bool m_answered = false;
    bool m_seen = false;         // flags asked about are drawn as they are really seen
    std::size_t m_lastSight = 0; // the way the last question's flags were seen
    qint64 m_shownAt = 0;        // when the question could be answered

    QStackedWidget* m_pages = nullptr;
    HomePage* m_home = nullptr;
    QTimer* m_homeRefresh = nullptr; // the home reads its figures again when this fires
    // Question page.
    QLabel* m_header = nullptr;
    QuestionView* m_view = nullptr;
    FeedbackView* m_feedback = nullptr;
    // Summary page.
    QLabel* m_score = nullptr;
    QLabel* m_unsaved = nullptr;
    ResultTable* m_answers = nullptr; // made with the first summary
    QLabel* m_answersTitle = nullptr;
    QLabel* m_nothingMissed = nullptr;
    QLabel* m_tomorrow = nullptr;
    QPushButton* m_again = nullptr;
    QPushButton* m_done = nullptr;
};
