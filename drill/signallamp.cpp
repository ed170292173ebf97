/*
 * Paints the lamp as a centred circle filling 86% of the widget's smaller side. When lit, it is
 * filled with a warm radial gradient; otherwise it takes the palette's dark colour, and a rim in
 * the window-text colour surrounds it either way.
 */
#include "drill/signallamp.h"

#include <QPainter>
#include <QRadialGradient>

namespace {

constexpr int kMinimumSide = 160;
constexpr qreal kLensShare = 0.86; // of the smaller side, the rest is margin
constexpr qreal kRimWidth = 3;
const QColor kLitCentre(0xFF, 0xFF, 0xF0);
const QColor kLitEdge(0xFF, 0xD8, 0x50);

} // namespace

SignalLamp::SignalLamp(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(kMinimumSide, kMinimumSide);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize SignalLamp::sizeHint() const
{
    return {2 * kMinimumSide, 2 * kMinimumSide};
}

void SignalLamp::setLit(bool lit)
{
    if (lit == m_lit)
        return;
    m_lit = lit;
    // Shown now: a sound may hold the thread for the whole element.
    repaint();
}

void SignalLamp::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A 200×160 widget gives side 137.6, with the lens at x 31.2 and y 11.2.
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
    // Insetting by half the pen width keeps the whole rim stroke inside the lens.
    p.drawEllipse(lens.adjusted(kRimWidth / 2, kRimWidth / 2, -kRimWidth / 2, -kRimWidth / 2));
}
