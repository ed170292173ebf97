// Prints what keeping progress in step through a shared folder costs: merging three devices' logs
// of a year of daily practice (about 30,000 answers) into an empty progress file, and then the
// merge of one new session of one device. Each is run a few times on fresh files and the median
// printed, as time on the clock and as processor time (what the merge itself costs, whatever else
// the machine is doing). Figures, not a test: nothing here fails.
//   pennolo_sync_bench [--dir DIR]   (a temporary folder by default)

#include "codes/deck.h"
#include "progress/store.h"
#include "sync/logfile.h"
#include "sync/synchronizer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr qint64 kDay = 24 * 3600 * 1000LL;
constexpr qint64 kSecond = 1000;
constexpr int kDevices = 3;
constexpr int kDays = 365;
constexpr int kAnswersPerDay = 28; // each device; three devices make about 30,000 a year
constexpr int kSession = 20;
constexpr int kRuns = 5;
const QStringList kDirections = {QStringLiteral("name"), QStringLiteral("picture"),
                                 QStringLiteral("meaning")};

// A deterministic stand-in for a learner's ratings: mostly Good, some Again, Hard and Easy.
fsrs::Rating rating(quint32 n)
{
    const quint32 r = (n * 2654435761u) >> 24;
    return r < 30    ? fsrs::Rating::Again
           : r < 60  ? fsrs::Rating::Hard
           : r < 230 ? fsrs::Rating::Good
                     : fsrs::Rating::Easy;
}

QByteArray session(const QStringList& items, int device, qint64 start, int answers, qint64 firstSeq)
{
    QByteArray lines;
    for (int i = 0; i < answers; ++i) {
        logsync::LogEntry entry;
        entry.seq = firstSeq + i;
        entry.at = start + i * 20 * kSecond;
        progress::Attempt& a = entry.answer.attempt;
        const quint32 n = quint32(entry.seq * 7 + device * 131 + i);
        a.kind = QStringLiteral("choose");
        a.mode = QStringLiteral("practice");
        // Spread over every card: 37 shares no factor with the number of cards (120).
        const int card =
            int(quint64(entry.seq * 37 + device * 11) % quint64(items.size() * kDirections.size()));
        a.item = items[card % items.size()];
        a.direction = kDirections[card / items.size()];
        a.rating = rating(n);
        a.correct = a.rating != fsrs::Rating::Again;
        a.given = a.correct ? a.item : items.first();
        a.expected = a.item;
        a.elapsedMs = 2500;
        entry.answer.retention = 0.9;
        lines += logsync::encode(entry);
    }
    return lines;
}

// Processor time of this thread, in ms.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTemporaryDir temporary;
    const qsizetype dirAt = args.indexOf(QStringLiteral("--dir"));
    const QString dir = dirAt > 0 && dirAt + 1 < args.size() ? args[dirAt + 1] : temporary.path();

    QStringList items;
    for (const deck::Item& item : deck::items())
        if (item.flag >= 0)
            items << item.id;

    // A year ending yesterday, each device practising once a day.
    const qint64 start = (QDateTime::currentMSecsSinceEpoch() / kDay - kDays) * kDay;
    const QString shared = dir + QStringLiteral("/shared");
    const QString logs = logsync::logFolder(shared);
    QDir().mkpath(logs);
    const QStringList devices = {QStringLiteral("00000000000000a1"),
                                 QStringLiteral("00000000000000b2"),
                                 QStringLiteral("00000000000000c3")};
    int answers = 0;
    for (int d = 0; d < kDevices; ++d) {
        QByteArray log;
        for (int day = 0; day < kDays; ++day)
            log += session(items, d, start + day * kDay + (8 + 4 * d) * 3600 * kSecond,
                           kAnswersPerDay, qint64(day) * kAnswersPerDay + 1);
        answers += kDays * kAnswersPerDay;
        QFile file(QDir(logs).filePath(logsync::logFileName(devices[d])));
        if (!file.open(QIODevice::WriteOnly) || file.write(log) != log.size())
            return 1;
    }
    const QString first = QDir(logs).filePath(logsync::logFileName(devices[0]));
    const QByteArray firstLog = [&] {
        QFile f(first);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    std::vector<double> full, incremental, fullCpu, incrementalCpu;
    int cards = 0;
    for (int run = 0; run < kRuns; ++run) {
        const QString here = dir + QStringLiteral("/here%1").arg(run);
        QDir().mkpath(here);
        progress::Store store(here + QStringLiteral("/progress.sqlite"));
        logsync::Synchronizer sync(store, here + QStringLiteral("/pennolo.conf"));
        QElapsedTimer timer;
        timer.start();
        double cpu = cpuMs();
        sync.setFolder(shared);
        full.push_back(double(timer.nsecsElapsed()) / 1e6);
        fullCpu.push_back(cpuMs() - cpu);
        if (sync.status().added != answers) {
            std::fprintf(stderr, "merged %d of %d answers\n", sync.status().added, answers);
            return 1;
        }
        cards = int(store.cards().size());

        // One more session of the first device today.
        QFile file(first);
        if (!file.open(QIODevice::Append))
            return 1;
        file.write(session(items, 0, start + kDays * kDay + 9 * 3600 * kSecond, kSession,
                           qint64(kDays) * kAnswersPerDay + 1));
        file.close();
        timer.restart();
        cpu = cpuMs();
        sync.merge();
        incremental.push_back(double(timer.nsecsElapsed()) / 1e6);
        incrementalCpu.push_back(cpuMs() - cpu);
        if (sync.status().added != kSession)
            return 1;
        QFile restore(first);
        if (!restore.open(QIODevice::WriteOnly) || restore.write(firstLog) != firstLog.size())
            return 1;
    }
    std::printf("merge of %d devices' logs, %d answers on %d cards, into an empty progress file: "
                "%.0f ms, %.0f ms of processor time (median of %d)\n",
                kDevices, answers, cards, median(full), median(fullCpu), kRuns);
    std::printf("merge of one new session of %d answers: %.1f ms, %.1f ms of processor time "
                "(median of %d)\n",
                kSession, median(incremental), median(incrementalCpu), kRuns);
    return 0;
}
