#include "practice/flagpicture.h"

#include "app/accessibility.h"
#include "pictures/flagart.h"

#include <QPainter>

namespace {
// A flag is drawn in a box of these proportions, with a gap of a tenth of its height between the
// flags of a hoist.
constexpr qreal kBoxAspect = 1.5;
constexpr qreal kGap = 0.1;
// A grey edge a pixel wide round each flag's own shape: seen on a light background and on a dark
// one alike, so a white flag keeps its outline in a dark palette.
constexpr QColor kEdge(128, 128, 128);
constexpr int kEdgeWidth = 1;

/** The boxes' height and the room they take together, one above the other in `box`. */
QSizeF flagsRoom(qsizetype n, const QRectF& box, qreal* height)
{
    *height = std::min(box.height() / (n + kGap * (n - 1)), box.width() / kBoxAspect);
    return {*height * kBoxAspect, *height * (n + kGap * (n - 1))};
}

void paintWithEdge(QPainter& painter, FlagIndex flag, const QRectF& place,
                   colourvision::Deficiency vision)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels = (place.size() * ratio).toSize();
    if (pixels.isEmpty())
        return;
    QImage image = colourvision::simulate(flagart::render(flag, pixels, Qt::transparent), vision);
    image.setDevicePixelRatio(ratio);
    QImage edge = image;
    {
        QPainter tint(&edge);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(QRectF(QPointF(0, 0), place.size()), kEdge);
    }
    for (const QPointF shift : {QPointF(-kEdgeWidth, 0), QPointF(kEdgeWidth, 0),
                                QPointF(0, -kEdgeWidth), QPointF(0, kEdgeWidth)})
        painter.drawImage(place.topLeft() + shift, edge);
    painter.drawImage(place.topLeft(), image);
}
} // namespace

FlagPicture::FlagPicture(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    describe();
}

void FlagPicture::describe()
{
    // Says what kind of picture it is, never which flags: a question's picture must not give
    // its answer away. Windows name the picture.
    const qsizetype n = m_flags.size();
    accessibility::setGraphic(this, n == 0   ? tr("No flag")
                                    : n == 1 ? tr("A picture of a flag")
                                             : tr("A picture of a hoist of %1 flags").arg(n));
}

void FlagPicture::setFlags(const QList<FlagIndex>& flags)
{
    m_flags = flags;
    m_seen = QImage();
    describe();
    updateGeometry();
    update();
}

QSize FlagPicture::sizeHint() const
{
    const int n = std::max<qsizetype>(1, m_flags.size());
    return QSize(240, int(160 * (n + kGap * (n - 1))));
}

QSize FlagPicture::minimumSizeHint() const
{
    const int n = std::max<qsizetype>(1, m_flags.size());
    return QSize(60, int(40 * (n + kGap * (n - 1))));
}

void FlagPicture::paintFlags(QPainter& painter, const QList<FlagIndex>& flags, const QRectF& box,
                             colourvision::Deficiency vision)
{
    if (flags.isEmpty())
        return;
    // The largest boxes of the right proportions that fit one above the other.
    qreal height = 0;
    const QSizeF room = flagsRoom(flags.size(), box, &height);
    const qreal width = room.width();
    qreal top = box.top() + (box.height() - room.height()) / 2;
    const qreal left = box.left() + (box.width() - width) / 2;
    for (FlagIndex flag : flags) {
        paintWithEdge(painter, flag, QRectF(left, top, width, height), vision);
        top += height * (1 + kGap);
    }
}

QPixmap FlagPicture::pixmap(const QList<FlagIndex>& flags, QSize size, qreal ratio)
{
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paintFlags(painter, flags, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

void FlagPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(4, 4, -4, -4);
    if (m_condition == sight::Condition::Clear || m_flags.isEmpty()) {
        paintFlags(painter, m_flags, box, m_vision);
        return;
    }
    // The flags as they are seen, with the sky round them, where the clear drawings would be.
    qreal height = 0;
    const QSizeF room = flagsRoom(m_flags.size(), box, &height);
    // A far flag is a few tens of points high on any screen.
    const qreal ratio = m_condition == sight::Condition::Far ? 1.0 : devicePixelRatioF();
    const QSize pixels = (room * ratio).toSize();
    if (pixels.isEmpty())
        return;
    if (m_seen.size() != pixels) {
        // Drawn once for a size: a waved flag takes a while.
        const QColor sky = QColor::fromRgb(sight::kDaySky);
        m_seen = colourvision::simulate(
            m_flags.size() == 1 ? sight::render(m_flags.front(), m_condition, m_seed, pixels, sky)
                                : sight::renderHoist(QList<int>(m_flags.begin(), m_flags.end()),
                                                     m_condition, m_seed, pixels, sky),
            m_vision);
        m_seen.setDevicePixelRatio(ratio);
    }
    painter.drawImage(box.center() - QPointF(room.width() / 2, room.height() / 2), m_seen);
}

void FlagPicture::setSight(sight::Condition condition, quint32 seed)
{
    m_condition = condition;
    m_seed = seed;
    m_seen = QImage();
    update();
}

void FlagPicture::setVision(colourvision::Deficiency vision)
{
    m_vision = vision;
    m_seen = QImage();
    update();
}
