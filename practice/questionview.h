#pragma once
// One question on screen, as the practice and exam windows ask it: what is asked, what is shown
// (the flags, a text, or the signal lamp with a button to hear the Morse again) and the four
// choices, or a hint to type the flag's key. The windows own what happens on an answer.

#include "pictures/sight.h"
#include "practice/quiz.h"

#include <QList>
#include <QWidget>

class FlagPicture;
class SignalLamp;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

class QuestionView : public QWidget
{
    Q_OBJECT
public:
    explicit QuestionView(QWidget* parent = nullptr);

    /** Shows a question: what it asks, its prompt, and its choices or the typing hint. */
    void showQuestion(const quiz::Question& question);
    /** Marks the right choice and, when it differs, the one given; the others step back. */
    void markAnswer(const quiz::Question& question, const deck::Item& given);
    /** How the flags asked about are drawn from the next question on: as they are seen in
     *  `condition`, or clear. */
    void setSight(sight::Condition condition, quint32 seed);

    /** The words that ask a question in `direction`. */
    static QString askText(deck::Direction direction);

    void setLampLit(bool lit);
    QWidget* lamp() const;
    const QList<QPushButton*>& choices() const { return m_choices; }

signals:
    /** A choice (from 0) was clicked. */
    void choiceClicked(int index);
    /** The learner asked to hear the Morse again. */
    void replayRequested();

private:
    QVBoxLayout* m_layout = nullptr;
    QLabel* m_ask = nullptr;
    QStackedWidget* m_prompt = nullptr;
    FlagPicture* m_promptPicture = nullptr;
    QLabel* m_promptText = nullptr;
    SignalLamp* m_lamp = nullptr;
    QStackedWidget* m_answers = nullptr;
    QList<QPushButton*> m_choices;
    QLabel* m_typedHint = nullptr;
};
