#pragma once
// How different two colours look: CIELAB under the D65 white and the CIEDE2000 colour difference,
// about 1 for a difference just seen side by side.

#include <QRgb>

namespace colourdifference {

struct Lab
{
    double L = 0;
    double a = 0;
    double b = 0;
};

/** The CIELAB colour (D65 white, Y of the white 100) of an 8-bit sRGB colour. */
Lab toLab(QRgb colour);

/** The CIEDE2000 difference of two CIELAB colours (kL = kC = kH = 1). */
double ciede2000(const Lab& x, const Lab& y);

} // namespace colourdifference
