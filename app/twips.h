#pragma once
// Twips (1/1440 inch) are the unit of every place and size in the windows' layout tables.
// They become pixels here and nowhere else: the layout was drawn at 12 twips a pixel, and
// point sizes become pixel sizes at the same scale (points x 20 / 12). Qt's device pixel
// ratio then scales everything on high-density screens.

#include "codes/place.h"

#include <QFont>
#include <QRect>
#include <QString>

namespace twips {

inline constexpr int kPerPixel = 12;

/** Twips to device-independent pixels, rounded to the nearest pixel. */
constexpr int px(int twips)
{
    return (twips + kPerPixel / 2) / kPerPixel;
}

/** A rectangle given as left, top, width and height in twips. */
inline QRect rect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

/** A place in twips, in pixels. */
inline QRect rect(const Place& place)
{
    return rect(place.left, place.top, place.width, place.height);
}

/** Pixel size of a font of the given point size. */
constexpr int fontPixels(double points)
{
    return int(points * 20.0 / kPerPixel + 0.5);
}

/** The font family that stands for "Eras Bold ITC" (bundled, loaded on first use). */
QString erasFamily();

/** A font by its layout name ("Arial" or "Eras Bold ITC") and point size. */
QFont font(const QString& family, double points, bool bold = false, bool italic = false);

} // namespace twips
