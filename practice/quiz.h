#pragma once
// Questions for the practice window: the choices offered for a card, with wrong answers that a
// learner could believe (flags that look alike, signals that share a letter, Morse one element
// apart), no two alike and the right one at a random place. Widget-free, so tests can ask
// thousands of questions.

#include "codes/deck.h"
#include "study/speed.h"
#include "study/task.h"

#include <QList>

#include <optional>

class QRandomGenerator;

namespace quiz {

inline constexpr int kChoiceCount = 4;

enum class AnswerMode {
    Choices, // four choices, picked by click or by the keys 1 to 4
    Typed,   // no choices: the flag's key is typed
};

struct Question
{
    deck::Card card;
    AnswerMode mode = AnswerMode::Choices;
    QList<deck::Item> choices; // kChoiceCount of them in Choices mode, else empty
    int correctIndex = -1;     // where the right answer is among the choices
};

/** Whether a card is asked by typing: once it has been learnt, a flag asked for from its Morse or
 *  its meaning is recalled, not recognised among choices. */
bool typedAnswer(deck::Direction direction, bool learnt);

/** The question for a card; `partners` (the flags the learner mixes up with the card's item)
 *  are among its choices when it offers choices. */
Question makeQuestion(const deck::Card& card, bool learnt, QRandomGenerator& random,
                      const QList<deck::Item>& partners = {});

/** The text a choice shows, or empty when it shows pictures (the answer is a flag or hoist). */
QString choiceText(deck::Direction direction, const deck::Item& item);

/** What a question in `direction` about `item` puts before the learner, in words: the name,
 *  meaning or Morse shown; empty when it shows a picture. */
QString promptText(deck::Direction direction, const deck::Item& item);

/** An answer in the terms its question asks for: a name, a meaning, or the name of the flag or
 *  hoist picked. */
QString answerText(deck::Direction direction, const deck::Item& item);

/** Whether the question sends the item's Morse by the lamp (and sound) as it is asked. */
bool sendsMorse(deck::Direction direction);

/** Whether the question asks for a picture (a flag or hoist) rather than a text. */
bool answerIsPicture(deck::Direction direction);

/** The task that asks the question in a study round: its choices as item ids, none when typed. */
study::Task task(const Question& question);
/** The question a card task asks, its choices in the task's order; none for other tasks. */
std::optional<Question> question(const study::Task& task);

/** Whether `given` is the right answer to the question. */
bool isRight(const Question& question, const deck::Item& given);

/** The limits that grade the answers of a round: the settings' and the learner's own pace,
 *  or none when the settings turn grading by time off or a screen reader is in use (reading
 *  the choices aloud takes its own time). */
study::SpeedLimits gradingLimits(progress::Store& store);

/** How many elements must be added, taken away or changed to turn one pattern into another. */
int patternDistance(const QString& a, const QString& b);

} // namespace quiz
