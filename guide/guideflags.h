#pragma once
// Flags drawn by the program for the guide's pages, crisp at the screen's pixel density. An image
// whose source is "flag:P" shows flag P (a letter or a digit), "flag:P,S" flags P and S side by
// side, as the window's "See flags as" choice sees them; "flag:P?vision=protan" (deutan, tritan,
// or normal for the true colours) always as that vision sees them. "height=N" sets their height in
// the page's pixels, 48 unless told; their lengths follow the flags' own proportions.

#include "pictures/colourvision.h"

#include <QImage>

class QUrl;

namespace guideflags {

/** Whether `url` is the address of a flag's picture, well formed or not. */
bool isFlag(const QUrl& url);

/** The picture `url` names, as seen with `seeAs` unless the address names a vision of its own,
 *  with `ratio` pixels to a page's pixel; a null image when it names no flag, vision or height. */
QImage picture(const QUrl& url, colourvision::Deficiency seeAs, qreal ratio);

} // namespace guideflags
