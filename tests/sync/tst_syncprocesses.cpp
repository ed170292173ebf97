// Two Pennolo programs keeping one progress through a shared folder, each with its own data: they
// answer one after the other and at the same time, and both end with the same schedules; a
// program killed in the middle of writing its log leaves the others merging every entry it
// finished.

#include "progress/store.h"
#include "sync/synchronizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// 2026-03-02 08:00 UTC.
constexpr qint64 kStart = 1772438400000;
constexpr qint64 kHour = 60 * 60 * 1000;
constexpr int kWaitMs = 60000;

QString writer()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/sync_writer");
}

// Starts a writer for the data in `dir`; COUNT answers from `start`.
void start(QProcess& process, const QString& dir, const QString& folder, int count, qint64 from,
           bool cut = false)
{
    QStringList args = {dir, folder, QString::number(count), QString::number(from)};
    if (cut)
        args << QStringLiteral("--cut");
    process.start(writer(), args);
}

// What a writer printed once it ended well.
QByteArray finished(QProcess& process)
{
    if (!process.waitForFinished(kWaitMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return "failed: " + process.readAllStandardError();
    return process.readAllStandardOutput();
}

} // namespace

class TestSyncProcesses : public QObject
{
    Q_OBJECT
private slots:
    void twoProgramsEndAlike();
    void writerKilledMidAppend();
};

void TestSyncProcesses::twoProgramsEndAlike()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString folder = temp.filePath(QStringLiteral("shared"));
    const QString home = temp.filePath(QStringLiteral("home"));
    const QString boat = temp.filePath(QStringLiteral("boat"));
    for (const QString& dir : {folder, home, boat})
        QVERIFY(QDir().mkpath(dir));

    // One after the other, then both at once.
    QProcess a, b;
    start(a, home, folder, 6, kStart);
    QVERIFY(!finished(a).startsWith("failed"));
    start(b, boat, folder, 6, kStart + kHour);
    QVERIFY(!finished(b).startsWith("failed"));
    start(a, home, folder, 30, kStart + 24 * kHour);
    start(b, boat, folder, 30, kStart + 24 * kHour + 30 * 1000);
    QVERIFY(!finished(a).startsWith("failed"));
    QVERIFY(!finished(b).startsWith("failed"));

    // Each merges what the other wrote, and both hold the same schedules.
    start(a, home, folder, 0, kStart);
    const QByteArray atHome = finished(a);
    start(b, boat, folder, 0, kStart);
    const QByteArray onBoard = finished(b);
    QVERIFY2(!atHome.startsWith("failed") && !atHome.isEmpty(), atHome.constData());
    QCOMPARE(onBoard, atHome);
    QCOMPARE(atHome.count('\n'), 3);
}

void TestSyncProcesses::writerKilledMidAppend()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString folder = temp.filePath(QStringLiteral("shared"));
    const QString boat = temp.filePath(QStringLiteral("boat"));
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(boat));

    QProcess cut;
    start(cut, boat, folder, 5, kStart, true);
    QVERIFY(cut.waitForReadyRead(kWaitMs));
    QCOMPARE(cut.readAllStandardOutput(), QByteArray("cut\n"));
    cut.kill();
    QVERIFY(cut.waitForFinished(kWaitMs));

    progress::Store store(temp.filePath(QStringLiteral("here.sqlite")));
    logsync::Synchronizer sync(store, temp.filePath(QStringLiteral("here.conf")));
    QSignalSpy problems(&sync, &logsync::Synchronizer::problemFound);
    sync.setFolder(folder);
    QVERIFY(sync.status().ok);
    QCOMPARE(sync.status().added, 5);
    QCOMPARE(problems.size(), 0); // a line not finished yet is no fault

    // Started again, the writer ends the cut line before its next entry: that line is reported
    // once as unreadable, and the new answer comes in.
    QProcess again;
    start(again, boat, folder, 1, kStart + kHour);
    QVERIFY(!finished(again).startsWith("failed"));
    QVERIFY(sync.merge());
    QCOMPARE(sync.status().added, 1);
    QCOMPARE(problems.size(), 1);
    QVERIFY(sync.merge());
    QCOMPARE(problems.size(), 1);
    QCOMPARE(store.cards().size(), 3);
}

QTEST_GUILESS_MAIN(TestSyncProcesses)
#include "tst_syncprocesses.moc"
