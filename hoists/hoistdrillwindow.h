#pragma once
// The hoist drill: "Make the hoist" shows a group and takes its hoist typed with the main
// window's keys; "Read the hoist" draws a hoist and takes the group it reads. Each question is
// new; each answer is kept in the progress store. Opened by the wiring from the Hoists window
// and the main window's menu; works by keys alone (type, Enter to check, Enter for the next).

#include "hoistdrill/hoistquestions.h"

#include <QRandomGenerator>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace progress {
class Store;
}

class HoistDrillWindow : public QWidget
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
    bool inExam() const { return !m_exam.isEmpty(); }

    /** The question asked now. */
    const hoistdrill::Question& question() const { return m_question; }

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
    int m_asked = 0;
    int m_right = 0;
    int m_unsaved = 0; // answers of the drill that the store could not keep
    int m_turn = 0;
    QList<hoistdrill::Question> m_exam; // the exam's questions, empty outside an exam
    int m_examAt = 0;                   // the exam question asked now
    QStringList m_examMissed;           // lines for the questions missed
    int m_examRight = 0;
    int m_examUnsaved = 0;

    QComboBox* m_kinds = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_group = nullptr;
    QWidget* m_halyard = nullptr;
    QVBoxLayout* m_halyardLayout = nullptr;
    QLineEdit* m_answer = nullptr;
    QLabel* m_feedback = nullptr;
    QLabel* m_score = nullptr;
    QPushButton* m_go = nullptr;
};
