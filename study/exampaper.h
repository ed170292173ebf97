#pragma once
// The paper of a card exam: every card of the exam once, in an order drawn from the exam's
// number, each with its choices drawn from the same number, so that typing the number again
// sits the same exam (same order, same choices in the same places). Widget-free; the choices
// themselves are drawn by whoever knows which wrong answers a learner could believe.

#include "codes/deck.h"
#include "study/examnumber.h"
#include "study/task.h"

#include <QList>
#include <QStringList>

#include <functional>

class QRandomGenerator;

namespace study {

/** Draws the choices offered for a card (item ids, the card's own among them) from `random`;
 *  none to have its key typed. */
using ChoiceDrawer = std::function<QStringList(const deck::Card& card, QRandomGenerator& random)>;

/** The tasks of the card exam on `cards` numbered `number`; they depend on nothing else. */
QList<Task> cardPaper(const QList<deck::Card>& cards, ExamNumber number,
                      const ChoiceDrawer& choices);

} // namespace study
