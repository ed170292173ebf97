#include "practice/cardresult.h"

#include "codes/flagtable.h"
#include "practice/flagpicture.h"
#include "practice/quiz.h"
#include "study/round.h"

#include <QCoreApplication>

namespace {

constexpr QSize kIcon(36, 24); // one flag's picture in a row; a hoist's flags one above the other

QIcon icon(const deck::Item& item, qreal ratio)
{
    const QList<FlagIndex> flags = deck::flags(item);
    return QIcon(FlagPicture::pixmap(
        flags, QSize(kIcon.width(), int(kIcon.height() * flags.size())), ratio));
}

ResultRow row(const deck::Card& card, const std::optional<deck::Item>& given, bool right,
              qreal ratio)
{
    const deck::Direction d = card.direction;
    const deck::Item& item = card.item;
    ResultRow r;
    // The question in its own terms, a picture asked about named in words as well.
    QString asked = quiz::promptText(d, item);
    if (asked.isEmpty()) {
        r.askedIcon = icon(item, ratio);
        asked =
            item.isFlag()
                ? flagDescription(item.flag)
                : QCoreApplication::translate("CardResult", "The hoist %1").arg(deck::name(item));
    }
    r.asked =
        QCoreApplication::translate("CardResult", "%1: %2").arg(deck::directionTitle(d), asked);
    r.expected = quiz::answerText(d, item);
    if (given)
        r.given = quiz::answerText(d, *given);
    if (quiz::answerIsPicture(d)) {
        if (given)
            r.givenIcon = icon(*given, ratio);
        r.expectedIcon = icon(item, ratio);
    }
    r.right = right;
    return r;
}

} // namespace

ResultRow cardResultRow(const study::Answer& answer, qreal devicePixelRatio)
{
    ResultRow r = row(*answer.task.card(), deck::item(answer.mark.given), answer.mark.right,
                      devicePixelRatio);
    // A key typed that names no item is shown as it was typed.
    if (r.given.isEmpty() && !answer.mark.given.isEmpty())
        r.given = answer.mark.given;
    return r;
}

ResultRow unansweredCardRow(const study::Task& task, qreal devicePixelRatio)
{
    return row(*task.card(), std::nullopt, false, devicePixelRatio);
}
