// Prints what the progress store costs: storing one answer (synchronous=FULL, every answer its
// own transaction), and over a file of 100,000 answers, opening it with the start page's counts
// and computing the progress window's figures. Figures, not a test: nothing here fails.
//   pennolo_progress_bench [--dir DIR]   (a temporary folder by default)

#include "bench/progressfixture.h"
#include "codes/deck.h"
#include "progress/store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

constexpr qint64 kDay = 24 * 3600 * 1000LL;
constexpr int kAnswers = 400;
constexpr int kBigReviews = 100000;
constexpr int kRepeats = 7;

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const auto at = std::size_t(p * double(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

template <typename F> double millis(F&& f)
{
    QElapsedTimer timer;
    timer.start();
    f();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTemporaryDir temporary;
    const qsizetype dirAt = args.indexOf(QStringLiteral("--dir"));
    const QString dir = dirAt > 0 && dirAt + 1 < args.size() ? args[dirAt + 1] : temporary.path();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();

    // One answer: read the card, schedule it, write card and review, commit with fsync.
    {
        progress::Store store(dir + QStringLiteral("/answers.sqlite"));
        QStringList items;
        for (const deck::Item& item : deck::items())
            items << item.id;
        std::vector<double> costs;
        for (int i = 0; i < kAnswers; ++i) {
            const QString& item = items[i % items.size()];
            progress::Attempt attempt;
            attempt.kind = QStringLiteral("choose");
            attempt.mode = QStringLiteral("practice");
            attempt.item = item;
            attempt.direction = QStringLiteral("name");
            attempt.given = item;
            attempt.expected = item;
            attempt.correct = true;
            attempt.rating = fsrs::Rating::Good;
            attempt.elapsedMs = 900;
            attempt.answeredAt = now + i;
            costs.push_back(millis([&] { store.record(attempt); }));
        }
        std::printf("store one answer (%d answers, synchronous=FULL): median %.2f ms, p99 %.2f "
                    "ms\n",
                    kAnswers, percentile(costs, 0.5), percentile(costs, 0.99));
    }

    const QString big = dir + QStringLiteral("/big.sqlite");
    if (!fillProgressFile(big, now, kBigReviews)) {
        std::fputs("could not write the file of 100,000 answers\n", stderr);
        return 1;
    }
    std::vector<double> opening, figures;
    std::array<std::vector<double>, 6> parts;
    int due = 0;
    for (int i = 0; i < kRepeats; ++i) {
        std::optional<progress::Store> store;
        opening.push_back(millis([&] {
            store.emplace(big);
            store->newCardsToday(now);
            due = store->dueCount(now);
            store->nextDue(now);
        }));
        std::array<double, 6> part{};
        part[0] = millis([&] { store->cardStats(); });
        part[1] = millis([&] { store->reviewsPerDay(now); });
        part[2] = millis([&] { store->rightByDirection(now); });
        part[3] = millis([&] { store->confusions(10); });
        part[4] = millis([&] { store->lastExam(); });
        part[5] = millis([&] { store->lastDrills(10); });
        figures.push_back(std::accumulate(part.begin(), part.end(), 0.0));
        for (std::size_t k = 0; k < part.size(); ++k)
            parts[k].push_back(part[k]);
    }
    std::printf("open a file of %d answers and count the start page (%d due): median %.1f ms, "
                "worst %.1f ms (target under 100 ms)\n",
                kBigReviews, due, percentile(opening, 0.5), percentile(opening, 1));
    std::printf("the progress window's figures over it: median %.1f ms, worst %.1f ms (target "
                "under 200 ms)\n",
                percentile(figures, 0.5), percentile(figures, 1));
    const auto names =
        std::to_array<const char*>({"card figures", "answers per day", "right per direction",
                                    "confusions", "last exam", "last drills"});
    for (std::size_t k = 0; k < names.size(); ++k)
        std::printf("  %-20s median %.1f ms\n", names[k], percentile(parts[k], 0.5));
    return 0;
}
