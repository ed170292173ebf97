#include "pictures/sight.h"

#include "pictures/flagart.h"

#include <QPainter>

namespace sight {

namespace {

struct Named
{
    Condition condition;
    const char* key;
};

constexpr std::array<Named, 6> kKeys{{{Condition::Clear, "clear"},
                                      {Condition::Flying, "flying"},
                                      {Condition::Mirrored, "mirrored"},
                                      {Condition::Far, "far"},
                                      {Condition::AgainstLight, "backlit"},
                                      {Condition::Dusk, "dusk"}}};

} // namespace

const char* keyOf(Condition condition)
{
    for (const Named& named : kKeys)
        if (named.condition == condition)
            return named.key;
    return "clear";
}

Condition fromKey(QStringView key)
{
    for (const Named& named : kKeys)
        if (key == QLatin1String(named.key))
            return named.condition;
    return Condition::Clear;
}

QImage render(int index, Condition condition, quint32 seed, QSize size, const QColor& sky)
{
    Q_UNUSED(seed);
    QImage image = flagart::render(index, size, sky);
    if (condition == Condition::Mirrored)
        image.mirror(true, false);
    return image;
}

QImage renderHoist(const QList<int>& indices, Condition condition, quint32 seed, QSize size,
                   const QColor& sky)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(sky);
    if (indices.isEmpty())
        return image;
    QPainter p(&image);
    const qreal step = qreal(size.height()) / indices.size();
    for (int i = 0; i < indices.size(); ++i) {
        const QSize one(size.width(), int(step));
        p.drawImage(QPointF(0, i * step), render(indices[i], condition, seed + i, one, sky));
    }
    return image;
}

} // namespace sight
