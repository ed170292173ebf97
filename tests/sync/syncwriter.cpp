// A second Pennolo for the tests, keeping its progress in step through a shared folder: answers
// COUNT cards (at START, a minute apart, each written to its log as it is kept), then either
// merges and prints every card's schedule, or, with --cut, starts one more entry of its log,
// writes half of it and waits to be killed, as a program stopped in the middle of an append.
//   sync_writer DIR FOLDER COUNT START [--cut]
// DIR holds its progress file and settings; FOLDER is the shared folder.

#include "../support/cardanswers.h"
#include "progress/store.h"
#include "sync/logfile.h"
#include "sync/synchronizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fputs("usage: sync_writer DIR FOLDER COUNT START [--cut]\n", stderr);
        return 2;
    }
    const QString dir = args[1];
    progress::Store store(dir + QStringLiteral("/progress.sqlite"));
    logsync::Synchronizer sync(store, dir + QStringLiteral("/pennolo.conf"));
    sync.setFolder(args[2]);
    const int count = args[3].toInt();
    const qint64 start = args[4].toLongLong();
    const QStringList items = {QStringLiteral("flag:a"), QStringLiteral("flag:b"),
                               QStringLiteral("flag:c")};
    constexpr qint64 kMinute = 60 * 1000;
    for (int i = 0; i < count; ++i) {
        const QString& item = items[i % items.size()];
        const auto rating = fsrs::Rating(1 + (i * 7 + int(start / kMinute)) % 4);
        if (!answerCard(store, item, QStringLiteral("name"), rating, rating != fsrs::Rating::Again,
                        item, 500, start + i * kMinute)
                 .saved)
            return 1;
    }
    if (args.contains(QStringLiteral("--cut"))) {
        QFile log(
            QDir(logsync::logFolder(args[2])).filePath(logsync::logFileName(sync.deviceId())));
        if (!log.open(QIODevice::Append))
            return 1;
        log.write("1 0123abcd {\"t\":\"answer\",\"seq\":");
        log.flush();
        std::puts("cut");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    }
    if (!sync.merge())
        return 1;
    for (const progress::CardRow& row : store.cards())
        std::printf("%s/%s %d %lld %.17g %.17g %d %d\n", qPrintable(row.item),
                    qPrintable(row.direction), int(row.card.state), qint64(row.card.due),
                    row.card.stability, row.card.difficulty, row.card.reps, row.card.lapses);
    return 0;
}
