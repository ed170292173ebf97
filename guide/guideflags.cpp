#include "guide/guideflags.h"

#include "codes/flagtable.h"
#include "pictures/flagart.h"

#include <QList>
#include <QPainter>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>

namespace guideflags {

namespace {

constexpr int kDefaultHeight = 48;
constexpr int kLowest = 8;
constexpr int kHighest = 400;

} // namespace

bool isFlag(const QUrl& url)
{
    return url.scheme() == QLatin1String("flag");
}

QImage picture(const QUrl& url, colourvision::Deficiency seeAs, qreal ratio)
{
    if (!isFlag(url))
        return {};
    QList<FlagIndex> flags;
    for (const QString& name : url.path().split(QLatin1Char(','))) {
        const FlagIndex index =
            name.size() == 1 ? flagForCodeChar(char(name.front().toLatin1())) : FlagIndex(-1);
        if (index < 0)
            return {};
        flags << index;
    }

    const QUrlQuery query(url);
    colourvision::Deficiency vision = seeAs;
    if (query.hasQueryItem(QStringLiteral("vision"))) {
        const QString key = query.queryItemValue(QStringLiteral("vision"));
        vision = colourvision::fromKey(key);
        if (vision == colourvision::Deficiency::None && key != QLatin1String("normal"))
            return {};
    }
    int height = kDefaultHeight;
    if (query.hasQueryItem(QStringLiteral("height"))) {
        bool ok = false;
        height = query.queryItemValue(QStringLiteral("height")).toInt(&ok);
        if (!ok || height < kLowest || height > kHighest)
            return {};
    }

    // The flags side by side, a quarter of their height apart.
    const qreal gap = height / 4.0;
    qreal length = gap * qreal(flags.size() - 1);
    for (FlagIndex index : flags)
        length += height * flagart::aspect(index);
    QImage image(int(std::lround(length * ratio)), int(std::lround(height * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.scale(ratio, ratio);
        qreal x = 0;
        for (FlagIndex index : flags) {
            const qreal width = height * flagart::aspect(index);
            flagart::paint(painter, index, QRectF(x, 0, width, height));
            x += width + gap;
        }
    }
    if (vision != colourvision::Deficiency::None)
        image = colourvision::simulate(image, vision);
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace guideflags
