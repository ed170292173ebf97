#include "printing/cards.h"

#include "codes/courses.h"
#include "codes/deck.h"
#include "codes/morsetext.h"
#include "codes/racesignals.h"
#include "codes/signals.h"
#include "codes/slips.h"
#include "pictures/flagart.h"
#include "printing/drawing.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPen>
#include <QPrinter>

#include <algorithm>

namespace printing {

namespace {

using namespace drawing;

// The sheet: two columns of cards edge to edge inside an equal margin, with cut marks in the
// margin along every edge between cards. All sizes in millimetres.
constexpr int kColumns = 2;
constexpr qreal kPageMargin = 10;
constexpr qreal kMarkGap = 1.5;    // between the cards and a cut mark
constexpr qreal kMarkLength = 6;   // of a cut mark
constexpr qreal kMarkWidth = 0.15; // of its line
constexpr QRgb kMarkColour = 0xFF808080;

// A card: the flag of a front fills it less this share of its height on each side; the text of
// a back keeps this margin.
constexpr qreal kFrontInset = 0.14;
constexpr qreal kBackMargin = 6;

// Texts of a back, in points.
constexpr qreal kNamePoints = 18;
constexpr qreal kCodePoints = 24;
constexpr qreal kMeaningPoints = 12;
constexpr qreal kSignalTextPoints = 13;
constexpr qreal kMorseWordsPoints = 10;
constexpr qreal kSmallestPoints = 7;
constexpr qreal kVisionLabelPoints = 9; // the label of a page simulated for a colour vision
constexpr qreal kMorseDot = 2.2;        // mm
constexpr qreal kGap = 2.5;             // mm between the parts of a back

// A hoist on a front: one flag above the other, spaced as in the two-flag window (252 twips a
// flag picture, 360 twips from one to the next), each in a box of a rectangular flag's
// proportions so that the flags take the card's width.
constexpr qreal kHoistStepRatio = 360.0 / 252.0;
constexpr qreal kHoistBoxAspect = 4.0 / 3.0;

int rowsOf(int cardsPerPage)
{
    return cardsPerPage / kColumns;
}

QRectF gridRect(QSizeF paper)
{
    return QRectF(QPointF(kPageMargin, kPageMargin),
                  QSizeF(paper.width() - 2 * kPageMargin, paper.height() - 2 * kPageMargin));
}

void paintCutMarks(QPainter& painter, QSizeF paper, int cardsPerPage)
{
    const QRectF grid = gridRect(paper);
    const int rows = rowsOf(cardsPerPage);
    QPen pen(QColor::fromRgb(kMarkColour), kMarkWidth);
    painter.setPen(pen);
    for (int c = 0; c <= kColumns; ++c) {
        const qreal x = grid.left() + grid.width() * c / kColumns;
        painter.drawLine(QLineF(x, grid.top() - kMarkGap - kMarkLength, x, grid.top() - kMarkGap));
        painter.drawLine(
            QLineF(x, grid.bottom() + kMarkGap, x, grid.bottom() + kMarkGap + kMarkLength));
    }
    for (int r = 0; r <= rows; ++r) {
        const qreal y = grid.top() + grid.height() * r / rows;
        painter.drawLine(
            QLineF(grid.left() - kMarkGap - kMarkLength, y, grid.left() - kMarkGap, y));
        painter.drawLine(
            QLineF(grid.right() + kMarkGap, y, grid.right() + kMarkGap + kMarkLength, y));
    }
}

void paintFlagFront(QPainter& painter, FlagIndex flag, const QRectF& card)
{
    const qreal inset = card.height() * kFrontInset;
    flagart::paint(painter, flag, card.adjusted(inset, inset, -inset, -inset));
}

void paintHoistFront(QPainter& painter, const QList<FlagIndex>& flags, const QRectF& card)
{
    const qreal n = qreal(flags.size());
    const qreal inset = card.height() * kFrontInset / 2;
    const qreal box = (card.height() - 2 * inset) / (1 + (n - 1) * kHoistStepRatio);
    const qreal step = box * kHoistStepRatio;
    const QSizeF size(box * kHoistBoxAspect, box);
    const QPointF topLeft(card.center().x() - size.width() / 2, card.top() + inset);
    paintHoist(painter, flags, topLeft, size, step, Qt::Vertical);
}

void paintSignalFront(QPainter& painter, const twoflag::SignalRow& row, const QRectF& card)
{
    QList<FlagIndex> flags;
    for (char c : twoflag::signalCode(row))
        flags.append(flagForCodeChar(c));
    paintHoistFront(painter, flags, card);
}

void paintFlagBack(QPainter& painter, FlagIndex flag, const QRectF& card)
{
    const FlagRow& row = FlagTable.at(std::size_t(flag));
    const QRectF area = card.adjusted(kBackMargin, kBackMargin, -kBackMargin, -kBackMargin);
    const QString meaning = slips::mended(flagMeaning(flag)).trimmed();
    const bool morse = hasMorse(row.pattern);

    // The Morse sits at the bottom: the dots and dashes, and their words beneath.
    qreal bottom = area.bottom();
    if (morse) {
        const qreal wordsHeight = drawText(
            painter,
            QRectF(area.left(), bottom - kMorseWordsPoints, area.width(), kMorseWordsPoints),
            Qt::AlignHCenter | Qt::AlignBottom, morsetext::spelled(row.pattern),
            font(textFamily(), kMorseWordsPoints));
        bottom -= wordsHeight + kGap + kMorseDot / 2;
        const qreal width = morseWidth(row.pattern, kMorseDot);
        paintMorse(painter, row.pattern, area.center().x() - width / 2, bottom, kMorseDot);
        bottom -= kMorseDot / 2 + kGap;
    }
    const qreal nameHeight =
        drawText(painter, area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                 tableText(row.displayName), font(headingFamily(), kNamePoints, true));
    if (!meaning.isEmpty()) {
        const qreal top = area.top() + nameHeight + kGap;
        drawText(painter, QRectF(area.left(), top, area.width(), bottom - top),
                 Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, meaning,
                 font(textFamily(), kMeaningPoints), kSmallestPoints);
    }
}

void paintSignalBack(QPainter& painter, const twoflag::SignalRow& row, const QRectF& card)
{
    const QRectF area = card.adjusted(kBackMargin, kBackMargin, -kBackMargin, -kBackMargin);
    const qreal codeHeight =
        drawText(painter, area, Qt::AlignHCenter | Qt::AlignTop,
                 tableText(twoflag::signalCode(row)), font(headingFamily(), kCodePoints, true));
    const qreal top = area.top() + codeHeight + kGap;
    drawText(painter, QRectF(area.left(), top, area.width(), area.bottom() - top),
             Qt::AlignCenter | Qt::TextWordWrap, twoflag::signalMeaning(row),
             font(textFamily(), kSignalTextPoints), kSmallestPoints);
}

// A race signal's back: its name, its meaning at a race, its sounds, and what its flag means in
// the Code instead where it means something else there.
void paintRaceBack(QPainter& painter, const racing::RaceSignalRow& row, const QRectF& card)
{
    const QRectF area = card.adjusted(kBackMargin, kBackMargin, -kBackMargin, -kBackMargin);
    const qreal nameHeight =
        drawText(painter, area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                 racing::name(row), font(headingFamily(), kNamePoints, true));
    QStringList lines{racing::meaning(row), racing::soundsText(row)};
    const QString code = racing::codeMeaning(row);
    if (!code.isEmpty())
        lines.append(
            QCoreApplication::translate("printing", "In the International Code: %1").arg(code));
    const qreal top = area.top() + nameHeight + kGap;
    drawText(painter, QRectF(area.left(), top, area.width(), area.bottom() - top),
             Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, lines.join(QLatin1Char('\n')),
             font(textFamily(), kMeaningPoints), kSmallestPoints);
}

void paintCard(QPainter& painter, const Card& card, const QRectF& rect, Side side)
{
    if (card.race) {
        if (side == Side::Front)
            paintHoistFront(painter, racing::flags(*card.race), rect);
        else
            paintRaceBack(painter, *card.race, rect);
        return;
    }
    if (card.flag >= 0) {
        if (side == Side::Front)
            paintFlagFront(painter, card.flag, rect);
        else
            paintFlagBack(painter, card.flag, rect);
    } else if (card.signal) {
        if (side == Side::Front)
            paintSignalFront(painter, *card.signal, rect);
        else
            paintSignalBack(painter, *card.signal, rect);
    }
}

/** The front of a card as `vision` sees it: drawn into a picture of the card at kSimulatedDots
 *  dots a millimetre, simulated, and placed on the page. */
void paintSimulatedFront(QPainter& painter, const Card& card, const QRectF& rect,
                         colourvision::Deficiency vision)
{
    constexpr qreal kSimulatedDots = 12; // about 300 dots an inch
    QImage image((rect.size() * kSimulatedDots).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.scale(kSimulatedDots, kSimulatedDots);
        paintCard(p, card, QRectF(QPointF(0, 0), rect.size()), Side::Front);
    }
    painter.drawImage(rect, colourvision::simulate(image, vision));
}

/** The label of a simulated page, in the margin above the first column, between cut marks. */
void paintVisionLabel(QPainter& painter, QSizeF paper, colourvision::Deficiency vision)
{
    const QRectF grid = gridRect(paper);
    const QRectF room(grid.left() + kMarkGap, grid.top() - kMarkGap - kMarkLength,
                      grid.width() / kColumns - 2 * kMarkGap, kMarkLength);
    drawText(painter, room, Qt::AlignLeft | Qt::AlignVCenter, visionLabel(vision),
             font(textFamily(), kVisionLabelPoints), kSmallestPoints);
}

bool validCardsPerPage(int cardsPerPage)
{
    return std::find(kCardsPerPage.begin(), kCardsPerPage.end(), cardsPerPage) !=
           kCardsPerPage.end();
}

} // namespace

std::vector<Card> cardsOf(Deck deck)
{
    return cardsOf(*courses::find(tableText(courses::kAll)), deck);
}

std::vector<Card> cardsOf(const courses::CourseRow& course, Deck part)
{
    std::vector<Card> cards;
    for (const deck::Item& item : deck::items()) {
        if (!courses::takes(course, item))
            continue;
        const bool single = deck::flags(item).size() == 1;
        if ((part == Deck::Flags && !single) || (part == Deck::Signals && single))
            continue;
        cards.push_back(Card{item.flag, item.signal, item.race});
    }
    return cards;
}

int pageCount(Deck deck, int cardsPerPage)
{
    if (!validCardsPerPage(cardsPerPage))
        return 0;
    const int cards = int(cardsOf(deck).size());
    return 2 * ((cards + cardsPerPage - 1) / cardsPerPage);
}

QPageSize::PageSizeId defaultPaper()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                      : QPageSize::A4;
}

QRectF cardRect(QSizeF paper, int cardsPerPage, int slot, Side side)
{
    const QRectF grid = gridRect(paper);
    const int rows = rowsOf(cardsPerPage);
    const QSizeF size(grid.width() / kColumns, grid.height() / rows);
    int column = slot % kColumns;
    if (side == Side::Back)
        column = kColumns - 1 - column;
    const int row = slot / kColumns;
    return QRectF(grid.topLeft() + QPointF(size.width() * column, size.height() * row), size);
}

bool paintCards(QPagedPaintDevice& device, Deck deck, int cardsPerPage,
                colourvision::Deficiency vision)
{
    return paintCards(device, cardsOf(deck), cardsPerPage, vision);
}

bool paintCards(QPagedPaintDevice& device, const std::vector<Card>& cards, int cardsPerPage,
                colourvision::Deficiency vision)
{
    if (!validCardsPerPage(cardsPerPage))
        return false;
    const QSizeF paper = paperSize(device);
    QPainter painter;
    if (!beginMillimetres(painter, device))
        return false;
    bool firstPage = true;
    for (std::size_t sheet = 0; sheet < cards.size(); sheet += std::size_t(cardsPerPage)) {
        const std::size_t end = std::min(cards.size(), sheet + std::size_t(cardsPerPage));
        for (Side side : {Side::Front, Side::Back}) {
            if (!firstPage && !device.newPage())
                return false;
            firstPage = false;
            paintCutMarks(painter, paper, cardsPerPage);
            if (vision != colourvision::Deficiency::None)
                paintVisionLabel(painter, paper, vision);
            for (std::size_t i = sheet; i < end; ++i) {
                const QRectF rect = cardRect(paper, cardsPerPage, int(i - sheet), side);
                if (vision != colourvision::Deficiency::None && side == Side::Front)
                    paintSimulatedFront(painter, cards[i], rect, vision);
                else
                    paintCard(painter, cards[i], rect, side);
            }
        }
    }
    return painter.end();
}

QString visionLabel(colourvision::Deficiency vision)
{
    switch (vision) {
    case colourvision::Deficiency::None:
        break;
    case colourvision::Deficiency::Protan:
        return QCoreApplication::translate("printing", "As seen with protanopia (simulated)");
    case colourvision::Deficiency::Deutan:
        return QCoreApplication::translate("printing", "As seen with deuteranopia (simulated)");
    case colourvision::Deficiency::Tritan:
        return QCoreApplication::translate("printing", "As seen with tritanopia (simulated)");
    }
    return {};
}

bool writeCards(const QString& path, Deck deck, QPageSize::PageSizeId paper, int cardsPerPage,
                QString* error, colourvision::Deficiency vision)
{
    return writeCards(path, cardsOf(deck), paper, cardsPerPage, error, vision);
}

bool writeCards(const QString& path, const std::vector<Card>& cards, QPageSize::PageSizeId paper,
                int cardsPerPage, QString* error, colourvision::Deficiency vision)
{
    if (cards.empty()) {
        if (error)
            *error = QCoreApplication::translate("printing", "Cannot write %1: there are no cards "
                                                             "to print")
                         .arg(path);
        return false;
    }
    if (!validCardsPerPage(cardsPerPage)) {
        if (error)
            *error = QCoreApplication::translate("printing", "Cannot write %1: %2 cards a page "
                                                             "is not offered (8 or 10 are)")
                         .arg(path)
                         .arg(cardsPerPage);
        return false;
    }
    const QString title = QCoreApplication::translate("printing", "Pennolo flashcards");
    return writePdf(
        path, paper, title,
        [&cards, cardsPerPage, vision](QPagedPaintDevice& device) {
            return paintCards(device, cards, cardsPerPage, vision);
        },
        error);
}

bool printCards(QPrinter& printer, Deck deck, int cardsPerPage, colourvision::Deficiency vision)
{
    // The cut marks and the places of the backs are measured from the paper's corner.
    printer.setFullPage(true);
    printer.setDocName(QCoreApplication::translate("printing", "Pennolo flashcards"));
    return paintCards(printer, deck, cardsPerPage, vision);
}

} // namespace printing
