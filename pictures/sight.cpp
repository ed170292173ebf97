#include "pictures/sight.h"

#include "pictures/flagart.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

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

// A hoist: the flags one above the other, a tenth of a flag's height apart, their hoists on one
// line; the halyard runs the picture's height, its width a fraction of a flag's height.
constexpr qreal kHoistGap = 0.1;
constexpr qreal kHalyardWidth = 1.0 / 40;
constexpr QRgb kHalyard = 0xFF4A4A4A;
// The longest flag (a tapered pennant) over its height: a hoist leaves room for it.
constexpr qreal kLongest = 2.0;
// A single flag or hoist fills this share of the picture, leaving sky round it.
constexpr qreal kFill = 0.92;

// Flying: the cloth ripples in a wave that runs from the hoist to the fly. Its depth grows
// toward the fly (a share of the flag's length there), its folds lean a little across the
// height, and the cloth seen edge-on in a fold looks shorter. The fly end, farther away, looks
// a little lower than the hoist, and the whole flag a little shorter than its length.
constexpr qreal kWavesMin = 1.1, kWavesMax = 1.9;               // wavelengths along the length
constexpr qreal kDepthMin = 0.07, kDepthMax = 0.11;             // of the length, at the fly
constexpr qreal kDepthAtHoist = 0.12;                           // of the depth at the fly
constexpr qreal kLeanMax = 0.9;                                 // radians of phase over the height
constexpr qreal kSagMin = 0.03, kSagMax = 0.06;                 // up-and-down swing, of the height
constexpr qreal kPerspectiveMin = 0.04, kPerspectiveMax = 0.14; // fly end lower by this share
constexpr qreal kLengthMin = 0.86, kLengthMax = 0.96; // the length seen, of the true length
constexpr qreal kFoldLight = 0.42;                    // brightening or darkening of a fold
// The room a waved flag needs above and below, as a share of the picture's height.
constexpr qreal kFlyingFill = 0.82;

// Far: the flag's height in pixels, a slight blur and a haze toward the sky.
constexpr int kFarMin = 24, kFarMax = 40;
constexpr qreal kHaze = 0.12;

// Against the light: the sky glares, the cloth is seen lit from behind, dark and dull.
constexpr QRgb kGlare = 0xFFFFFAEC;
constexpr qreal kGlareMix = 0.65;
constexpr qreal kBacklitGrey = 0.45;  // share of the colour given up for its grey
constexpr qreal kBacklitLevel = 0.62; // how much of the light still comes through
constexpr qreal kBacklitFloor = 14;   // the darkest the cloth gets, out of 255

// Dusk: how much of each primary's light is left (red least, blue most), in linear light, and
// the share of the colour given up for its grey.
constexpr qreal kDuskRed = 0.26, kDuskGreen = 0.40, kDuskBlue = 0.60;
constexpr qreal kDuskGrey = 0.3;
constexpr qreal kDuskOverhead = 0.6; // the sky overhead, of the light low down
constexpr QRgb kAfterglow = 0xFFF4B88A;
constexpr qreal kAfterglowMix = 0.45;
constexpr qreal kDuskDepthMin = 0.8, kDuskDepthMax = 1.0;

qreal between(QRandomGenerator& random, qreal low, qreal high)
{
    return low + random.generateDouble() * (high - low);
}

qreal toLinear(qreal c)
{
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int fromLinear(qreal c)
{
    c = std::clamp(c, 0.0, 1.0);
    const qreal s = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return int(std::lround(s * 255));
}

int channel(qreal c)
{
    return std::clamp(int(std::lround(c)), 0, 255);
}

QRgb mix(QRgb a, QRgb b, qreal t)
{
    return qRgba(channel(qRed(a) + (qRed(b) - qRed(a)) * t),
                 channel(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
                 channel(qBlue(a) + (qBlue(b) - qBlue(a)) * t), qAlpha(a));
}

/** The colour at dusk: long wavelengths dimmed more than short ones, and greyer. */
QRgb atDusk(QRgb c, qreal depth)
{
    const qreal r = toLinear(qRed(c)) * kDuskRed * depth;
    const qreal g = toLinear(qGreen(c)) * kDuskGreen * depth;
    const qreal b = toLinear(qBlue(c)) * kDuskBlue * depth;
    const qreal grey = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    auto greyer = [grey](qreal x) { return x + (grey - x) * kDuskGrey; };
    return qRgba(fromLinear(greyer(r)), fromLinear(greyer(g)), fromLinear(greyer(b)), qAlpha(c));
}

/** How deep the dusk is, from the seed. */
qreal duskDepth(quint32 seed)
{
    QRandomGenerator random(seed);
    return between(random, kDuskDepthMin, kDuskDepthMax);
}

/** The cloth lit from behind: greyer and darker, its darkest parts still apart from black. */
QRgb backlit(QRgb c)
{
    const qreal grey = 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
    auto dim = [grey](int x) {
        const qreal greyer = x + (grey - x) * kBacklitGrey;
        return channel(kBacklitFloor + greyer * kBacklitLevel);
    };
    return qRgba(dim(qRed(c)), dim(qGreen(c)), dim(qBlue(c)), qAlpha(c));
}

/** Applies `f` to every pixel's colour, keeping its opacity. */
template <typename F> void recolour(QImage& image, F f)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    // A flag has few colours, mostly in runs: the last one worked out is kept.
    QRgb before = 0, after = 0;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            if (line[x] != before) {
                before = line[x];
                after = f(before);
            }
            line[x] = after;
        }
    }
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

/** A light blur: each pixel averaged with its neighbours, weights 1 2 1 each way. */
void soften(QImage& image)
{
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width(), h = image.height();
    auto pass = [&](bool across) {
        const QImage source = image;
        for (int y = 0; y < h; ++y) {
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x) {
                auto at = [&](int dx, int dy) {
                    const int sx = std::clamp(x + dx, 0, w - 1), sy = std::clamp(y + dy, 0, h - 1);
                    return reinterpret_cast<const QRgb*>(source.constScanLine(sy))[sx];
                };
                const QRgb a = across ? at(-1, 0) : at(0, -1);
                const QRgb b = at(0, 0);
                const QRgb c = across ? at(1, 0) : at(0, 1);
                auto avg = [](int p, int q, int r) { return (p + 2 * q + r + 2) / 4; };
                out[x] =
                    qRgba(avg(qRed(a), qRed(b), qRed(c)), avg(qGreen(a), qGreen(b), qGreen(c)),
                          avg(qBlue(a), qBlue(b), qBlue(c)), avg(qAlpha(a), qAlpha(b), qAlpha(c)));
            }
        }
    };
    pass(true);
    pass(false);
}

/** Bilinear sample of a premultiplied image at (x, y); transparent outside. */
std::array<qreal, 4> sample(const QImage& image, qreal x, qreal y)
{
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const qreal fx = x - x0, fy = y - y0;
    std::array<qreal, 4> sum{};
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const int sx = x0 + i, sy = y0 + j;
            const qreal weight = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
            if (weight == 0 || sx < 0 || sy < 0 || sx >= image.width() || sy >= image.height())
                continue;
            const QRgb p = reinterpret_cast<const QRgb*>(image.constScanLine(sy))[sx];
            sum[0] += weight * qRed(p);
            sum[1] += weight * qGreen(p);
            sum[2] += weight * qBlue(p);
            sum[3] += weight * qAlpha(p);
        }
    return sum;
}

/**
 * The flag waved: drawn flat `flat` pixels large, then mapped column by column through the
 * wave (each row its own, for the folds lean) and row by row through the swing and the
 * perspective. The hoist edge stays straight at x = 0; the picture is as large as the flat one
 * plus the swing above and below, the flag centred on its height.
 */
QImage waved(int index, QSize flat, quint32 seed)
{
    QRandomGenerator random(seed);
    const qreal waves = between(random, kWavesMin, kWavesMax);
    const qreal phase = between(random, 0, 2 * M_PI);
    const qreal depth = between(random, kDepthMin, kDepthMax);
    const qreal lean = between(random, -kLeanMax, kLeanMax);
    const qreal sag = between(random, kSagMin, kSagMax);
    const qreal perspective = between(random, kPerspectiveMin, kPerspectiveMax);
    const qreal length = between(random, kLengthMin, kLengthMax);

    QImage cloth(flat, QImage::Format_ARGB32_Premultiplied);
    cloth.fill(Qt::transparent);
    {
        QPainter p(&cloth);
        flagart::paint(p, index, QRectF(QPointF(0, 0), QSizeF(flat)));
    }
    const int L = flat.width(), H = flat.height();
    const qreal k = 2 * M_PI * waves / L;
    const qreal swing = sag * H;
    // The cloth's depth is a(u) sin(k u - phase + lean v / H), a growing from the hoist to the
    // fly; its slope along the fly, for each column's middle, takes the wave's sine and cosine
    // along the length once and turns them for each row by the lean.
    const qreal growth = depth * (1 - kDepthAtHoist); // da/du
    const auto columns = std::size_t(L);
    std::vector<qreal> sines(columns), cosines(columns), amplitudes(columns);
    for (int u = 0; u < L; ++u) {
        const qreal middle = u + 0.5;
        sines[std::size_t(u)] = std::sin(k * middle - phase);
        cosines[std::size_t(u)] = std::cos(k * middle - phase);
        amplitudes[std::size_t(u)] = depth * L * (kDepthAtHoist + (1 - kDepthAtHoist) * middle / L);
    }

    // First the length: each row is shortened where its cloth turns away, and shaded by how it
    // faces the light.
    QImage across(QSize(L, H), QImage::Format_ARGB32_Premultiplied);
    across.fill(Qt::transparent);
    std::vector<qreal> at(columns + 1); // where column u of the flat flag is seen
    std::vector<qreal> slopes(columns);
    for (int v = 0; v < H; ++v) {
        const qreal turn = lean * (v + 0.5) / H;
        const qreal c = std::cos(turn), s = std::sin(turn);
        at[0] = 0;
        for (std::size_t u = 0; u < columns; ++u) {
            const qreal sine = sines[u] * c + cosines[u] * s;
            const qreal cosine = cosines[u] * c - sines[u] * s;
            const qreal slope = growth * sine + amplitudes[u] * k * cosine;
            slopes[u] = slope;
            at[u + 1] = at[u] + length / std::sqrt(1 + slope * slope);
        }
        auto* out = reinterpret_cast<QRgb*>(across.scanLine(v));
        std::size_t u = 0;
        for (int x = 0; x < L && qreal(x) + 0.5 < at[std::size_t(L)]; ++x) {
            const qreal seen = x + 0.5;
            while (u + 1 < at.size() - 1 && at[u + 1] < seen)
                ++u;
            const qreal span = at[u + 1] - at[u];
            const qreal source = u + (span > 0 ? (seen - at[u]) / span : 0);
            const std::array<qreal, 4> c = sample(cloth, source - 0.5, v);
            const qreal slope = slopes[u];
            const qreal light = kFoldLight * slope / std::sqrt(1 + slope * slope);
            auto shade = [&](qreal x) {
                // Premultiplied: lighter toward the pixel's opacity, darker toward nothing.
                return channel(light >= 0 ? x + (c[3] - x) * light : x * (1 + light));
            };
            out[x] = qRgba(shade(c[0]), shade(c[1]), shade(c[2]), channel(c[3]));
        }
    }

    // Then the height: each column swings up and down with the wave and is a little lower
    // toward the fly.
    const int top = int(std::ceil(swing)) + 1;
    QImage result(QSize(L, H + 2 * top), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    for (int x = 0; x < L; ++x) {
        const qreal t = qreal(x) / L;
        const qreal lift = swing * t * std::sin(k * x / length - phase + M_PI / 2);
        const qreal tall = 1 - perspective * t;
        for (int y = 0; y < result.height(); ++y) {
            const qreal v = (y + 0.5 - top - H / 2.0 - lift) / tall + H / 2.0;
            if (v < -1 || v > H + 1)
                continue;
            const std::array<qreal, 4> c = sample(across, x, v - 0.5);
            reinterpret_cast<QRgb*>(result.scanLine(y))[x] =
                qRgba(channel(c[0]), channel(c[1]), channel(c[2]), channel(c[3]));
        }
    }
    return result;
}

/** Where each flag of a hoist goes in `box`: one above the other, their hoists on one line,
 *  as large as the box lets a pennant be. A single flag is as large as its own shape lets it. */
QList<QRectF> placesIn(const QList<int>& indices, const QRectF& box)
{
    QList<QRectF> places;
    if (indices.size() == 1) {
        places.append(flagart::fitted(indices.front(), box));
        return places;
    }
    qreal longest = 0;
    for (int index : indices)
        longest = std::max(longest, flagart::aspect(index));
    const qsizetype n = indices.size();
    const qreal height = std::min(box.height() / (n + kHoistGap * (n - 1)), box.width() / kLongest);
    const qreal left = box.center().x() - height * longest / 2;
    qreal top = box.center().y() - height * (n + kHoistGap * (n - 1)) / 2;
    for (int index : indices) {
        places.append(QRectF(left, top, height * flagart::aspect(index), height));
        top += height * (1 + kHoistGap);
    }
    return places;
}

/** The flags, their halyard when `halyard`, drawn in the shapes of `condition` on a
 *  transparent picture of `size`. */
QImage shapes(const QList<int>& indices, Condition condition, quint32 seed, QSize size,
              bool halyard)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    const QRectF whole(QPointF(0, 0), QSizeF(size));
    QRectF box = whole;
    if (condition == Condition::Far) {
        QRandomGenerator random(seed);
        const int flagHeight =
            std::min(int(random.bounded(kFarMin, kFarMax + 1)), int(size.height() * kFill));
        const qreal n = indices.size();
        const QSizeF far(flagHeight * kLongest, flagHeight * (n + kHoistGap * (n - 1)));
        box = QRectF(whole.center() - QPointF(far.width() / 2, far.height() / 2), far);
    } else if (condition == Condition::Flying) {
        box = QRectF(0, 0, size.width() * kFill, size.height() * kFlyingFill);
        box.moveCenter(whole.center());
    } else {
        box = QRectF(0, 0, size.width() * kFill, size.height() * kFill);
        box.moveCenter(whole.center());
    }
    const QList<QRectF> places = placesIn(indices, box);

    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    if (halyard && !places.isEmpty()) {
        const qreal width = std::max(1.0, places.front().height() * kHalyardWidth);
        const qreal x = places.front().left() - width / 2;
        const qreal margin = box.top() - whole.top();
        p.fillRect(QRectF(x - width / 2, places.front().top() - margin / 2, width,
                          places.back().bottom() - places.front().top() + margin),
                   QColor::fromRgb(kHalyard));
    }
    for (qsizetype i = 0; i < indices.size(); ++i) {
        const QRectF& place = places[i];
        if (condition == Condition::Flying) {
            const QSize flat = place.size().toSize();
            if (flat.isEmpty())
                continue;
            const QImage flag = waved(indices[i], flat, seed + quint32(i) * 7919u);
            // The hoist stays where the flat flag's hoist was, on the halyard.
            p.drawImage(QPointF(std::round(place.left()),
                                std::round(place.center().y() - flag.height() / 2.0)),
                        flag);
        } else {
            flagart::paint(p, indices[i], place);
        }
    }
    p.end();
    if (condition == Condition::Mirrored)
        layer.mirror(true, false);
    if (condition == Condition::Far)
        soften(layer);
    return layer;
}

/** The sky of `condition`. */
QImage skyOf(Condition condition, quint32 seed, QSize size, const QColor& sky)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const QRgb base = sky.rgba();
    if (condition == Condition::AgainstLight) {
        // The sun stands high behind the flag, to one side.
        QRandomGenerator random(seed);
        const QPointF sun(size.width() * between(random, 0.15, 0.85), size.height() * 0.1);
        QRadialGradient glow(sun, std::max(size.width(), size.height()) * 0.8);
        glow.setColorAt(0, Qt::white);
        glow.setColorAt(1, QColor::fromRgba(mix(base, kGlare, kGlareMix)));
        QPainter p(&image);
        p.fillRect(image.rect(), glow);
    } else if (condition == Condition::Dusk) {
        // Darker overhead; low down, what is left of the sunset's glow.
        const qreal depth = duskDepth(seed);
        QLinearGradient evening(0, 0, 0, size.height());
        evening.setColorAt(0, QColor::fromRgba(atDusk(base, depth * kDuskOverhead)));
        evening.setColorAt(1,
                           QColor::fromRgba(atDusk(mix(base, kAfterglow, kAfterglowMix), depth)));
        QPainter p(&image);
        p.fillRect(image.rect(), evening);
    } else {
        image.fill(sky);
    }
    return image;
}

QImage seen(const QList<int>& indices, Condition condition, quint32 seed, QSize size,
            const QColor& sky, bool halyard)
{
    QImage layer = shapes(indices, condition, seed, size, halyard);
    switch (condition) {
    case Condition::Far:
        recolour(layer, [haze = sky.rgba()](QRgb c) { return mix(c, haze, kHaze); });
        break;
    case Condition::AgainstLight:
        recolour(layer, backlit);
        break;
    case Condition::Dusk:
        recolour(layer, [depth = duskDepth(seed)](QRgb c) { return atDusk(c, depth); });
        break;
    default:
        break;
    }
    QImage image = skyOf(condition, seed, size, sky);
    QPainter p(&image);
    p.drawImage(0, 0, layer);
    return image;
}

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
    if (size.isEmpty())
        return QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (condition == Condition::Clear || condition == Condition::Mirrored) {
        QImage image = flagart::render(index, size, sky);
        if (condition == Condition::Mirrored)
            image.mirror(true, false);
        return image;
    }
    return seen({index}, condition, seed, size, sky, false);
}

QImage renderHoist(const QList<int>& indices, Condition condition, quint32 seed, QSize size,
                   const QColor& sky)
{
    if (indices.isEmpty() || size.isEmpty()) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(sky);
        return image;
    }
    return seen(indices, condition, seed, size, sky, true);
}

} // namespace sight
