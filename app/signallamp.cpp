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
// Across the water: the share of the side the far lamp takes, how bright it stays between
// flashes (the dark is never quite dark), and its faint flicker while lit.
constexpr qreal kFarLensShare = 0.32;
constexpr qreal kFarDarkGlow = 0.3;
constexpr qreal kFarGlowRadius = 1.6; // of the lens, the halo around a lit far lamp
constexpr int kFlickerMs = 70;
constexpr qreal kFlickerDepth = 0.12; // the most the brightness dips

QColor blend(const QColor& from, const QColor& to, qreal share)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share,
                            from.greenF() + (to.greenF() - from.greenF()) * share,
                            from.blueF() + (to.blueF() - from.blueF()) * share);
}

} // namespace

SignalLamp::SignalLamp(Size size, QWidget* parent)
    : QWidget(parent), m_minimumSide(size == Size::Large ? kLargeSide : kRegularSide)
{
    setMinimumSize(m_minimumSide, m_minimumSide);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_flicker.setInterval(kFlickerMs);
    connect(&m_flicker, &QTimer::timeout, this, &SignalLamp::flicker);
}

void SignalLamp::setAcrossWater(bool across)
{
    m_acrossWater = across;
    m_brightness = 1;
    if (!across)
        m_flicker.stop();
    else if (m_lit)
        m_flicker.start();
    update();
}

void SignalLamp::flicker()
{
    m_brightness = 1 - kFlickerDepth * m_random.generateDouble();
    update();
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
    if (m_acrossWater && lit)
        m_flicker.start();
    else
        m_flicker.stop();
    m_brightness = 1;
    // A flash as short as a dit at a high speed still reaches the screen.
    if (isVisible())
        repaint();
}

void SignalLamp::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height()) * (m_acrossWater ? kFarLensShare : kLensShare);
    const QRectF lens((width() - side) / 2, (height() - side) / 2, side, side);
    const QColor dark = palette().color(QPalette::Dark);
    if (m_acrossWater && m_lit) {
        // The halo of a bright light seen at night over water.
        QRadialGradient halo(lens.center(), side / 2 * kFarGlowRadius);
        QColor warm = kLitEdge;
        warm.setAlphaF(0.5 * m_brightness);
        halo.setColorAt(0.5, warm);
        warm.setAlphaF(0);
        halo.setColorAt(1, warm);
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(lens.center(), side / 2 * kFarGlowRadius, side / 2 * kFarGlowRadius);
    }
    if (m_lit) {
        QRadialGradient glow(lens.center(), side / 2);
        glow.setColorAt(0, blend(dark, kLitCentre, m_brightness));
        glow.setColorAt(1, blend(dark, kLitEdge, m_brightness));
        p.setBrush(glow);
    } else if (m_acrossWater) {
        p.setBrush(blend(dark, kLitEdge, kFarDarkGlow));
    } else {
        p.setBrush(dark);
    }
    p.setPen(QPen(palette().color(QPalette::WindowText), kRimWidth));
    p.drawEllipse(lens.adjusted(kRimWidth / 2, kRimWidth / 2, -kRimWidth / 2, -kRimWidth / 2));
}
