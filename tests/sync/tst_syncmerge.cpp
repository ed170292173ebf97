// Keeping progress in step through a shared folder: logs of two and three devices, with
// interleaved answers, undos and a reset, merged on each device and, log by log in every order,
// on a device that answered nothing, all end with the card schedules of one device that saw the
// answers that stand, in time order.

#include "../support/cardanswers.h"
#include "progress/store.h"
#include "sync/logfile.h"
#include "sync/synchronizer.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <numeric>

using fsrs::Rating;

namespace {

constexpr qint64 kHour = 60 * 60 * 1000;
// 2026-03-02 00:00 UTC, before any clock the tests run under.
constexpr qint64 kMonday = 1772409600000;

// One step of a script: a device answers a card, takes its last answer back, merges or resets.
struct Step
{
    enum Action { Answer, Undo, Merge, Reset } action = Answer;
    int device = 0;
    QString item;
    QString direction = QStringLiteral("name");
    Rating rating = Rating::Good;
    qint64 at = 0;
    double retention = 0.9;
    bool stands = true; // whether the answer counts once everything is merged
};

struct Script
{
    int devices = 2;
    QList<Step> steps;
};

Step answer(int device, const char* flag, Rating rating, double hours, bool stands = true,
            double retention = 0.9)
{
    Step s;
    s.device = device;
    s.item = QStringLiteral("flag:") + QLatin1String(flag);
    s.rating = rating;
    s.at = kMonday + qint64(hours * kHour);
    s.stands = stands;
    s.retention = retention;
    return s;
}

Step act(Step::Action action, int device)
{
    Step s;
    s.action = action;
    s.device = device;
    return s;
}

// One device: its own progress file and settings, and the shared folder.
struct Device
{
    Device(const QString& dir, const QString& folder)
        : store(std::make_unique<progress::Store>(dir + QStringLiteral("/progress.sqlite"))),
          sync(std::make_unique<logsync::Synchronizer>(*store,
                                                       dir + QStringLiteral("/pennolo.conf")))
    {
        sync->setFolder(folder);
    }
    std::unique_ptr<progress::Store> store;
    std::unique_ptr<logsync::Synchronizer> sync;
    QList<qint64> answered; // the store's ids of its answers, for undo
};

// Every card's schedule, one line each, for a comparison that shows what differs.
QStringList schedules(progress::Store& store)
{
    QStringList lines;
    for (const progress::CardRow& row : store.cards()) {
        const fsrs::Card& c = row.card;
        if (c.state == fsrs::State::New && c.reps == 0)
            continue; // a card whose answers were all taken back
        lines << QStringLiteral(
                     "%1/%2 state %3 step %4 due %5 s %6 d %7 reps %8 lapses %9 last %10")
                     .arg(row.item, row.direction)
                     .arg(int(c.state))
                     .arg(c.learningSteps)
                     .arg(c.due)
                     .arg(c.stability, 0, 'g', 17)
                     .arg(c.difficulty, 0, 'g', 17)
                     .arg(c.reps)
                     .arg(c.lapses)
                     .arg(c.lastReview);
    }
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(Script)

class TestSyncMerge : public QObject
{
    Q_OBJECT

private slots:
    void mergesToOneTimeOrder_data();
    void mergesToOneTimeOrder();
    void badFilesGiveTheirGoodEntries();
    void figuresTravel();
    void copiedSettingsTakeANewId();
    void holdsMergesDuringAQuestion();
    void anotherFolderGetsEarlierAnswers();
};

void TestSyncMerge::mergesToOneTimeOrder_data()
{
    QTest::addColumn<Script>("script");

    QTest::newRow("two devices, interleaved")
        << Script{2,
                  {answer(0, "a", Rating::Good, 1), answer(1, "a", Rating::Again, 2),
                   answer(0, "b", Rating::Easy, 3), answer(1, "a", Rating::Hard, 26),
                   answer(0, "a", Rating::Good, 50), answer(1, "b", Rating::Good, 51)}};
    QTest::newRow("two devices, undos on both, merged between")
        << Script{2,
                  {answer(0, "a", Rating::Good, 1), act(Step::Merge, 1),
                   answer(1, "a", Rating::Good, 2, false), act(Step::Undo, 1),
                   answer(1, "a", Rating::Again, 3), answer(0, "a", Rating::Easy, 4, false),
                   act(Step::Merge, 1), act(Step::Undo, 0), answer(0, "c", Rating::Hard, 30)}};
    QTest::newRow("two devices, retention changed between answers") << Script{
        2,
        {answer(0, "a", Rating::Good, 1, true, 0.8), answer(1, "a", Rating::Good, 30, true, 0.97),
         answer(0, "a", Rating::Good, 100, true, 0.9)}};
    QTest::newRow("three devices, a reset, a clock that lags")
        << Script{3,
                  {answer(0, "a", Rating::Good, 1, false), answer(1, "a", Rating::Again, 2, false),
                   answer(2, "b", Rating::Good, 3, false), act(Step::Merge, 0), act(Step::Reset, 0),
                   // Given after the reset on a computer whose clock lags: it stays.
                   answer(1, "b", Rating::Hard, 2.5), answer(2, "a", Rating::Good, 5),
                   answer(0, "a", Rating::Easy, 6)}};
    QTest::newRow("three devices, interleaved with undos") << Script{
        3,
        {answer(0, "a", Rating::Good, 1), answer(1, "a", Rating::Good, 1.5),
         answer(2, "a", Rating::Again, 2), answer(2, "b", Rating::Good, 2.5, false),
         act(Step::Undo, 2), answer(1, "b", Rating::Easy, 40), answer(0, "b", Rating::Hard, 41),
         act(Step::Merge, 2), answer(2, "a", Rating::Good, 60),
         answer(1, "c", Rating::Good, 61, false), act(Step::Undo, 1)}};
}

void TestSyncMerge::mergesToOneTimeOrder()
{
    QFETCH(Script, script);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString folder = temp.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(folder));

    std::vector<std::unique_ptr<Device>> devices;
    for (int i = 0; i < script.devices; ++i) {
        const QString dir = temp.filePath(QStringLiteral("device%1").arg(i));
        QVERIFY(QDir().mkpath(dir));
        devices.push_back(std::make_unique<Device>(dir, folder));
    }
    for (const Step& step : std::as_const(script.steps)) {
        Device& d = *devices[std::size_t(step.device)];
        switch (step.action) {
        case Step::Answer: {
            QVERIFY(d.store->setRetention(step.retention));
            const progress::AnswerResult r =
                answerCard(*d.store, step.item, step.direction, step.rating,
                           step.rating != Rating::Again, step.item, 1000, step.at);
            QVERIFY(r.saved);
            d.answered << r.reviewId;
            break;
        }
        case Step::Undo:
            QVERIFY(d.store->undo(d.answered.takeLast()));
            break;
        case Step::Merge:
            QVERIFY(d.sync->merge());
            break;
        case Step::Reset:
            QVERIFY(d.store->resetProgress());
            break;
        }
    }

    // The device that saw everything: the answers that stand, in time order.
    QList<Step> standing;
    for (const Step& step : std::as_const(script.steps))
        if (step.action == Step::Answer && step.stands)
            standing << step;
    std::stable_sort(standing.begin(), standing.end(),
                     [](const Step& a, const Step& b) { return a.at < b.at; });
    progress::Store reference(temp.filePath(QStringLiteral("reference.sqlite")));
    for (const Step& step : std::as_const(standing)) {
        QVERIFY(reference.setRetention(step.retention));
        QVERIFY(answerCard(reference, step.item, step.direction, step.rating,
                           step.rating != Rating::Again, step.item, 1000, step.at)
                    .saved);
    }
    const QStringList expected = schedules(reference);
    QVERIFY(!expected.isEmpty());

    for (auto& d : devices) {
        QVERIFY(d->sync->merge());
        QCOMPARE(schedules(*d->store), expected);
    }

    // A device that answered nothing finds the logs one at a time, in every order.
    const QStringList logs =
        QDir(logsync::logFolder(folder)).entryList({QStringLiteral("*.log")}, QDir::Files);
    QCOMPARE(logs.size(), script.devices);
    QList<int> order(logs.size());
    std::iota(order.begin(), order.end(), 0);
    int run = 0;
    do {
        const QString dir = temp.filePath(QStringLiteral("merger%1").arg(run));
        const QString ownFolder = dir + QStringLiteral("/shared");
        QVERIFY(QDir().mkpath(logsync::logFolder(ownFolder)));
        Device merger(dir, ownFolder);
        for (int i : std::as_const(order)) {
            QVERIFY(QFile::copy(QDir(logsync::logFolder(folder)).filePath(logs[i]),
                                QDir(logsync::logFolder(ownFolder)).filePath(logs[i])));
            QVERIFY(merger.sync->merge());
        }
        QCOMPARE(schedules(*merger.store), expected);
        ++run;
    } while (std::next_permutation(order.begin(), order.end()));
}

void TestSyncMerge::badFilesGiveTheirGoodEntries()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString folder = temp.filePath(QStringLiteral("shared"));
    const QString logs = logsync::logFolder(folder);
    QVERIFY(QDir().mkpath(logs));

    // A device's log: two good answers, garbage, a line of a newer version, a line whose
    // checksum does not match, and a last line cut short.
    auto entry = [](qint64 seq, const char* flag, double hours) {
        logsync::LogEntry e;
        e.seq = seq;
        e.at = kMonday + qint64(hours * kHour);
        progress::Attempt& a = e.answer.attempt;
        a.kind = QStringLiteral("choose");
        a.mode = QStringLiteral("practice");
        a.item = QStringLiteral("flag:") + QLatin1String(flag);
        a.direction = QStringLiteral("name");
        a.given = a.expected = a.item;
        a.correct = true;
        a.rating = Rating::Good;
        return logsync::encode(e);
    };
    QByteArray changed = entry(4, "d", 4);
    changed.replace("flag:d", "flag:e");
    const QByteArray text = entry(1, "a", 1) + "\x01\xff not an entry\n" +
                            "9 00000000 {\"from\":\"the future\"}\n" + entry(2, "b", 2) + changed +
                            entry(3, "c", 3).chopped(10);
    const QString other = QStringLiteral("0123456789abcdef");
    QFile file(QDir(logs).filePath(logsync::logFileName(other)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    // A conflict copy holding one of the same answers and one of its own.
    QFile copy(
        QDir(logs).filePath(other + QStringLiteral(".sync-conflict-20260302-120000-ABC.log")));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(entry(1, "a", 1) + entry(5, "f", 5));
    copy.close();
    // A file that is not a log is left alone.
    QFile note(QDir(logs).filePath(QStringLiteral("notes.txt")));
    QVERIFY(note.open(QIODevice::WriteOnly));
    note.write("nothing\n");
    note.close();

    Device device(temp.filePath(QStringLiteral("here")), QString());
    QVERIFY(answerCard(*device.store, QStringLiteral("flag:z"), QStringLiteral("name"),
                       Rating::Good, true, QStringLiteral("flag:z"), 1000, kMonday)
                .saved);
    QSignalSpy found(device.sync.get(), &logsync::Synchronizer::problemFound);
    device.sync->setFolder(folder);
    QVERIFY(device.store->card(QStringLiteral("flag:z"), QStringLiteral("name")));
    for (const char* flag : {"a", "b", "f"})
        QVERIFY2(device.store->card(QStringLiteral("flag:") + QLatin1String(flag),
                                    QStringLiteral("name")),
                 flag);
    for (const char* flag : {"c", "d", "e"})
        QVERIFY2(!device.store->card(QStringLiteral("flag:") + QLatin1String(flag),
                                     QStringLiteral("name")),
                 flag);
    QCOMPARE(device.sync->status().added, 3);
    // Damaged lines, the newer line and the conflict copy: each said once.
    QCOMPARE(found.size(), 3);
    device.sync->merge();
    QCOMPARE(found.size(), 3);

    // The cut line completed by its device is read at the next merge.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.chopped(entry(3, "c", 3).size() - 10) + entry(3, "c", 3));
    file.close();
    QVERIFY(device.sync->merge());
    QVERIFY(device.store->card(QStringLiteral("flag:c"), QStringLiteral("name")));

    // This device's own log holds the answer it gave, and only that.
    const QString own = QDir(logs).filePath(logsync::logFileName(device.sync->deviceId()));
    logsync::LogRead read;
    QVERIFY(logsync::readFile(own, 0, &read));
    QCOMPARE(read.entries.size(), 1);
    QCOMPARE(read.entries[0].answer.attempt.item, QStringLiteral("flag:z"));
}

void TestSyncMerge::figuresTravel()
{
    // A flash round's last answer, with its display time and threshold, and an answer without
    // figures, reach the other device as they were kept.
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString folder = temp.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(folder));
    Device first(temp.filePath(QStringLiteral("first")), folder);
    Device second(temp.filePath(QStringLiteral("second")), folder);
    const QString figures = QStringLiteral("shown=125.9 flags=158.5");
    for (const QString& kept : {figures, QString()}) {
        progress::Attempt a;
        a.kind = QStringLiteral("flash");
        a.mode = QStringLiteral("drill");
        a.source = QStringLiteral("flash");
        a.item = a.given = a.expected = QStringLiteral("flag:b");
        a.correct = true;
        a.answeredAt = kMonday + (kept.isEmpty() ? kHour : 0);
        a.figures = kept;
        QVERIFY(first.store->record(a).saved);
    }
    QVERIFY(first.sync->merge());
    QVERIFY(second.sync->merge());
    const QList<QPair<qint64, QString>> arrived = second.store->figuresOf(QStringLiteral("flash"));
    QCOMPARE(arrived.size(), 1);
    QCOMPARE(arrived[0], qMakePair(kMonday, figures));
}

void TestSyncMerge::copiedSettingsTakeANewId()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString folder = temp.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(folder));
    const QString first = temp.filePath(QStringLiteral("first"));
    const QString second = temp.filePath(QStringLiteral("second"));
    QVERIFY(QDir().mkpath(first) && QDir().mkpath(second));

    auto a = std::make_unique<Device>(first, folder);
    QVERIFY(answerCard(*a->store, QStringLiteral("flag:a"), QStringLiteral("name"), Rating::Good,
                       true, QStringLiteral("flag:a"), 1000, kMonday)
                .saved);
    const QString id = a->sync->deviceId();
    // The home folder copied onto a second computer: the same settings and progress.
    a.reset();
    QVERIFY(QFile::copy(first + "/pennolo.conf", second + "/pennolo.conf"));
    QVERIFY(QFile::copy(first + "/progress.sqlite", second + "/progress.sqlite"));
    a = std::make_unique<Device>(first, folder);
    Device b(second, folder);
    QCOMPARE(b.sync->deviceId(), id);
    QVERIFY(answerCard(*b.store, QStringLiteral("flag:b"), QStringLiteral("name"), Rating::Good,
                       true, QStringLiteral("flag:b"), 1000, kMonday + kHour)
                .saved);
    // The first computer finds an entry it did not write under its id.
    QSignalSpy changed(a->sync.get(), &logsync::Synchronizer::deviceChanged);
    QVERIFY(a->sync->merge());
    QCOMPARE(changed.size(), 1);
    QVERIFY(a->sync->deviceId() != id);
    QVERIFY(a->store->card(QStringLiteral("flag:b"), QStringLiteral("name")));
    // Its next answer goes to a log of its own, which the second computer merges.
    QVERIFY(answerCard(*a->store, QStringLiteral("flag:c"), QStringLiteral("name"), Rating::Good,
                       true, QStringLiteral("flag:c"), 1000, kMonday + 2 * kHour)
                .saved);
    QVERIFY(b.sync->merge());
    QVERIFY(b.store->card(QStringLiteral("flag:c"), QStringLiteral("name")));

    // Settings made on another machine take a new id as they are read.
    QSettings settings(second + "/pennolo.conf", QSettings::IniFormat);
    settings.setValue(QStringLiteral("sync/machine"), QStringLiteral("another machine"));
    settings.sync();
    const QString before = b.sync->deviceId();
    Device moved(second, folder);
    QVERIFY(moved.sync->deviceId() != before);
}

void TestSyncMerge::holdsMergesDuringAQuestion()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString folder = temp.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(folder));
    Device a(temp.filePath(QStringLiteral("a")), folder);
    Device b(temp.filePath(QStringLiteral("b")), folder);
    QVERIFY(answerCard(*a.store, QStringLiteral("flag:a"), QStringLiteral("name"), Rating::Good,
                       true, QStringLiteral("flag:a"), 1000, kMonday)
                .saved);
    QSignalSpy merged(b.sync.get(), &logsync::Synchronizer::merged);
    bool questionOpen = true;
    b.sync->setBusy([&questionOpen] { return questionOpen; });
    QVERIFY(b.sync->pollTimer().isActive());
    QCOMPARE(b.sync->pollTimer().interval(), 60 * 1000);
    b.sync->poll();
    QCOMPARE(merged.size(), 0);
    QVERIFY(!b.store->card(QStringLiteral("flag:a"), QStringLiteral("name")));
    questionOpen = false;
    b.sync->poll();
    QCOMPARE(merged.size(), 1);
    QVERIFY(b.store->card(QStringLiteral("flag:a"), QStringLiteral("name")));
}

void TestSyncMerge::anotherFolderGetsEarlierAnswers()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString first = temp.filePath(QStringLiteral("first"));
    const QString second = temp.filePath(QStringLiteral("second"));
    QVERIFY(QDir().mkpath(first) && QDir().mkpath(second));
    Device a(temp.filePath(QStringLiteral("a")), first);
    a.sync->setDeviceName(QStringLiteral("Laptop"));
    for (const char* flag : {"a", "b"})
        QVERIFY(answerCard(*a.store, QStringLiteral("flag:") + QLatin1String(flag),
                           QStringLiteral("name"), Rating::Good, true, QString(), 1000, kMonday)
                    .saved);
    QVERIFY(a.store->undo(2));

    // Moved to another folder, where a second computer already keeps its answers.
    Device b(temp.filePath(QStringLiteral("b")), second);
    a.sync->setFolder(second);
    QVERIFY(b.sync->merge());
    QVERIFY(b.store->card(QStringLiteral("flag:a"), QStringLiteral("name")));
    QVERIFY(!b.store->card(QStringLiteral("flag:b"), QStringLiteral("name")));
    const QList<logsync::DeviceSeen> seen = b.sync->devices();
    QVERIFY(std::any_of(seen.cbegin(), seen.cend(), [&](const logsync::DeviceSeen& d) {
        return d.id == a.sync->deviceId() && d.name == QStringLiteral("Laptop");
    }));

    // Back in the first folder, whose log holds them already: each counts once there.
    a.sync->setFolder(first);
    Device c(temp.filePath(QStringLiteral("c")), first);
    const std::optional<progress::CardRow> once =
        c.store->card(QStringLiteral("flag:a"), QStringLiteral("name"));
    QVERIFY(once);
    QCOMPARE(once->card.reps, 1);
}

QTEST_GUILESS_MAIN(TestSyncMerge)
#include "tst_syncmerge.moc"
