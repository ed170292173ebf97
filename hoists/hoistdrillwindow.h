#pragma once
// The hoist drill: "Make the hoist" shows a group and takes its hoist typed with the main
// window's keys; "Read the hoist" draws a hoist and takes the group it reads. Each question is
// new; each answer is kept in the progress store. A page of the study window, reached from the
// home, the Hoists window and the main window's menu; works by keys alone (type, Enter to check,
// Enter for the next, Esc back to the home).

#include "app/studypage.h"
#include "study/hoistquestions.h"
#include "study/round.h"

#include <QPointer>
#include <QRandomGenerator>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QScrollArea;
class ResultTable;
class QVBoxLayout;

namespace progress {
class Store;
}

class HoistDrillWindow : public StudyPage
{
    Q_OBJECT
public:
    /** `seed` makes the questions repeatable; `clock` gives the time of an answer (ms UTC). */
    explicit HoistDrillWindow(progress::Store& store,
                              quint32 seed = QRandomGenerator::global()->generate(),
                              std::function<qint64()> clock = {}, QWidget* parent = nullptr);

    /** Starts the exam set "Substitutes" from `seed`: ten questions, nothing told until the
     *  end, then the score and the questions missed. */
    void startExam(quint32 seed);
    bool inExam() const { return m_exam != nullptr; }

    /** The question asked now. */
    const hoistdrill::Question& question() const { return m_question; }

    QString leavingLoses() const override;
    /** Ends an exam under way with its score so far. */
    void leave() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void next();
    void submit();
    void ask(const hoistdrill::Question& question);
    void finishExam();
    void showScore();

    progress::Store& m_store;
    QRandomGenerator m_random;
    std::function<qint64()> m_clock;
    hoistdrill::Question m_question;
    bool m_answered = false;
    qint64 m_askedAt = 0;
    int m_turn = 0;
    study::Round m_drill{study::Mode::Drill, {}}; // grows by a question at a time
    std::unique_ptr<study::Round> m_exam;         // while an exam is sat
    QString m_examLost; // the last answer of the exam that could not be kept, said at its end

    QComboBox* m_kinds = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_group = nullptr;
    QScrollArea* m_halyardArea = nullptr;
    QWidget* m_halyard = nullptr;
    ResultTable* m_result = nullptr;
    QVBoxLayout* m_halyardLayout = nullptr;
    QLineEdit* m_answer = nullptr;
    QLabel* m_feedback = nullptr;
    QLabel* m_score = nullptr;
    QPushButton* m_go = nullptr;
    QPointer<QWidget> m_confirm; // the question before ending an exam, while it is open
};
