#include "app/cursors.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace cursors {

namespace {
constexpr int kCursorPixels = 32;
// The tip of the raised index finger in the 32 x 32 artwork.
constexpr int kHotX = 11;
constexpr int kHotY = 1;

QCursor makeHand(qreal ratio)
{
    QPixmap pixmap(QSize(kCursorPixels, kCursorPixels) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/pictures/hand.svg"));
    if (!svg.isValid())
        return QCursor(Qt::PointingHandCursor);
    QPainter p(&pixmap);
    svg.render(&p, QRectF(0, 0, kCursorPixels, kCursorPixels));
    p.end();
    return QCursor(pixmap, kHotX, kHotY);
}

} // namespace

QCursor hand()
{
    // Every clickable control shows it: render it once per pixel ratio.
    static qreal cachedRatio = 0;
    static QCursor cached;
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    if (ratio != cachedRatio) {
        cached = makeHand(ratio);
        cachedRatio = ratio;
    }
    return cached;
}

} // namespace cursors
