#pragma once
// Flags as they are really seen: the program's own flag drawing transformed as a flag looks on a
// halyard (its cloth waved and foreshortened), from the other side, small and far away, against
// the light and at dusk. Each picture is made from a seed, so that the same flag drawn twice with
// the same seed gives the same pixels.

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QStringView>

#include <array>

namespace sight {

/** The pale sky of a clear day that the pictures are drawn against. */
inline constexpr QRgb kDaySky = 0xFFD8E6F5;

enum class Condition { Clear, Flying, Mirrored, Far, AgainstLight, Dusk };

/** The five ways of seeing a flag other than the clear drawing, in the order the program lists
 *  them. */
inline constexpr std::array kConditions{Condition::Flying, Condition::Mirrored, Condition::Far,
                                        Condition::AgainstLight, Condition::Dusk};

/** A short name for settings and file names: "clear", "flying", "mirrored", "far", "backlit",
 *  "dusk". */
const char* keyOf(Condition condition);

/** The condition a key names, or Clear. */
Condition fromKey(QStringView key);

/** Flag `index` (as the flag drawing numbers them) seen in `condition`, centred in an image of
 *  `size` pixels on `sky`. The same arguments give the same pixels. */
QImage render(int index, Condition condition, quint32 seed, QSize size, const QColor& sky);

/** The flags of a hoist, top first, one above the other on their halyard, seen in `condition`
 *  and centred in an image of `size` pixels on `sky`. */
QImage renderHoist(const QList<int>& indices, Condition condition, quint32 seed, QSize size,
                   const QColor& sky);

} // namespace sight
