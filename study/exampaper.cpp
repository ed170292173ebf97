#include "study/exampaper.h"

#include <QRandomGenerator>

namespace study {

QList<Task> cardPaper(const QList<deck::Card>& cards, ExamNumber number,
                      const ChoiceDrawer& choices)
{
    QRandomGenerator random(number.value());
    // Fisher-Yates by the generator's own numbers, so that the order does not depend on the
    // standard library.
    QList<deck::Card> order = cards;
    for (qsizetype i = order.size() - 1; i > 0; --i)
        order.swapItemsAt(i, random.bounded(int(i) + 1));
    QList<Task> paper;
    for (const deck::Card& card : order)
        paper.append(cardTask(card, choices(card, random)));
    return paper;
}

} // namespace study
