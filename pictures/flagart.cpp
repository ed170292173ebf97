#include "pictures/flagart.h"

#include <QPainter>

namespace flagart {
// Placeholder until the designs are drawn.
Shape shapeOf(int) { return Shape::Rectangle; }
qreal aspect(int) { return 4.0 / 3.0; }
QRectF fitted(int index, const QRectF& box)
{
    const qreal a = aspect(index);
    QSizeF s(box.width(), box.width() / a);
    if (s.height() > box.height())
        s = QSizeF(box.height() * a, box.height());
    return QRectF(box.center() - QPointF(s.width() / 2, s.height() / 2), s);
}
void paint(QPainter& p, int index, const QRectF& box) { p.fillRect(fitted(index, box), Qt::gray); }
QImage render(int index, QSize size, const QColor& background)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(background);
    QPainter p(&img);
    paint(p, index, QRectF(QPointF(0, 0), QSizeF(size)));
    return img;
}
QIcon icon(int index) { return QIcon(QPixmap::fromImage(render(index, QSize(64, 64), Qt::transparent))); }
} // namespace flagart
