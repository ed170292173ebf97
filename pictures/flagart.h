#pragma once
// Draws the forty flags and pennants of the International Code of Signals by code, from one
// description per flag (shape, colours, geometry), with a thin dark outline. The same drawing
// serves the thumbnails, the flag pictures on buttons and icons, and the generated bitmap files.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>

class QPainter;

namespace flagart {

/** Size in pixels of the flag bitmap files, sharp in the large picture box on a 2x screen. */
inline constexpr QSize kPictureSize(482, 402);
/** Background of the flag bitmap files and of the large picture box's first picture. */
inline const QColor kPictureBackground(0xF0, 0xF4, 0xFA);

enum class Shape { Rectangle, Swallowtail, TaperedPennant, TriangularPennant };

/** The outline shape of flag `index` (0 to 39). */
Shape shapeOf(int index);

/** The flag's length along the fly divided by its height at the hoist. */
qreal aspect(int index);

/** The largest rectangle of the flag's proportions centred in `box`. */
QRectF fitted(int index, const QRectF& box);

/** Draws flag `index` at its own proportions, centred in `box`, with a thin dark outline. */
void paint(QPainter& painter, int index, const QRectF& box);

/** The flag centred on a plain background, as an image of the given size in pixels. */
QImage render(int index, QSize size, const QColor& background);

/** An icon of the flag, crisp at the usual icon sizes. */
QIcon icon(int index);

} // namespace flagart
