#pragma once
// The progress window: the mastery map of the forty flags and the 64 two-flag signals, the
// cards due and learnt, the right answers per direction, the answers per day, the flags most
// often mixed up, the last signal-lamp drills, the flash rounds' thresholds by day, and the
// learner's data (export and reset).
// Everything is read from the one progress store. The launcher opens it from the main window's
// menu, from the end of a practice session and for --progress, and connects its requests to the
// main and practice windows.

#include "codes/deck.h"
#include "pictures/colourvision.h"
#include "progressview/mastery.h"
#include "study/contrastpairs.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QWidget>

#include <functional>

class ConfusionList;
class PairList;
class DayChart;
class MasteryCell;
class MasteryMap;
class SendingHistory;
class ThresholdChart;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace progress {
class Store;
}

class ProgressWindow : public QWidget
{
    Q_OBJECT
public:
    using Clock = std::function<qint64()>;

    /** Shows the progress kept in `store`; `clock` gives UTC ms. */
    explicit ProgressWindow(progress::Store& store, Clock clock = {}, QWidget* parent = nullptr);

    /** Reads the store again and shows what it holds now. */
    void refresh();
    /** Shows the flags as `vision` sees them, saying so above them; true colours with None. */
    void setVision(colourvision::Deficiency vision);
    /** What the window shows (tests). */
    const mastery::Overview& overview() const { return m_overview; }
    MasteryMap* flagMap() const { return m_flags; }
    MasteryMap* signalMap() const { return m_signals; }
    /** The race signals' map, one group a row; shown only while they concern the learner. */
    MasteryMap* raceMap() const { return m_race; }

    /** Asks for a folder and writes the progress there as CSV files, asking before it
     *  replaces an earlier export; returns at once, the dialogs being window-modal. */
    void exportProgress();
    /** Asks first, then moves the progress file aside and starts afresh; returns at once. */
    void resetProgress();

signals:
    /** The learner chose a flag to see it presented in the main window. */
    void flagChosen(FlagIndex flag);
    /** The learner asked to practise these cards. */
    void practiseRequested(const QList<deck::Card>& cards);
    /** The learner asked for a contrast round on these pairs. */
    void contrastRequested(const QList<study::ContrastPair>& pairs);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refreshHoists();
    QWidget* buildMaps();
    QWidget* buildFigures();
    void showDetails(MasteryCell* cell);
    void exportTo(const QString& dir);
    void writeExport(const QString& dir);
    void resetNow();
    QMessageBox* message(QMessageBox::Icon icon, const QString& name, const QString& title,
                         const QString& text);
    qint64 now() const;

    progress::Store& m_store;
    Clock m_clock;
    mastery::Overview m_overview;
    QElapsedTimer m_sinceRead;

    QLabel* m_problem = nullptr;
    MasteryMap* m_flags = nullptr;
    MasteryMap* m_signals = nullptr;
    MasteryMap* m_race = nullptr;
    QGroupBox* m_raceGroup = nullptr; // the race signals' map, a tab while they concern the learner
    QGroupBox* m_signalGroup = nullptr; // the two-flag signals' map
    QTabWidget* m_mapTabs = nullptr;    // the two-flag signals, and the race signals when shown
    QLabel* m_details = nullptr;
    QLabel* m_dueNow = nullptr;
    QLabel* m_dueTomorrow = nullptr;
    QLabel* m_dueWeek = nullptr;
    QLabel* m_learnt = nullptr;
    QLabel* m_ready = nullptr;
    QLabel* m_byDirection = nullptr;
    DayChart* m_chart = nullptr;
    ConfusionList* m_confusions = nullptr;
    PairList* m_pairs = nullptr;
    QPushButton* m_contrastTop = nullptr; // a contrast round on the top live pairs
    QLabel* m_visionLabel = nullptr;      // says the flags are shown as another vision sees them
    colourvision::Deficiency m_vision = colourvision::Deficiency::None;
    QPushButton* m_practise = nullptr;
    QListWidget* m_drills = nullptr;
    SendingHistory* m_sending = nullptr;
    QLabel* m_hoistRules = nullptr; // the share right per rule of the hoist drills
    QListWidget* m_hoistAnswers = nullptr;
    QListWidget* m_startSequences = nullptr; // the last start drills, each with its score
    ThresholdChart* m_thresholds = nullptr;  // the flash rounds' thresholds by day
};
