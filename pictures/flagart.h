#pragma once
// Draws the forty flags and pennants of the International Code of Signals by code, from one
// description per flag (shape, colours, geometry), with a thin dark outline. The same drawing
// serves the thumbnails, the flag pictures on buttons and icons, and the generated bitmap files.
// After the forty come the flags that only racing uses (indices 40 to 43: black, orange, blue and
// a class flag), drawn the same way.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QSizeF>

class QPainter;

namespace flagart {

/** Size in pixels of the large flag pictures: twice the picture box (241 x 201), so that they
 *  stay sharp on high-density screens. */
inline constexpr QSize kPictureSize(482, 402);

enum class Shape { Rectangle, Swallowtail, TaperedPennant, TriangularPennant };

/** The outline shape of flag `index` (0 to 43). */
Shape shapeOf(int index);

/** The flag's length along the fly divided by its height at the hoist. */
qreal aspect(int index);

/** The largest rectangle of the flag's proportions centred in `box`. */
QRectF fitted(int index, const QRectF& box);

/** Draws flag `index` at its own proportions, centred in `box`, with a thin dark outline. */
void paint(QPainter& painter, int index, const QRectF& box);

/** The flag centred on a plain background, as an image of the given size in pixels. */
QImage render(int index, QSize size, const QColor& background);

/** The large picture of a flag, as the bitmap files hold it: the flag at its own proportions,
 *  centred on a pale sky, kPictureSize pixels. */
QImage picture(int index);

/** Draws the large picture of a flag into `box`, scaled from kPictureSize. */
void paintPicture(QPainter& painter, int index, const QRectF& box);

/** How alike two flags look, from 0 (nothing shared) to 1 (same shape, layout and colours):
 *  for choosing plausible wrong answers in a quiz. */
qreal likeness(int a, int b);

/** Whether two flags share shape and layout, whatever their colours. */
bool sameLayout(int a, int b);

/** Whether two flags share layout and colours and differ only by their shape (a numeral
 *  pennant and the flag of its colours). */
bool differsOnlyByShape(int a, int b);

/** An icon of the flag, crisp at the usual icon sizes. */
QIcon icon(int index);

/** The flag `height` device-independent pixels high at the hoist and as long as its own
 *  proportions make it, at the left of a transparent pixmap as long as the longest flag, for a
 *  screen of `ratio` pixels a point: the flags of a hoist drawn one above the other line up
 *  along the halyard, pennants as high as flags. */
QPixmap onHalyard(int index, int height, qreal ratio);

} // namespace flagart
