#pragma once
// What the practice window shows between questions: a new flag or signal introduced before it is
// first asked, and after an answer its outcome, the answer given standing beside the right one
// when they differ, each with its picture, name, meaning and Morse. Right and wrong are marked by
// a symbol and a colour taken from the palette. The practice window owns what happens next.

#include "codes/deck.h"

#include <QWidget>

class QLabel;
class QPushButton;
class ItemCard;

class FeedbackView : public QWidget
{
    Q_OBJECT
public:
    explicit FeedbackView(QWidget* parent = nullptr);

    /** Introduces an item the learner has never been asked about. */
    void showIntroduction(const deck::Item& item);
    /** Shows the outcome of an answer: the right item, and beside it `given` when it is wrong. */
    /** Shows the answer `given` against the `right` one; a right answer slower than its limit
     *  says so, with the time it took (`slowMs`, 0 when it was in time). */
    void showOutcome(const deck::Item& right, const deck::Item& given, qint64 slowMs = 0);

    /** Says that the answer could not be saved, with `problem`; an empty one hides it. */
    void setSaveProblem(const QString& problem);

    /** Whether the view shows an introduction (rather than an outcome). */
    bool introducing() const { return m_introducing; }
    QPushButton* nextButton() const { return m_next; }

signals:
    /** The learner is ready for the next question. */
    void nextRequested();

private:
    QLabel* m_verdict = nullptr;
    ItemCard* m_given = nullptr;
    ItemCard* m_right = nullptr;
    QLabel* m_undoHint = nullptr;
    QLabel* m_saveProblem = nullptr; // the answer could not be saved
    QPushButton* m_next = nullptr;
    bool m_introducing = false;
};
