#include "printing/hoistpage.h"

#include "pictures/flagart.h"
#include "printing/cards.h"
#include "printing/drawing.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace printing {

namespace {

using namespace drawing;

// The page, in millimetres: the flags in one column down the middle, each in a box of flag
// proportions, and the texts in a block at the bottom.
constexpr qreal kMargin = 15;
constexpr qreal kLargestFlag = 40; // height of a flag's box on a short hoist
constexpr qreal kFlagAspect = 4.0 / 3.0;
constexpr qreal kStepRatio = 1.15; // from the top of one flag to the next, to a box's height
constexpr qreal kTextGap = 8;
constexpr qreal kGroupHeight = 18;
constexpr qreal kLabelHeight = 7;
constexpr qreal kGroupPoints = 28;
constexpr qreal kLabelPoints = 11;
constexpr qreal kSmallestPoints = 6;

} // namespace

bool paintHoistPage(QPagedPaintDevice& device, const hoists::Hoist& hoist)
{
    if (!hoist.ok())
        return false;
    QStringList labels;
    for (const hoists::Step& step : hoist.steps)
        if (hoists::substituteNumber(step.flag) != 0)
            labels << hoists::substituteLabel(step);

    const QSizeF paper = paperSize(device);
    QPainter painter;
    if (!beginMillimetres(painter, device))
        return false;
    const QRectF page(QPointF(kMargin, kMargin),
                      QSizeF(paper.width() - 2 * kMargin, paper.height() - 2 * kMargin));
    const qreal textHeight = kGroupHeight + kLabelHeight * qreal(labels.size());
    const qreal flagsHeight = page.height() - textHeight - kTextGap;
    const int count = int(hoist.steps.size());
    // The flags fill the height left by the texts, with room between them, never wider than the
    // page.
    const qreal box = std::min(
        {kLargestFlag, flagsHeight / (kStepRatio * (count - 1) + 1), page.width() / kFlagAspect});
    const qreal step = box * kStepRatio;
    const QSizeF boxSize(box * kFlagAspect, box);
    const qreal left = page.center().x() - boxSize.width() / 2;
    for (int i = 0; i < count; ++i)
        flagart::paint(painter, hoist.steps.at(i).flag,
                       QRectF(QPointF(left, page.top() + step * i), boxSize));

    qreal top = page.top() + step * (count - 1) + box + kTextGap;
    drawText(painter, QRectF(page.left(), top, page.width(), kGroupHeight),
             Qt::AlignHCenter | Qt::AlignTop, hoist.group(),
             font(headingFamily(), kGroupPoints, true), kSmallestPoints);
    top += kGroupHeight;
    for (const QString& label : std::as_const(labels)) {
        drawText(painter, QRectF(page.left(), top, page.width(), kLabelHeight),
                 Qt::AlignHCenter | Qt::AlignTop, label, font(textFamily(), kLabelPoints),
                 kSmallestPoints);
        top += kLabelHeight;
    }
    return painter.end();
}

bool writeHoistPage(const QString& path, const QString& group, QString* error)
{
    const hoists::Hoist hoist = hoists::make(group);
    if (!hoist.ok()) {
        if (error)
            *error = hoists::describe(*hoist.problem);
        return false;
    }
    return writePdf(
        path, defaultPaper(),
        QCoreApplication::translate("printing", "Hoist of %1").arg(hoist.group()),
        [&hoist](QPagedPaintDevice& device) { return paintHoistPage(device, hoist); }, error);
}

} // namespace printing
