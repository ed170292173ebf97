#pragma once
// The flash round: a flag or a two-flag hoist of the learner's courses is shown for a moment,
// then covered by a mask, and the learner types its key (or the signal's two letters). How long
// each picture shows follows a staircase, shorter after three right answers in a row and longer
// after one wrong, so that the round finds the shortest time at which the learner still knows
// four flags in five. The learner chooses what is shown (single flags, hoists or both) and how
// (clear, one of the ways flags are really seen, or mixed). At the end: the threshold of each
// kind, or that it did not settle, and every answer with the time its picture showed. Every
// answer is kept as it is given. A page of the study window, reached from the home; works by keys
// alone (Enter starts and goes on, Esc back to the setup or the home).

#include "app/studypage.h"
#include "study/flashround.h"

#include <QRandomGenerator>

#include <functional>
#include <memory>
#include <optional>

class EngineTimer;
class GlimpseView;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class ResultTable;

namespace progress {
class Store;
}
namespace study {
class Recorder;
}

class FlashPage : public StudyPage
{
    Q_OBJECT
public:
    using Clock = std::function<qint64()>;

    /** What the round's pictures look like: clear, one condition, or a condition drawn for each
     *  picture. */
    static constexpr int kMixed = -1;

    /** Keeps the answers in `store`; times the pictures on `timer` (Qt's when none); `clock`
     *  gives the time of day (UTC ms) for the answers and the round's two minutes; `seed` makes
     *  the order and the pictures repeatable. */
    explicit FlashPage(progress::Store& store, std::unique_ptr<EngineTimer> timer = {},
                       Clock clock = {}, quint32 seed = QRandomGenerator::global()->generate(),
                       QWidget* parent = nullptr);
    ~FlashPage() override;

    /** Shows the setup. */
    void showSetup();
    /** Starts a round of `shows` seen as `condition` (a sight::Condition, or kMixed), drawn from
     *  the chosen courses (or `courses`, when given). */
    void start(study::FlashShows shows, int condition,
               std::optional<QList<const courses::CourseRow*>> courses = std::nullopt);

    /** The round under way or last ended; null before the first. */
    const study::FlashDrill* drill() const { return m_drill.get(); }
    /** Whether the picture is on screen now (not yet masked). */
    bool showing() const { return m_state == State::Showing; }
    GlimpseView* view() const { return m_view; }

    QString leavingLoses() const override;
    void leave() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class State { Setup, Showing, Covered, Told, Result };

    QWidget* buildSetup();
    QWidget* buildRun();
    QWidget* buildResult();
    void present();
    void cover();
    void type(const QString& text);
    void answer();
    void next();
    void askToStop();
    void showResult();
    QString thresholdText(study::Glimpse glimpse) const;
    double frameMs() const;
    qint64 now() const;

    progress::Store& m_store;
    std::unique_ptr<EngineTimer> m_timer;
    Clock m_clock;
    QRandomGenerator m_random;
    std::unique_ptr<study::Recorder> m_recorder;
    std::unique_ptr<study::FlashDrill> m_drill;
    State m_state = State::Setup;
    int m_condition = 0;    // as chosen: a sight::Condition, or kMixed
    int m_shownAs = 0;      // the sight::Condition of the picture shown now
    QList<int> m_shownAsOf; // the condition of each answer's picture, in order
    qint64 m_shownAt = 0;   // on the timer's clock
    QString m_typed;

    QStackedWidget* m_stages = nullptr;
    // The setup.
    QComboBox* m_shows = nullptr;
    QComboBox* m_seen = nullptr;
    QPushButton* m_start = nullptr;
    // The round.
    QLabel* m_header = nullptr;
    GlimpseView* m_view = nullptr;
    QLabel* m_prompt = nullptr;
    QLabel* m_typedLabel = nullptr;
    QLabel* m_feedback = nullptr;
    // The result.
    QLabel* m_thresholds = nullptr;
    ResultTable* m_table = nullptr;
    QPushButton* m_again = nullptr;
};
