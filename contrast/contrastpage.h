#pragma once
// The contrast round: two flags a learner mixes up, first side by side, large, with their layouts
// in words and the part where they differ outlined on both pictures; then questions that ask only
// between the two (now and then a third similar flag), the two in a shuffled order, each answer
// timed, told at once and kept through the recorder. For one pair or the learner's top pairs. A
// page of the study window, which the progress window's "Practise this pair" opens; works by keys
// alone (1 to 3 to answer, Enter to go on, Esc back to the home).

#include "app/studypage.h"
#include "study/contrastpairs.h"
#include "study/round.h"

#include <QRandomGenerator>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace progress {
class Store;
}
namespace study {
class Recorder;
}

class ContrastPage : public StudyPage
{
    Q_OBJECT
public:
    using Clock = std::function<qint64()>;

    /** Keeps the answers in `store`; `seed` makes the questions repeatable; `clock` gives the
     *  time (ms UTC). */
    explicit ContrastPage(progress::Store& store,
                          quint32 seed = QRandomGenerator::global()->generate(), Clock clock = {},
                          QWidget* parent = nullptr);
    ~ContrastPage() override;

    /** Starts a round on `pairs` (at least one): each pair shown side by side, then the
     *  questions. */
    void start(const QList<study::ContrastPair>& pairs);

    /** The round under way, or null before the questions. */
    const study::Round* round() const { return m_round.get(); }

    /** The pair pictures with the difference of `first` and `second` outlined, `size` pixels. */
    static QImage outlined(FlagIndex flag, FlagIndex other, QSize size);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showPair(int index);
    void ask();
    void answer(int choice);
    void showResult();
    qint64 now() const;

    progress::Store& m_store;
    QRandomGenerator m_random;
    Clock m_clock;
    std::unique_ptr<study::Recorder> m_recorder;
    std::unique_ptr<study::Round> m_round;
    QList<study::ContrastPair> m_pairs;
    int m_shownPair = 0;
    qint64 m_askedAt = 0;
    bool m_answered = false;

    QStackedWidget* m_stages = nullptr;
    // Side by side.
    QLabel* m_pairTitle = nullptr;
    QLabel* m_pictures[2] = {};
    QLabel* m_names[2] = {};
    QLabel* m_layouts[2] = {};
    QPushButton* m_onward = nullptr;
    // The questions.
    QLabel* m_header = nullptr;
    QLabel* m_question = nullptr;
    QList<QPushButton*> m_choices;
    QLabel* m_feedback = nullptr;
    QPushButton* m_next = nullptr;
    // The result.
    QLabel* m_score = nullptr;
    QPushButton* m_again = nullptr;
};
