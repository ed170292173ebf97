// Several Pennolo programs on one progress file: a program killed at any moment loses no
// answer it reported and leaves a sound file; two programs answering the same cards at once
// both keep every answer, each scheduled from the card's latest state.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include <csignal>

namespace {

QString answerer()
{
    return QCoreApplication::applicationDirPath() + "/progress_answerer";
}

// The ids a helper reported, one a line.
QList<qint64> reportedIds(QProcess& process, QByteArray* pending)
{
    pending->append(process.readAllStandardOutput());
    QList<qint64> ids;
    qsizetype end;
    while ((end = pending->indexOf('\n')) >= 0) {
        ids << pending->left(end).toLongLong();
        pending->remove(0, end + 1);
    }
    return ids;
}

struct FileState
{
    QString integrity;
    QSet<qint64> reviewIds;
    bool repsMatchReviews = false; // each card's reps equals the answers kept for it
};

FileState readFile(const QString& path)
{
    FileState state;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "check");
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (db.open() && query.exec("PRAGMA integrity_check") && query.next())
            state.integrity = query.value(0).toString();
        query.exec("SELECT id FROM reviews");
        while (query.next())
            state.reviewIds.insert(query.value(0).toLongLong());
        query.exec("SELECT count(*) FROM cards c WHERE c.reps <> (SELECT count(*) FROM "
                   "reviews r WHERE r.card_id = c.id AND r.undone = 0)");
        state.repsMatchReviews = query.next() && query.value(0).toInt() == 0;
    }
    QSqlDatabase::removeDatabase("check");
    return state;
}

} // namespace

class TestStoreProcesses : public QObject
{
    Q_OBJECT

private slots:
    void killedMidAnswerKeepsWhatItReported()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        QRandomGenerator random(20261213);
        constexpr int kRounds = 250;
        QSet<qint64> reported;
        for (int round = 0; round < kRounds; ++round) {
            QProcess helper;
            helper.start(answerer(), {path, "-1", QString::number(round)});
            QVERIFY2(helper.waitForStarted(10000), qPrintable(helper.errorString()));
            // Half the kills land at any moment from start-up on, the file's first set-up
            // included; the other half once answers flow, however slowly the helper starts.
            if (round % 2 == 1)
                helper.waitForReadyRead(10000);
            QTest::qWait(int(random.bounded(round % 2 == 1 ? 30 : 120)));
            ::kill(pid_t(helper.processId()), SIGKILL);
            QVERIFY(helper.waitForFinished(10000));
            QByteArray pending;
            for (qint64 id : reportedIds(helper, &pending))
                reported.insert(id);
            QVERIFY2(helper.exitStatus() == QProcess::CrashExit,
                     helper.readAllStandardError().constData());
        }
        QVERIFY2(reported.size() >= kRounds / 2, "the helper answered too little to tell anything");
        const FileState state = readFile(path);
        QCOMPARE(state.integrity, "ok");
        QVERIFY(state.reviewIds.size() >= reported.size());
        QVERIFY(state.reviewIds.contains(reported));
        QVERIFY(state.repsMatchReviews);
        QCOMPARE(QDir(dir.path()).entryList({"*.corrupt-*"}), QStringList());
        qInfo("%d rounds, %lld answers reported, %lld kept", kRounds, qint64(reported.size()),
              qint64(state.reviewIds.size()));
    }

    void twoProgramsAnswerAtOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        constexpr int kAnswers = 150;
        QProcess first, second;
        first.start(answerer(), {path, QString::number(kAnswers), "1"});
        second.start(answerer(), {path, QString::number(kAnswers), "2"});
        QVERIFY(first.waitForFinished(120000));
        QVERIFY(second.waitForFinished(120000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        QByteArray pending;
        QSet<qint64> ids;
        const QList<qint64> a = reportedIds(first, &pending);
        const QList<qint64> b = reportedIds(second, &pending);
        QCOMPARE(a.size(), kAnswers);
        QCOMPARE(b.size(), kAnswers);
        for (qint64 id : a + b)
            ids.insert(id);
        QCOMPARE(ids.size(), 2 * kAnswers);
        const FileState state = readFile(path);
        QCOMPARE(state.integrity, "ok");
        QCOMPARE(state.reviewIds, ids);
        QVERIFY(state.repsMatchReviews);
    }

    void programsStartingTogetherShareOneFile()
    {
        // Several programs open a file that none of them has made yet, a few times over: one
        // makes it, the others wait for it, and none takes it for a broken or foreign file.
        constexpr int kPrograms = 4, kAnswers = 10, kRounds = 15;
        for (int round = 0; round < kRounds; ++round) {
            QTemporaryDir dir;
            const QString path = dir.filePath("progress.sqlite");
            std::vector<std::unique_ptr<QProcess>> programs;
            for (int p = 0; p < kPrograms; ++p) {
                programs.push_back(std::make_unique<QProcess>());
                programs.back()->start(answerer(),
                                       {path, QString::number(kAnswers), QString::number(p + 1)});
            }
            QSet<qint64> ids;
            QByteArray pending;
            for (auto& program : programs) {
                QVERIFY(program->waitForFinished(120000));
                QCOMPARE(program->exitCode(), 0);
                for (qint64 id : reportedIds(*program, &pending))
                    ids.insert(id);
            }
            QCOMPARE(ids.size(), kPrograms * kAnswers);
            const FileState state = readFile(path);
            QCOMPARE(state.integrity, "ok");
            QCOMPARE(state.reviewIds, ids);
            QVERIFY2(QDir(dir.path()).entryList({"*.corrupt-*"}).isEmpty(),
                     "a file was moved aside");
        }
    }
};

QTEST_GUILESS_MAIN(TestStoreProcesses)
#include "tst_storeprocesses.moc"
