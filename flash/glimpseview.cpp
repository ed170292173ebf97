#include "flash/glimpseview.h"

#include "codes/flagtable.h"
#include "pictures/flagart.h"

#include <QPainter>
#include <QRandomGenerator>

namespace {

constexpr QSize kHint(360, 300);
constexpr QSize kLeast(200, 160);
constexpr int kMaskCells = 8;   // across; rows follow from the picture's shape
constexpr int kMaskSources = 6; // flags cut up for one mask

} // namespace

GlimpseView::GlimpseView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(kLeast);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void GlimpseView::setImage(const QImage& image)
{
    m_image = image;
    // Painted now, not at the next pass of the event loop: the page times the picture from
    // here, and a glimpse of a frame or two must reach the screen before its mask does.
    if (isVisible())
        repaint();
    else
        update();
}

void GlimpseView::clear()
{
    m_image = QImage();
    update();
}

QSize GlimpseView::pixelSize() const
{
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

QSize GlimpseView::sizeHint() const
{
    return kHint;
}

QImage GlimpseView::mask(QSize size, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage out(size, QImage::Format_RGB32);
    if (size.isEmpty())
        return out;
    QList<QImage> sources;
    for (int i = 0; i < kMaskSources; ++i) {
        QImage source(size, QImage::Format_RGB32);
        QPainter p(&source);
        flagart::paintPicture(p, int(random.bounded(kFlagCount)),
                              QRectF(QPointF(0, 0), QSizeF(size)));
        sources << source;
    }
    const int cell = std::max(1, size.width() / kMaskCells);
    QPainter p(&out);
    for (int y = 0; y < size.height(); y += cell)
        for (int x = 0; x < size.width(); x += cell) {
            const QImage& from = sources[int(random.bounded(kMaskSources))];
            const QPoint at(int(random.bounded(std::max(1, size.width() - cell))),
                            int(random.bounded(std::max(1, size.height() - cell))));
            p.drawImage(QPoint(x, y), from, QRect(at, QSize(cell, cell)));
        }
    return out;
}

void GlimpseView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    if (m_image.isNull())
        return;
    QImage shown = m_image;
    shown.setDevicePixelRatio(devicePixelRatioF());
    const QSizeF logical = QSizeF(shown.size()) / devicePixelRatioF();
    const QSizeF fitted = logical.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                        fitted);
    p.drawImage(target, shown);
}
