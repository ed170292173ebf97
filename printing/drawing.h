#pragma once
// What the flashcards and the reference sheet draw alike: texts in the windows' fonts, Morse as
// dots and dashes and as words, hoists of flags, and the writing of a PDF. Pages are laid out in
// millimetres from the paper's top-left corner; the cards and the sheet call these helpers.

#include "codes/flagtable.h"

#include <QFont>
#include <QList>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <functional>
#include <string_view>

class QPagedPaintDevice;
class QPainter;

namespace printing::drawing {

/** The family of body text: the windows' Arial, as Liberation Sans. */
QString textFamily();

/** The family of headings: the bundled Quicksand, loaded on first use. */
QString headingFamily();

/** A font of the given size in points on paper. */
QFont font(const QString& family, qreal points, bool bold = false);

/** Starts painting a page device in millimetres from the paper's top-left corner. */
bool beginMillimetres(QPainter& painter, QPagedPaintDevice& device);

/** The paper of the device in millimetres, as it is printed (orientation applied). */
QSizeF paperSize(const QPagedPaintDevice& device);

/** Draws text in `rect` (mm) with Qt::AlignmentFlag and Qt::TextFlag `flags`, a point smaller
 *  at a time down to `minPoints` until it fits; returns the height it took. */
qreal drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text, QFont font,
               qreal minPoints = 0);

/** Whether a pattern has Morse to show (the substitutes and the code pennant have none). */
bool hasMorse(std::string_view pattern);

/** Draws a pattern as dots and dashes `dot` mm high, starting at `left` on the line `middle`;
 *  returns the width drawn. */
qreal paintMorse(QPainter& painter, std::string_view pattern, qreal left, qreal middle, qreal dot);

/** Width of a pattern drawn by paintMorse. */
qreal morseWidth(std::string_view pattern, qreal dot);

/** Draws the hoist of a code, each flag fitted in a box of `box` mm, `step` mm from box to box,
 *  downwards (first character on top) or rightwards, starting at `topLeft`. */
void paintHoist(QPainter& painter, const QList<FlagIndex>& flags, QPointF topLeft, QSizeF box,
                qreal step, Qt::Orientation direction);
void paintHoist(QPainter& painter, std::string_view code, QPointF topLeft, QSizeF box, qreal step,
                Qt::Orientation direction);

/** Writes a PDF of the given paper through a temporary file beside `path`, renamed when
 *  complete; `paint` draws the pages. On failure sets `error` to a message naming the file. */
bool writePdf(const QString& path, QPageSize::PageSizeId paper, const QString& title,
              const std::function<bool(QPagedPaintDevice&)>& paint, QString* error);

} // namespace printing::drawing
