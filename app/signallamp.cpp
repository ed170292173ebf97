#include "app/signallamp.h"

#include <QPainter>
#include <QRadialGradient>

namespace {

constexpr int kRegularSide = 96;
constexpr int kLargeSide = 160;
constexpr qreal kLensShare = 0.86; // of the smaller side, the rest is margin
constexpr qreal kRimWidth = 3;
const QColor kLitCentre(0xFF, 0xFF, 0xF0);
const QColor kLitEdge(0xFF, 0xD8, 0x50);

} // namespace

SignalLamp::SignalLamp(Size size, QWidget* parent)
    : QWidget(parent), m_minimumSide(size == Size::Large ? kLargeSide : kRegularSide)
{
    setMinimumSize(m_minimumSide, m_minimumSide);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize SignalLamp::sizeHint() const
{
    return {2 * m_minimumSide, 2 * m_minimumSide};
}

void SignalLamp::setLit(bool lit)
{
    if (lit == m_lit)
        return;
    m_lit = lit;
    // A flash as short as a dit at a high speed still reaches the screen.
    if (isVisible())
        repaint();
}

void SignalLamp::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height()) * kLensShare;
    const QRectF lens((width() - side) / 2, (height() - side) / 2, side, side);
    if (m_lit) {
        QRadialGradient glow(lens.center(), side / 2);
        glow.setColorAt(0, kLitCentre);
        glow.setColorAt(1, kLitEdge);
        p.setBrush(glow);
    } else {
        p.setBrush(palette().color(QPalette::Dark));
    }
    p.setPen(QPen(palette().color(QPalette::WindowText), kRimWidth));
    p.drawEllipse(lens.adjusted(kRimWidth / 2, kRimWidth / 2, -kRimWidth / 2, -kRimWidth / 2));
}
