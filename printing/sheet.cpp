/*
 * Paints the one-page reference sheet in millimetres onto a paged device and writes it as a PDF.
 * paintSheet opens the painter in millimetres and lays out three bands: a title strip, a grid of
 * flag cells filled column by column, and an emergency block at the foot of the page. Each flag
 * cell is drawn by paintFlagCell and each emergency signal by paintEmergency. writeSheet hands
 * paintSheet to writePdf as the callback that paints the page, together with the paper and a
 * document title.
 */
#include "printing/sheet.h"

#include "codes/morsetext.h"

#include "codes/catalogue.h"
#include "codes/flagtable.h"
#include "codes/signals.h"
#include "pictures/flagart.h"
#include "printing/cards.h"
#include "printing/drawing.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace printing {

namespace {

using namespace drawing;

// The page, in millimetres: the title, the flags in columns of ten as in the main window, and
// the emergency signals in two columns at the bottom.
constexpr qreal kMargin = 12;
constexpr qreal kTitleHeight = 13;
// The grid has 4 × 10 = 40 cells: flag i goes to column i / 10 and row i % 10.
constexpr int kFlagColumns = 4;
constexpr int kFlagRows = 10;
// The emergency block's height is taken off the page below the title, and the flags share what
// remains.
constexpr qreal kEmergencyHeight = 50;
constexpr qreal kEmergencyHeadingHeight = 9;
constexpr int kEmergencyColumns = 2;

// A flag's cell: its picture in a box of flag proportions (4:3), the texts to its right.
constexpr qreal kFlagBoxShare = 0.78; // of the row's height
constexpr qreal kFlagBoxLargest = 14;
constexpr qreal kFlagAspect = 4.0 / 3.0;
constexpr qreal kCellGap = 2;
constexpr qreal kMorseDot = 1.1;

// An emergency signal: its hoist side by side, spaced as the two-flag window spaces it.
constexpr qreal kHoistBox = 12;
// The distance from one hoisted flag to the next is 12 × 360 / 252 ≈ 17.14 mm, which leaves a gap
// of about 5.14 mm between two 12 mm boxes.
constexpr qreal kHoistStepRatio = 360.0 / 252.0;

constexpr qreal kTitlePoints = 18;
constexpr qreal kHeadingPoints = 12;
constexpr qreal kNamePoints = 8.5;
constexpr qreal kMorseWordsPoints = 7;
constexpr qreal kCodePoints = 11;
constexpr qreal kSignalPoints = 9;
// This is passed as drawText's last argument for the title, the names, the Morse words and the
// meanings; the code and the heading are drawn without it.
constexpr qreal kSmallestPoints = 6;

void paintFlagCell(QPainter& painter, FlagIndex flag, const QRectF& cell)
{
    const FlagRow& row = FlagTable.at(std::size_t(flag));
    // The box is 78 % of the row, capped at 14 mm. On a 21 mm row, 16.38 mm is capped to 14 mm,
    // which gives an 18.67 mm wide box centred vertically in the cell.
    const qreal boxHeight = std::min(cell.height() * kFlagBoxShare, kFlagBoxLargest);
    const QRectF box(cell.left(), cell.center().y() - boxHeight / 2, boxHeight * kFlagAspect,
                     boxHeight);
    flagart::paint(painter, flag, box);

    const qreal textLeft = box.right() + kCellGap;
    const QRectF text(textLeft, box.top(), cell.right() - kCellGap - textLeft, cell.height());
    qreal top = text.top();
    // drawText's result is added to top, so the Morse starts below however many lines the wrapped
    // name took; the name's box is only as tall as the flag box.
    top += drawText(painter, QRectF(text.left(), top, text.width(), box.height()),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, tableText(row.displayName),
                    font(textFamily(), kNamePoints, true), kSmallestPoints);
    if (!hasMorse(row.pattern))
        return;
    // A dot's space above the Morse line, which is drawn through its middle (top + half a dot),
    // then half a dot below it before the spelled-out words.
    top += kMorseDot;
    paintMorse(painter, row.pattern, text.left(), top + kMorseDot / 2, kMorseDot);
    top += kMorseDot * 1.5;
    // The words' box may run two dots past the bottom of the flag box.
    drawText(painter, QRectF(text.left(), top, text.width(), box.bottom() - top + kMorseDot * 2),
             Qt::AlignLeft | Qt::AlignTop, morsetext::spelled(row.pattern),
             font(textFamily(), kMorseWordsPoints), kSmallestPoints);
}

void paintEmergency(QPainter& painter, const twoflag::SignalRow& row, const QRectF& cell)
{
    const std::string_view code = twoflag::signalCode(row);
    const qreal step = kHoistBox * kHoistStepRatio;
    paintHoist(painter, code, cell.topLeft(), QSizeF(kHoistBox, kHoistBox), step, Qt::Horizontal);
    // The text starts after the last hoisted flag. For a two-flag code this is 17.14 + 12 + 2 =
    // 31.14 mm from the cell's left edge.
    const qreal textLeft = cell.left() + step * qreal(code.size() - 1) + kHoistBox + kCellGap;
    const QRectF text(textLeft, cell.top(), cell.right() - kCellGap - textLeft, cell.height());
    // The bold code's height pushes the wrapped meaning down below it.
    const qreal codeHeight = drawText(painter, text, Qt::AlignLeft | Qt::AlignTop, tableText(code),
                                      font(textFamily(), kCodePoints, true));
    drawText(painter, text.adjusted(0, codeHeight, 0, 0),
             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, twoflag::signalMeaning(row),
             font(textFamily(), kSignalPoints), kSmallestPoints);
}

} // namespace

bool paintSheet(QPagedPaintDevice& device)
{
    // The paper size is read before the painter begins on the device.
    const QSizeF paper = paperSize(device);
    QPainter painter;
    // If the painter cannot begin on the device, nothing is drawn and the sheet reports failure.
    if (!beginMillimetres(painter, device))
        return false;
    const QRectF page(QPointF(kMargin, kMargin),
                      QSizeF(paper.width() - 2 * kMargin, paper.height() - 2 * kMargin));
    drawText(painter, QRectF(page.left(), page.top(), page.width(), kTitleHeight),
             Qt::AlignLeft | Qt::AlignTop,
             QCoreApplication::translate("printing",
                                         "Signal flags of the International Code of Signals"),
             font(headingFamily(), kTitlePoints, true), kSmallestPoints);

    // Ten flags a column in table order: the numerals, A-J, K-T, and U-Z with the substitutes
    // and the code pennant, as the main window shows them.
    const QRectF flags(page.left(), page.top() + kTitleHeight, page.width(),
                       page.height() - kTitleHeight - kEmergencyHeight);
    // On A4 (297 mm tall) the page is 273 mm, the flag area is 273 − 13 − 50 = 210 mm, and each
    // row is 21 mm.
    const QSizeF cell(flags.width() / kFlagColumns, flags.height() / kFlagRows);
    for (FlagIndex i = 0; i < kFlagCount; ++i) {
        const int column = i / kFlagRows;
        const int row = i % kFlagRows;
        paintFlagCell(
            painter, i,
            QRectF(flags.topLeft() + QPointF(cell.width() * column, cell.height() * row), cell));
    }

    const QRectF emergency(page.left(), flags.bottom(), page.width(), kEmergencyHeight);
    drawText(painter,
             QRectF(emergency.left(), emergency.top() + kCellGap, emergency.width(),
                    kEmergencyHeadingHeight),
             Qt::AlignLeft | Qt::AlignTop,
             QCoreApplication::translate("printing", "Emergency signals"),
             font(headingFamily(), kHeadingPoints, true));
    // These are pointers into the catalogue, kept in catalogue order, to the signals of the EC
    // panel that have a hoist.
    std::vector<const twoflag::SignalRow*> rows;
    for (const twoflag::SignalRow& row : twoflag::kCatalogue)
        if (row.panel == twoflag::Panel::EC && row.hoist != twoflag::Hoist::None)
            rows.push_back(&row);
    // This is a ceiling division: 7 signals in 2 columns give (7 + 1) / 2 = 4 rows.
    const int emergencyRows = int(rows.size() + kEmergencyColumns - 1) / kEmergencyColumns;
    // The signals start just under the heading. The heading and its gap take 11 mm of the 50,
    // leaving 39 mm, or 9.75 mm a row for 4 rows.
    const qreal top = emergency.top() + kEmergencyHeadingHeight + kCellGap;
    const QSizeF signalCell(emergency.width() / kEmergencyColumns,
                            (emergency.bottom() - top) / std::max(1, emergencyRows));
    // Unlike the flags, the signals fill across the row first: signal i goes to column i % 2 and
    // row i / 2.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int column = int(i) % kEmergencyColumns;
        const int row = int(i) / kEmergencyColumns;
        paintEmergency(painter, *rows[i],
                       QRectF(QPointF(emergency.left() + signalCell.width() * column,
                                      top + signalCell.height() * row),
                              signalCell));
    }
    // painter.end()'s result is the sheet's result.
    return painter.end();
}

bool writeSheet(const QString& path, QString* error)
{
    // The paper is printing::defaultPaper().
    return writeSheet(path, defaultPaper(), error);
}

bool writeSheet(const QString& path, QPageSize::PageSizeId paper, QString* error)
{
    // The translated title goes to writePdf with the paper, and the lambda paints the page on
    // whatever device writePdf passes to it.
    return writePdf(
        path, paper, QCoreApplication::translate("printing", "Pennolo reference sheet"),
        [](QPagedPaintDevice& device) { return paintSheet(device); }, error);
}

} // namespace printing
