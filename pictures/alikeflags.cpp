#include "pictures/alikeflags.h"

#include "pictures/colourdifference.h"
#include "pictures/flagart.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <map>

namespace alikeflags {

namespace {

using colourdifference::Lab;
using colourvision::Deficiency;

constexpr int kFlagCount = 40;
constexpr int kCompareHeight = 48; // pixels at the hoist: enough for every design's parts
constexpr double kLongest = 2.0;   // the longest flag's length over its height
constexpr QRgb kSky = 0xFFD8E6F5;  // around the flags, as in their large pictures

/** A flag on the sky as a vision sees it: each point's CIELAB colour, and whether the point lies
 *  on the flag. */
struct SeenFlag
{
    std::vector<Lab> lab;
    std::vector<bool> inside;
};

QImage drawn(int index, int height)
{
    const int width = int(height * kLongest);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    flagart::paint(p, index, QRectF(0, 0, height * flagart::aspect(index), height));
    return image;
}

SeenFlag seen(int index, Deficiency vision)
{
    const QImage shape = drawn(index, kCompareHeight);
    QImage image(shape.size(), QImage::Format_RGB32);
    image.fill(QColor::fromRgb(kSky));
    QPainter(&image).drawImage(0, 0, shape);
    image = colourvision::simulate(image, vision);
    SeenFlag flag;
    flag.lab.reserve(std::size_t(image.width() * image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            flag.inside.push_back(qAlpha(shape.pixel(x, y)) > 0);
            flag.lab.push_back(colourdifference::toLab(image.pixel(x, y)));
        }
    return flag;
}

const std::array<SeenFlag, kFlagCount>& seenFlags(Deficiency vision)
{
    static std::map<Deficiency, std::array<SeenFlag, kFlagCount>> cache;
    auto found = cache.find(vision);
    if (found == cache.end()) {
        std::array<SeenFlag, kFlagCount> flags;
        for (int i = 0; i < kFlagCount; ++i)
            flags[std::size_t(i)] = seen(i, vision);
        found = cache.emplace(vision, std::move(flags)).first;
    }
    return found->second;
}

double difference(const SeenFlag& x, const SeenFlag& y)
{
    double sum = 0;
    int count = 0;
    for (std::size_t i = 0; i < x.lab.size(); ++i)
        if (x.inside[i] || y.inside[i]) {
            sum += colourdifference::ciede2000(x.lab[i], y.lab[i]);
            ++count;
        }
    return count > 0 ? sum / count : 0;
}

} // namespace

double meanDifference(int a, int b, Deficiency vision)
{
    const auto& flags = seenFlags(vision);
    return difference(flags.at(std::size_t(a)), flags.at(std::size_t(b)));
}

const std::vector<FlagPair>& alikePairs(Deficiency vision)
{
    static std::map<Deficiency, std::vector<FlagPair>> cache;
    auto found = cache.find(vision);
    if (found != cache.end())
        return found->second;
    std::vector<FlagPair> pairs;
    for (int a = 0; a < kFlagCount; ++a)
        for (int b = a + 1; b < kFlagCount; ++b)
            if (const double d = meanDifference(a, b, vision); d < kAlikeBelow)
                pairs.push_back({a, b, d});
    std::sort(pairs.begin(), pairs.end(),
              [](const FlagPair& x, const FlagPair& y) { return x.difference < y.difference; });
    return cache.emplace(vision, std::move(pairs)).first->second;
}

bool looksAlike(int a, int b, Deficiency vision)
{
    const auto& pairs = alikePairs(vision);
    return std::any_of(pairs.begin(), pairs.end(), [&](const FlagPair& p) {
        return (p.a == a && p.b == b) || (p.a == b && p.b == a);
    });
}

bool noCueLeft(int a, int b, Deficiency vision)
{
    return vision != Deficiency::None && flagart::sameLayout(a, b) && looksAlike(a, b, vision);
}

std::vector<std::pair<int, int>> noCuePairs(Deficiency vision)
{
    std::vector<std::pair<int, int>> pairs;
    if (vision == Deficiency::None)
        return pairs;
    for (const FlagPair& p : alikePairs(vision))
        if (flagart::sameLayout(p.a, p.b))
            pairs.emplace_back(p.a, p.b);
    return pairs;
}

std::vector<std::pair<int, int>> likelyPairs()
{
    // One layout, colours swapped or changed: P and S, H and K, L and U, D and J.
    constexpr std::array<std::pair<int, int>, 4> kSwapped{{{25, 28}, {17, 20}, {21, 30}, {13, 19}}};
    constexpr std::size_t kMostAlike = 4; // pairs taken by likeness after the fixed ones
    std::vector<std::pair<int, int>> pairs(kSwapped.begin(), kSwapped.end());
    auto listed = [&pairs](int a, int b) {
        return std::find(pairs.begin(), pairs.end(), std::pair(a, b)) != pairs.end();
    };
    for (int a = 0; a < kFlagCount; ++a)
        for (int b = a + 1; b < kFlagCount; ++b)
            if (flagart::differsOnlyByShape(a, b) && !listed(a, b))
                pairs.emplace_back(a, b);
    std::vector<FlagPair> alike;
    for (int a = 0; a < kFlagCount; ++a)
        for (int b = a + 1; b < kFlagCount; ++b)
            if (!listed(a, b))
                alike.push_back({a, b, 1 - flagart::likeness(a, b)});
    std::stable_sort(alike.begin(), alike.end(), [](const FlagPair& x, const FlagPair& y) {
        return x.difference < y.difference;
    });
    for (std::size_t i = 0; i < kMostAlike && i < alike.size(); ++i)
        pairs.emplace_back(alike[i].a, alike[i].b);
    return pairs;
}

QImage sideBySide(int a, int b, int height, Deficiency vision)
{
    const int gap = height / 4;
    const int width = int(height * kLongest);
    QImage image(2 * width + 3 * gap, height + 2 * gap, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawImage(gap, gap, drawn(a, height));
    p.drawImage(2 * gap + width, gap, drawn(b, height));
    p.end();
    return colourvision::simulate(image, vision);
}

} // namespace alikeflags
