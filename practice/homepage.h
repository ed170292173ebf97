#pragma once
// The practice window's start page, the learner's home: the chosen courses with their readiness
// (ticked here or in Preferences), what is due, the new cards left today, the next due time, the
// days practised in a row, the next new items with their pictures, the answers of the last
// fourteen days, a button to practise ahead of time when nothing is due, and a button for every
// learning feature. The practice page owns it; the wiring opens what its feature buttons ask for
// (the study window's other pages among them).

#include <QWidget>

#include <functional>

class DayChart;
class FlagPicture;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;

namespace progress {
class Store;
}

class HomePage : public QWidget
{
    Q_OBJECT
public:
    /** The features the home has a button for, besides Practice. */
    enum class Feature {
        Exam,
        SignalLamp,
        HoistDrill,
        Progress,
        PrintCards,
        FlagBoard,
        TwoFlag,
        MorseSettings,
        Preferences,
        Guide,
    };
    Q_ENUM(Feature)

    using Clock = std::function<qint64()>;

    /** A home over `store`; `clock` gives UTC ms. */
    HomePage(progress::Store& store, Clock clock, QWidget* parent = nullptr);

    /** Reads the figures and the chosen courses again. */
    void refresh();
    /** Turns the Practice button on or off: on only when a session would have cards. */
    void setPracticeEnabled(bool enabled);
    /** Puts the focus on Practice, on "Practise more" when nothing is due, or on the first course
     *  when there is nothing to practise. */
    void focusFirst();
    /** Adds a feature button after the others, ahead of Close (windows that come later). */
    void addFeatureButton(QPushButton* button);

signals:
    void practiseRequested();
    /** Nothing is due and the learner asked for cards ahead of time. */
    void practiseAheadRequested();
    void featureRequested(HomePage::Feature feature);
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildCourses();
    QWidget* buildToday();
    QWidget* buildNextItems();
    QWidget* buildDays();
    QLayout* buildButtons();
    void placeButtons();
    int buttonColumnsFor(int width) const;
    void courseToggled();
    void orderFocus();

    struct CourseRow
    {
        QCheckBox* box = nullptr;
        QProgressBar* bar = nullptr;
        QLabel* fluent = nullptr; // the items known at a glance
        QLabel* verdict = nullptr;
    };

    progress::Store& m_store;
    Clock m_clock;
    QLabel* m_problem = nullptr;
    QList<CourseRow> m_courses; // in the course table's order
    QLabel* m_examDate = nullptr;
    QLabel* m_due = nullptr;
    QLabel* m_newLeft = nullptr;
    QLabel* m_nextDue = nullptr;
    QLabel* m_streak = nullptr;
    QLabel* m_summary = nullptr;
    QList<FlagPicture*> m_nextPictures;
    QList<QLabel*> m_nextNames;
    QLabel* m_nothingNew = nullptr;
    DayChart* m_days = nullptr;
    QPushButton* m_practice = nullptr;
    QPushButton* m_practiseMore = nullptr; // shown when nothing is due
    QGridLayout* m_buttons = nullptr;
    QList<QPushButton*> m_featureButtons; // in reading order, Close last
    int m_buttonColumns = 4;              // the feature buttons' columns, as the width holds
};
