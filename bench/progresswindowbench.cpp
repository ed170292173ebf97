// How long the progress window takes to open over a large progress file: 100,000 answers over
// every card of the deck, a year of practice (the benchmarks' shared fixture). It prints the
// store's queries behind the figures and, for several openings, the time to read the figures,
// to build the window with them and to paint its first frame, and the median of each. Figures,
// not a test: nothing here fails.
//
//   pennolo_progresswindow_bench [ANSWERS]

#include "bench/progressfixture.h"
#include "codes/deck.h"
#include "progress/store.h"
#include "progressview/mastery.h"
#include "progressview/progresswindow.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kDefaultAnswers = 100'000;
constexpr int kOpenings = 7;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double ms(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int answers =
        argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : kDefaultAnswers;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QElapsedTimer timer;
    timer.start();
    if (!fillProgressFile(path, now, answers)) {
        std::fputs("progresswindow_bench: the file could not be filled\n", stderr);
        return 1;
    }
    std::printf("filled %d answers over %lld cards in %.0f ms\n", answers,
                qlonglong(deck::cardsInTeachingOrder().size()), ms(timer));

    timer.restart();
    progress::Store store(path);
    std::printf("store opened in %.1f ms\n", ms(timer));

    // Each of the store's queries behind the figures, once warm.
    store.cardStats();
    const auto each = [&](const char* what, auto&& query) {
        timer.restart();
        query();
        std::printf("  %-18s %.1f ms\n", what, ms(timer));
    };
    std::puts("queries:");
    each("cards", [&] { store.cards(); });
    each("cardStats", [&] { store.cardStats(); });
    each("rightByDirection", [&] { store.rightByDirection(now, mastery::kRecentDays); });
    each("reviewsPerDay", [&] { store.reviewsPerDay(now, mastery::kRecentDays); });
    each("confusions", [&] { store.confusions(mastery::kConfusionCount); });

    std::vector<double> reads, builds, paints, totals;
    for (int i = 0; i < kOpenings; ++i) {
        timer.restart();
        const mastery::Overview overview = mastery::read(store, now);
        reads.push_back(ms(timer));

        QElapsedTimer open;
        open.start();
        auto window = std::make_unique<ProgressWindow>(store, [now] { return now; });
        builds.push_back(ms(open));
        timer.restart();
        window->show();
        window->grab(); // the first frame, painted
        QCoreApplication::processEvents();
        paints.push_back(ms(timer));
        totals.push_back(ms(open));
        std::printf("opening %d: figures read %.1f ms, window built %.1f ms, first frame %.1f ms, "
                    "open %.1f ms\n",
                    i + 1, reads.back(), builds.back(), paints.back(), totals.back());
    }
    std::printf("median: figures read %.1f ms, window built (figures included) %.1f ms, first "
                "frame %.1f ms, open %.1f ms (%s)\n",
                median(reads), median(builds), median(paints), median(totals),
                qPrintable(QGuiApplication::platformName()));
    return 0;
}
