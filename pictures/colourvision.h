#pragma once
// How a colour looks to a person with one of the three dichromacies: the simulation of Machado,
// Oliveira and Fernandes, a 3 x 3 matrix applied in linear RGB (sRGB decoded, the matrix applied,
// clamped to the gamut and encoded again). Used for the simulated flag pictures and for finding
// the flags that a colour vision makes hard to tell apart.

#include <QImage>
#include <QRgb>

#include <array>

namespace colourvision {

enum class Deficiency { None, Protan, Deutan, Tritan };

/** The three deficiencies, in the order the program lists them. */
inline constexpr std::array kDeficiencies{Deficiency::Protan, Deficiency::Deutan,
                                          Deficiency::Tritan};

/** An sRGB colour with channels from 0 to 1. */
using Rgb = std::array<double, 3>;

/** The colour `srgb` as seen with `deficiency` at `severity` (0: as it is, 1: full dichromacy;
 *  between, the matrix goes in a straight line from the identity). */
Rgb simulate(const Rgb& srgb, Deficiency deficiency, double severity = 1.0);

/** The same for an 8-bit colour; alpha is kept. */
QRgb simulate(QRgb colour, Deficiency deficiency, double severity = 1.0);

/** The picture as seen with `deficiency` at full severity; alpha is kept. */
QImage simulate(const QImage& image, Deficiency deficiency);

/** sRGB channel (0 to 1) to linear light, and back. */
double decode(double channel);
double encode(double linear);

/** A short name for settings and the command line: "protan", "deutan", "tritan" ("" for None). */
const char* keyOf(Deficiency deficiency);

/** The deficiency a key names, or None. */
Deficiency fromKey(QStringView key);

} // namespace colourvision
