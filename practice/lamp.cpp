#include "practice/lamp.h"

#include <QPainter>

namespace {

constexpr qreal kDiscShare = 0.8; // of the smaller side
constexpr QRgb kLit = 0xFFE040;

} // namespace

Lamp::Lamp(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(96, 96);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Lamp::setLit(bool lit)
{
    m_lit = lit;
    update();
}

void Lamp::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal d = std::min(width(), height()) * kDiscShare;
    const QRectF disc((width() - d) / 2, (height() - d) / 2, d, d);
    p.setPen(QPen(palette().color(QPalette::WindowText), 2));
    p.setBrush(m_lit ? QColor(kLit) : palette().color(QPalette::Mid));
    p.drawEllipse(disc);
}
