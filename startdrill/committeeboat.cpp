#include "startdrill/committeeboat.h"

#include "codes/racesignals.h"
#include "pictures/flagart.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The drawing's proportions, as shares of the widget's height (h) or width (w).
constexpr qreal kWater = 0.18;      // of h: the sea below the hull's top
constexpr qreal kHullHeight = 0.12; // of h
constexpr qreal kHullLeft = 0.12;   // of w
constexpr qreal kHullRight = 0.88;  // of w
constexpr qreal kMastAt = 0.3;      // of w
constexpr qreal kMastTop = 0.06;    // of h
constexpr qreal kYardAt = 0.12;     // of h
constexpr qreal kYardEnd = 0.92;    // of w
constexpr qreal kFlagHeight = 0.17; // of h, each flag
constexpr qreal kFlagStep = 1.15;   // one flag's top to the next, of a flag's height
constexpr int kHalyards = 3;        // signals flown at once, along the yard
constexpr QSize kHint(420, 320);
constexpr QSize kLeast(240, 180);

constexpr QRgb kSky = 0xFFD8E6F5; // the flag pictures' sky: dark lines show on any palette
constexpr QRgb kSea = 0xFF3A6EA5;
constexpr QRgb kHull = 0xFFF2F2F2;
constexpr QRgb kLine = 0xFF303030;

} // namespace

CommitteeBoat::CommitteeBoat(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("committeeBoat"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("The race committee's boat"));
}

void CommitteeBoat::setFlying(const QStringList& ids)
{
    m_flying = ids;
    QStringList names;
    for (const QString& id : ids)
        if (const racing::RaceSignalRow* row = racing::find(id))
            names.append(racing::name(*row));
    setAccessibleDescription(names.isEmpty() ? tr("No signal is flying.")
                                             : tr("Flying: %1.").arg(names.join(tr(", "))));
    update();
}

QSize CommitteeBoat::sizeHint() const
{
    return kHint;
}

QSize CommitteeBoat::minimumSizeHint() const
{
    return kLeast;
}

void CommitteeBoat::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width(), h = height();
    const qreal waterTop = h * (1 - kWater);
    p.fillRect(rect(), QColor::fromRgb(kSky));
    p.fillRect(QRectF(0, waterTop, w, h - waterTop), QColor::fromRgb(kSea));

    // The hull: a deck line and a bow raked forward, sitting in the water.
    const qreal deck = waterTop - h * kHullHeight;
    QPainterPath hull;
    hull.moveTo(w * kHullLeft, deck);
    hull.lineTo(w * kHullRight, deck);
    hull.lineTo(w * (kHullRight - 0.06), waterTop + h * 0.04);
    hull.lineTo(w * (kHullLeft + 0.03), waterTop + h * 0.04);
    hull.closeSubpath();
    p.setPen(QPen(QColor::fromRgb(kLine), 1.5));
    p.setBrush(QColor::fromRgb(kHull));
    p.drawPath(hull);

    // The mast and the yard, with a halyard for each signal flown.
    const qreal mastX = w * kMastAt;
    const qreal yardY = h * kYardAt;
    p.setPen(QPen(QColor::fromRgb(kLine), 3));
    p.drawLine(QPointF(mastX, h * kMastTop), QPointF(mastX, deck));
    p.drawLine(QPointF(mastX, yardY), QPointF(w * kYardEnd, yardY));

    const qreal flag = h * kFlagHeight;
    const qreal spacing = (w * kYardEnd - mastX) / kHalyards;
    p.setPen(QPen(QColor::fromRgb(kLine), 1));
    for (int i = 0; i < m_flying.size() && i < kHalyards; ++i) {
        const racing::RaceSignalRow* row = racing::find(m_flying[i]);
        if (!row)
            continue;
        const qreal x = mastX + spacing * (i + 0.3);
        const QList<FlagIndex> flags = racing::flags(*row);
        const qreal bottom = yardY + flag * kFlagStep * qreal(flags.size()) + flag * 0.2;
        p.drawLine(QPointF(x, yardY), QPointF(x, std::min(bottom, deck)));
        for (qsizetype k = 0; k < flags.size(); ++k) {
            const qreal top = yardY + flag * 0.15 + flag * kFlagStep * qreal(k);
            const QRectF box(x, top, flag * flagart::aspect(flags[k]), flag);
            flagart::paint(p, flags[k], box);
        }
    }
}
