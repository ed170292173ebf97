#pragma once
// Printable flashcards: a flag or a two-flag signal on the front, its name, meaning and Morse or
// its code and text on the back; a race committee's signal with its name, meaning and sounds.
// Fronts are on odd pages and backs on even pages, each back at the place left to right of its
// front, so that printing on both sides along the long edge puts every back behind its front. The
// printing dialog and the command line call these functions.

#include "codes/catalogue.h"
#include "codes/flagtable.h"
#include "pictures/colourvision.h"

namespace courses {
struct CourseRow;
}
namespace racing {
struct RaceSignalRow;
}

#include <QPageSize>
#include <QRectF>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPrinter;

namespace printing {

/** Which cards to print. */
enum class Deck { Flags, Signals, All };

/** The side of a sheet of cards. */
enum class Side { Front, Back };

/** One card: a flag, a two-flag signal or a race committee's signal. */
struct Card
{
    FlagIndex flag = -1;                         // the flag of a flag card, else -1
    const twoflag::SignalRow* signal = nullptr;  // the signal of a signal card, else nullptr
    const racing::RaceSignalRow* race = nullptr; // the race signal of a racing card, else nullptr
};

/** The numbers of cards a page that the layout offers. */
inline constexpr std::array<int, 2> kCardsPerPage{8, 10};

/** The cards of a deck: the forty flags in table order, then the distinct signals. */
std::vector<Card> cardsOf(Deck deck);

/** The cards of the items a course teaches, in the deck's order; `part` keeps those shown by one
 *  flag (Flags) or by several (Signals), or all. */
std::vector<Card> cardsOf(const courses::CourseRow& course, Deck part);

/** The pages a deck takes: a front and a back page for every sheet. */
int pageCount(Deck deck, int cardsPerPage);

/** The paper of the user's locale: US Letter where US measures are used, A4 elsewhere. */
QPageSize::PageSizeId defaultPaper();

/** Where card `slot` (from 0, left to right and top to bottom on the front) lies on a side of a
 *  sheet of `paper` (in millimetres, from the top-left corner). */
QRectF cardRect(QSizeF paper, int cardsPerPage, int slot, Side side);

/** Paints the deck's pages on a page device whose painting starts at the paper's corner; with a
 *  `vision`, the fronts as that colour vision sees them and every page labelled so. */
bool paintCards(QPagedPaintDevice& device, Deck deck, int cardsPerPage,
                colourvision::Deficiency vision = colourvision::Deficiency::None);

/** Paints these cards' pages on a page device whose painting starts at the paper's corner; with
 *  a `vision`, as paintCards() of a deck does. */
bool paintCards(QPagedPaintDevice& device, const std::vector<Card>& cards, int cardsPerPage,
                colourvision::Deficiency vision = colourvision::Deficiency::None);

/** Writes the deck as a PDF; on failure sets `error` to a message naming the file. */
bool writeCards(const QString& path, Deck deck, QPageSize::PageSizeId paper, int cardsPerPage,
                QString* error, colourvision::Deficiency vision = colourvision::Deficiency::None);
/** Writes these cards as a PDF; on failure (no cards among them too) sets `error` to a message
 *  naming the file. */
bool writeCards(const QString& path, const std::vector<Card>& cards, QPageSize::PageSizeId paper,
                int cardsPerPage, QString* error,
                colourvision::Deficiency vision = colourvision::Deficiency::None);

/** The label of a page simulated for `vision` ("As seen with protanopia (simulated)"). */
QString visionLabel(colourvision::Deficiency vision);

/** Prints the deck on a printer set up by the print dialog. */
bool printCards(QPrinter& printer, Deck deck, int cardsPerPage,
                colourvision::Deficiency vision = colourvision::Deficiency::None);

} // namespace printing
