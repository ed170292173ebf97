// Prints, for each colour vision, the pairs of flags that it makes hard to tell apart (mean
// CIEDE2000 difference under 10 as that vision sees them) and how long working them out took;
// with a folder as argument, saves the most alike pair of each vision there side by side, as
// that vision sees it
// ("alike-protan.png", ...). Figures, not a test.
//   pennolo_alike_bench [FOLDER]

#include "codes/flagtable.h"
#include "pictures/alikeflags.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int kNearest = 4;
}

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    using colourvision::Deficiency;
    for (Deficiency vision :
         {Deficiency::None, Deficiency::Protan, Deficiency::Deutan, Deficiency::Tritan}) {
        QElapsedTimer clock;
        clock.start();
        const auto& pairs = alikeflags::alikePairs(vision);
        const qint64 ms = clock.elapsed();
        const char* name = vision == Deficiency::None ? "normal" : colourvision::keyOf(vision);
        std::printf("%s: %zu pairs under %.0f (%lld ms)\n", name, pairs.size(),
                    alikeflags::kAlikeBelow, static_cast<long long>(ms));
        for (const alikeflags::FlagPair& p : pairs)
            std::printf("  %-20s %-20s %5.2f\n", FlagTable.at(std::size_t(p.a)).displayName.data(),
                        FlagTable.at(std::size_t(p.b)).displayName.data(), p.difference);
        // The nearest pairs that stay apart, for comparison.
        std::vector<alikeflags::FlagPair> near;
        for (int a = 0; a < kFlagCount; ++a)
            for (int b = a + 1; b < kFlagCount; ++b)
                if (const double d = alikeflags::meanDifference(a, b, vision);
                    d >= alikeflags::kAlikeBelow)
                    near.push_back({a, b, d});
        std::partial_sort(near.begin(), near.begin() + kNearest, near.end(),
                          [](const auto& x, const auto& y) { return x.difference < y.difference; });
        std::printf("  nearest apart:\n");
        for (int i = 0; i < kNearest; ++i)
            std::printf("  %-20s %-20s %5.2f\n",
                        FlagTable.at(std::size_t(near[std::size_t(i)].a)).displayName.data(),
                        FlagTable.at(std::size_t(near[std::size_t(i)].b)).displayName.data(),
                        near[std::size_t(i)].difference);
        const alikeflags::FlagPair most = pairs.empty() ? near.front() : pairs.front();
        if (!folder.isEmpty())
            alikeflags::sideBySide(most.a, most.b, 160, vision)
                .save(
                    QDir(folder).filePath(QStringLiteral("alike-%1.png").arg(QLatin1String(name))));
    }
    return 0;
}
