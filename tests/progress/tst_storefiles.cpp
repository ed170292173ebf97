// The progress store over files it did not write or that were damaged: each opens with the
// right outcome and message, a bad file is moved aside (never deleted), a newer one is left as
// it is; and files of older versions are brought up to date with their data.

#include "../support/cardanswers.h"
#include "progress/schema.h"
#include "progress/store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>

#include <sys/resource.h>
#include <unistd.h>

using namespace progress;
using fsrs::Rating;

namespace {

// A fixed clock in milliseconds for answers the tests write; the same value appears as the review
// time in the version 1 rows and as the time of the new card checked after the undo, so old rows
// and new answers share one clock.
constexpr qint64 kNow = 1772409600000;
// The user and group "nobody", as whom the superuser opens a file that may only be read.
constexpr uid_t kNobody = 65534;

// Each kind of file put at the store's path before it opens; the switch in badFiles builds each
// one.
enum class Fixture {
    Empty,
    RandomBytes,
    Truncated,
    OtherSchema,
    LacksAColumn,
    Newer,
    Directory,
    ReadOnly
};
// Fresh: the store starts a new file with no problem; MovedAside: the bad file is renamed beside
// it and a new file is made; Untouched: the file stays byte for byte and the store does not save;
// NotSaving: nothing can be written, so practice goes on in memory.
enum class Expect { Fresh, MovedAside, Untouched, NotSaving };

// Runs statements on a file through a connection of the test's own.
bool execAll(const QString& path, const QStringList& statements)
{
    // Set by the open below, so a file that cannot be opened makes every statement skip and the
    // call return false.
    bool ok = true;
    {
        // A named connection of its own keeps clear of the default connection and of the store's;
        // the inner block ends db and query before removeDatabase, which Qt needs so that no query
        // still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fixture");
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        // After the first failing statement, the rest are skipped and only the first failure is
        // logged.
        for (const QString& s : statements)
            if (ok && !query.exec(s)) {
                qWarning() << s << query.lastError().text();
                ok = false;
            }
    }
    QSqlDatabase::removeDatabase("fixture");
    return ok;
}

// Gives the first column of the first row, or an invalid QVariant if the open, the query or the
// row fails; toInt() on that gives 0 and toString() an empty string.
QVariant scalar(const QString& path, const QString& sql)
{
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "scalar");
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (db.open() && query.exec(sql) && query.next())
            value = query.value(0);
    }
    QSqlDatabase::removeDatabase("scalar");
    return value;
}

// An unreadable or missing path gives an empty array, so a missing file, a folder and an empty
// file all compare equal as "before".
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when every byte was written; an empty array still creates or truncates the file and
// writes 0 of 0 bytes, which is how Fixture::Empty makes a zero-length file.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The files moved aside beside `path` as damaged.
QStringList movedAside(const QString& path)
{
    // Matches only names starting with the file's own name plus ".corrupt-"; AllEntries lets a
    // moved-aside folder count too. The -wal and -shm companions are dropped so that one moved
    // database counts once.
    QStringList list;
    const QFileInfo info(path);
    for (const QFileInfo& f :
         info.dir().entryInfoList({info.fileName() + ".corrupt-*"}, QDir::AllEntries))
        if (!f.fileName().endsWith("-wal") && !f.fileName().endsWith("-shm"))
            list << f.absoluteFilePath();
    return list;
}

// A progress file with some answers, written by this program.
void writeProgress(const QString& path, int answers)
{
    // The store closes when the function returns; answers alternate between two items at times
    // kNow + i, and each carries a 200-character answer so that 300 of them make a file well over
    // 40000 bytes.
    Store store(path);
    for (int i = 0; i < answers; ++i)
        answerCard(store, i % 2 ? "flag:a" : "signal:NC", "name", Rating::Good, true,
                   QString(200, QChar('x')), 0, kNow + i);
}

// Version 1 as it was first written, and the tables it had.
const QStringList kVersion1 = {
    "CREATE TABLE cards(id INTEGER PRIMARY KEY, item TEXT NOT NULL, direction TEXT NOT NULL, "
    "state INTEGER NOT NULL, learning_steps INTEGER NOT NULL, due INTEGER NOT NULL, stability "
    "REAL NOT NULL, difficulty REAL NOT NULL, reps INTEGER NOT NULL, lapses INTEGER NOT NULL, "
    "last_review INTEGER, UNIQUE(item, direction))",
    "CREATE TABLE reviews(id INTEGER PRIMARY KEY, card_id INTEGER NOT NULL REFERENCES cards(id), "
    "reviewed_at INTEGER NOT NULL, rating INTEGER NOT NULL, correct INTEGER NOT NULL, answer "
    "TEXT, elapsed_ms INTEGER, undone INTEGER NOT NULL DEFAULT 0, prev_state INTEGER NOT NULL, "
    "prev_learning_steps INTEGER NOT NULL, prev_due INTEGER NOT NULL, prev_stability REAL NOT "
    "NULL, prev_difficulty REAL NOT NULL, prev_reps INTEGER NOT NULL, prev_lapses INTEGER NOT "
    "NULL, prev_last_review INTEGER)",
    "CREATE INDEX reviews_by_card ON reviews(card_id, undone, correct)",
    "CREATE INDEX reviews_by_time ON reviews(reviewed_at)",
    "CREATE INDEX reviews_wrong ON reviews(card_id, answer) WHERE correct = 0 AND undone = 0",
    // One card answered twice, the second answer taken back.
    "INSERT INTO cards VALUES(1, 'flag:k', 'picture', 2, 0, 1772496000000, 3.5, 5.25, 1, 0, "
    "1772409600000)",
    "INSERT INTO reviews(card_id, reviewed_at, rating, correct, answer, elapsed_ms, undone, "
    "prev_state, prev_learning_steps, prev_due, prev_stability, prev_difficulty, prev_reps, "
    "prev_lapses, prev_last_review) VALUES(1, 1772409600000, 4, 1, 'flag:k', 700, 0, 0, 0, "
    "1772409600000, 0, 0, 0, 0, NULL)",
    "INSERT INTO reviews(card_id, reviewed_at, rating, correct, answer, elapsed_ms, undone, "
    "prev_state, prev_learning_steps, prev_due, prev_stability, prev_difficulty, prev_reps, "
    "prev_lapses, prev_last_review) VALUES(1, 1772413200000, 1, 0, 'flag:r', 900, 1, 2, 0, "
    "1772496000000, 3.5, 5.25, 1, 0, 1772409600000)",
    "PRAGMA user_version = 1",
};
// Version 2 added the exam's name to each answer.
const QStringList kVersion2 = {
    "ALTER TABLE reviews ADD COLUMN exam TEXT",
    "CREATE INDEX reviews_in_exams ON reviews(exam) WHERE exam IS NOT NULL",
    "UPDATE reviews SET exam = 'Letters' WHERE id = 1",
    "PRAGMA user_version = 2",
};
// Version 3 added the signal-lamp drills.
const QStringList kVersion3 = {
    "CREATE TABLE drills(id INTEGER PRIMARY KEY, taken_at INTEGER NOT NULL, wpm REAL NOT NULL, "
    "characters TEXT NOT NULL, sent INTEGER NOT NULL, right INTEGER NOT NULL, missed TEXT, "
    "light_only INTEGER NOT NULL)",
    "CREATE INDEX drills_by_time ON drills(taken_at)",
    "INSERT INTO drills VALUES(1, 1772409600000, 4, 'letters', 30, 27, 'QY', 1)",
    "PRAGMA user_version = 3",
};
// Version 4 added the sitting of each exam answer.
const QStringList kVersion4 = {
    "ALTER TABLE reviews ADD COLUMN exam_sitting INTEGER",
    "UPDATE reviews SET exam_sitting = 1772409600000 WHERE id = 1",
    "PRAGMA user_version = 4",
};
// Version 5 added the answers of the hoist drills.
const QStringList kVersion5 = {
    "CREATE TABLE hoist_answers(id INTEGER PRIMARY KEY, answered_at INTEGER NOT NULL,"
    " kind TEXT NOT NULL, hoist_group TEXT NOT NULL, answer TEXT NOT NULL,"
    " correct INTEGER NOT NULL, first_substitute INTEGER NOT NULL,"
    " second_substitute INTEGER NOT NULL, third_substitute INTEGER NOT NULL,"
    " decimal_point INTEGER NOT NULL, exam TEXT)",
    "CREATE INDEX hoist_answers_by_time ON hoist_answers(answered_at)",
    "INSERT INTO hoist_answers VALUES(1, 1772413200000, 'read', 'L2330', 'l2330', 1, 0, 1, 0, 0, "
    "'Substitutes')",
    "PRAGMA user_version = 5",
};
// Version 6 kept the flashing-light exam with the drills, and how the lamp sent.
const QStringList kVersion6 = {
    "ALTER TABLE drills ADD COLUMN exam_number INTEGER",
    "ALTER TABLE drills ADD COLUMN plain_points INTEGER",
    "ALTER TABLE drills ADD COLUMN code_points INTEGER",
    "ALTER TABLE drills ADD COLUMN hand_sent INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE drills ADD COLUMN across_water INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE drills ADD COLUMN letter_spacing_wpm INTEGER NOT NULL DEFAULT 0",
    "INSERT INTO drills VALUES(2, 1772409000000, 4, 'both', 39, 30, 'QZ', 1, 4711, 22, 8, 1, 0, "
    "0)",
    "PRAGMA user_version = 6",
};

} // namespace

// Data-driven QTest slots; each row builds its file in a fresh QTemporaryDir, which deletes it
// when the slot ends.
class TestStoreFiles : public QObject
{
    Q_OBJECT

private slots:
    void badFiles_data()
    {
        // message is a fragment the store's problem text must contain; an empty one means the
        // store must report no problem at all.
        QTest::addColumn<Fixture>("fixture");
        QTest::addColumn<Expect>("expect");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << Fixture::Empty << Expect::Fresh << QString();
        QTest::newRow("random bytes") << Fixture::RandomBytes << Expect::MovedAside << "damaged";
        QTest::newRow("truncated") << Fixture::Truncated << Expect::MovedAside << "damaged";
        QTest::newRow("other schema")
            << Fixture::OtherSchema << Expect::MovedAside << "not a Pennolo progress file";
        QTest::newRow("version 4 without the sitting column")
            << Fixture::LacksAColumn << Expect::MovedAside << "not a Pennolo progress file";
        QTest::newRow("newer version") << Fixture::Newer << Expect::Untouched << "newer version";
        QTest::newRow("directory") << Fixture::Directory << Expect::MovedAside << "was a folder";
        QTest::newRow("read-only folder")
            << Fixture::ReadOnly << Expect::NotSaving << "will not be saved";
    }

    void badFiles()
    {
        QFETCH(Fixture, fixture);
        QFETCH(Expect, expect);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // The file sits in a subfolder so that the ReadOnly case can take write permission from
        // that folder without touching the temporary folder itself.
        QString path = dir.filePath("pennolo/progress.sqlite");
        QVERIFY(QDir().mkpath(dir.filePath("pennolo")));
        // A fixed seed gives the same random bytes on every run, so a failure can be reproduced.
        QRandomGenerator random(4711);
        switch (fixture) {
        case Fixture::Empty:
            QVERIFY(writeFile(path, {}));
            break;
        case Fixture::RandomBytes: {
            QByteArray bytes(4096, '\0');
            for (char& c : bytes)
                c = char(random.bounded(256));
            QVERIFY(writeFile(path, bytes));
            break;
        }
        case Fixture::Truncated: {
            writeProgress(path, 300);
            const QByteArray whole = contents(path);
            // Guards the truncation: a file this big still loses a real share of its pages when
            // cut in half.
            QVERIFY(whole.size() > 40000);
            QVERIFY(writeFile(path, whole.left(whole.size() / 2)));
            break;
        }
        case Fixture::OtherSchema:
            // A well-formed SQLite file that has none of the store's tables.
            QVERIFY(execAll(path, {"CREATE TABLE recipes(name TEXT, steps TEXT)",
                                   "INSERT INTO recipes VALUES('bread', 'knead, bake')"}));
            break;
        case Fixture::LacksAColumn:
            // Says it is version 4 but has only the columns of version 3: no answer could be
            // written to it.
            QVERIFY(execAll(path, kVersion1 + kVersion2 + kVersion3 +
                                      QStringList{"PRAGMA user_version = 4"}));
            break;
        case Fixture::Newer:
            // Real progress, plus a table and a user_version the store does not know.
            writeProgress(path, 3);
            QVERIFY(execAll(path, {"CREATE TABLE lessons(id INTEGER PRIMARY KEY)",
                                   "PRAGMA user_version = 99"}));
            break;
        case Fixture::Directory:
            // The path itself is made a folder with a file inside, to prove that the moved-aside
            // folder keeps its contents.
            QVERIFY(QDir().mkpath(path));
            QVERIFY(writeFile(path + "/inside", "kept"));
            break;
        case Fixture::ReadOnly:
            if (geteuid() == 0) {
                // The superuser writes through permissions; /proc refuses even it.
                path = "/proc/self/pennolo/progress.sqlite";
            } else {
                // Read and enter only, so nothing can be created in the folder, neither the
                // database nor its companions.
                QVERIFY(QFile::setPermissions(dir.filePath("pennolo"),
                                              QFile::ReadOwner | QFile::ExeOwner));
            }
            break;
        }
        // Taken after the fixture is built; for Directory and ReadOnly it is empty, because
        // contents() cannot open the path.
        const QByteArray before = contents(path);

        {
            // Scoped so the store closes before the file is read back below.
            Store store(path);
            // Only Fresh and MovedAside leave the store writing to a file.
            QCOMPARE(store.saving(), expect != Expect::NotSaving && expect != Expect::Untouched);
            if (message.isEmpty())
                QCOMPARE(store.problem(), QString());
            else
                QVERIFY2(store.problem().contains(message), qPrintable(store.problem()));
            const QStringList moved = movedAside(path);
            if (expect == Expect::MovedAside) {
                QCOMPARE(moved.size(), 1);
                // The problem names both where the file went and the original path, so the learner
                // can find each.
                QVERIFY2(store.problem().contains(moved.first()), qPrintable(store.problem()));
                QVERIFY(store.problem().contains(path));
                if (fixture == Fixture::Directory)
                    QCOMPARE(contents(moved.first() + "/inside"), "kept");
                else
                    QCOMPARE(contents(moved.first()), before);
            } else {
                QVERIFY(moved.isEmpty());
            }
            // Practice goes on either way, in the file or in memory.
            QVERIFY(answerCard(store, "flag:b", "name", Rating::Good, true, {}, 0, kNow).saved);
            // Every fixture starts with no card the store can read, so the one answer makes the
            // only card.
            QCOMPARE(store.cards().size(), 1);
        }
        if (expect == Expect::Untouched)
            QCOMPARE(contents(path), before);
        // The new file holds exactly the one answer given above.
        if (expect == Expect::Fresh || expect == Expect::MovedAside)
            QCOMPARE(scalar(path, "SELECT count(*) FROM reviews").toInt(), 1);
        // Write permission is given back so that QTemporaryDir can delete the folder.
        if (fixture == Fixture::ReadOnly && geteuid() != 0)
            QFile::setPermissions(dir.filePath("pennolo"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void fullCheckFindsWhatQuickCheckMisses()
    {
        // An index that no longer matches its table passes the quick check at open; the full
        // check in the background finds it.
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        writeProgress(path, 20);
        // writable_schema lets the stored definition of attempts_by_time be rewritten to index
        // another column, so the entries on disk no longer match what the schema says.
        QVERIFY(execAll(path, {"PRAGMA writable_schema = ON",
                               "UPDATE sqlite_schema SET sql = 'CREATE INDEX attempts_by_time ON "
                               "attempts(elapsed_ms)' WHERE name = 'attempts_by_time'"}));
        // Proves the damage passes the quick check, so only the background check can find it.
        QCOMPARE(scalar(path, "PRAGMA quick_check").toString(), "ok");
        const QByteArray before = contents(path);

        Store store(path);
        // The spy is made after the constructor, so it only counts the problem reported later by
        // the background check; the wait runs the event loop for up to 10 s.
        QSignalSpy problems(&store, &Store::problemChanged);
        QVERIFY(problems.wait(10000));
        // After the move, the store writes to a new empty file, so it is still saving and has no
        // cards.
        QVERIFY(store.saving());
        const QStringList moved = movedAside(path);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(contents(moved.first()), before);
        QVERIFY(store.problem().contains(moved.first()));
        QVERIFY(store.cards().isEmpty());
        QVERIFY(answerCard(store, "flag:b", "name", Rating::Good, true, {}, 0, kNow).saved);
        // The replacement file passes the store's own full check.
        QVERIFY(store.checkIntegrity());
    }

    void exportOnlyReads_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("message"); // empty when the export is written
        // Data rows expected in reviews.csv and attempts.csv: the version 2 fixture has the two
        // answers from version 1, and "current" has the three from writeProgress.
        QTest::addColumn<int>("reviews");
        QTest::newRow("missing") << "missing"
                                 << "no progress file" << 0;
        QTest::newRow("random bytes") << "random"
                                      << "damaged" << 0;
        QTest::newRow("newer version") << "newer"
                                       << "newer version" << 0;
        QTest::newRow("someone else's") << "other"
                                        << "not a Pennolo progress file" << 0;
        QTest::newRow("version 2, kept at version 2") << "version2" << QString() << 2;
        QTest::newRow("this version") << "current" << QString() << 3;
    }

    // Export must only read: no migration, no moving aside and no file made, whatever shape the
    // file is in.
    void exportOnlyReads()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, message);
        QFETCH(int, reviews);
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        if (fixture == "random") {
            QByteArray bytes(4096, '\0');
            QRandomGenerator random(4711);
            for (char& c : bytes)
                c = char(random.bounded(256));
            QVERIFY(writeFile(path, bytes));
        } else if (fixture == "newer") {
            writeProgress(path, 3);
            QVERIFY(execAll(path, {"PRAGMA user_version = 99"}));
        } else if (fixture == "other") {
            QVERIFY(execAll(path, {"CREATE TABLE recipes(name TEXT, steps TEXT)"}));
        } else if (fixture == "version2") {
            QVERIFY(execAll(path, kVersion1 + kVersion2));
        } else if (fixture == "current") {
            writeProgress(path, 3);
        }
        const QByteArray before = contents(path);
        // SQLite's own companions of a file in write-ahead mode may be opened to read it.
        auto files = [&dir] {
            // Files only, so the "out" folder the export makes is not counted among the files
            // beside the progress file.
            QStringList names = QDir(dir.path()).entryList(QDir::Files);
            names.removeIf(
                [](const QString& n) { return n.endsWith("-wal") || n.endsWith("-shm"); });
            return names;
        };
        const QStringList filesBefore = files();

        QString error;
        const QString out = dir.filePath("out");
        const bool exported = Store::exportFile(path, out, &error);
        QCOMPARE(exported, message.isEmpty());
        if (!exported) {
            QVERIFY2(error.contains(message), qPrintable(error));
            QVERIFY2(error.contains(path), qPrintable(error));
            // A failed export leaves no cards.csv behind.
            QVERIFY(!QFileInfo::exists(out + "/cards.csv"));
        } else {
            // Card answers as before, and every answer as an attempt, whatever the version.
            for (const char* name : {"/reviews.csv", "/attempts.csv"}) {
                QFile file(out + name);
                QVERIFY(file.open(QIODevice::ReadOnly));
                // Each line ends in CRLF, so the count is the header plus one per answer; for
                // "current" that is 1 + 3 = 4.
                QCOMPARE(file.readAll().count("\r\n"), 1 + reviews);
            }
            QVERIFY(QFileInfo::exists(out + "/drills.csv"));
        }
        // The file is exactly as it was, and nothing was made or moved beside it.
        QCOMPARE(contents(path), before);
        // A missing file stays missing, so the export did not create one.
        QCOMPARE(QFileInfo::exists(path), fixture != "missing");
        QCOMPARE(files(), filesBefore);
    }

    void olderVersionsAreBroughtUpToDate_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("version 1") << 1;
        QTest::newRow("version 2") << 2;
        QTest::newRow("version 3") << 3;
        QTest::newRow("version 4") << 4;
        QTest::newRow("version 5") << 5;
        QTest::newRow("version 6") << 6;
    }

    void olderVersionsAreBroughtUpToDate()
    {
        QFETCH(int, version);
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        // The steps are cumulative: version v runs lists 1 to v, so version 3 gets the tables of
        // 1, 2 and 3 with their rows.
        const QList<QStringList> steps = {kVersion1, kVersion2, kVersion3,
                                          kVersion4, kVersion5, kVersion6};
        QStringList statements;
        for (int v = 1; v <= version; ++v)
            statements += steps.at(v - 1);
        QVERIFY(execAll(path, statements));
        {
            Store store(path);
            QVERIFY2(store.saving(), qPrintable(store.problem()));
            QVERIFY(store.problem().isEmpty());
            // The card from the version 1 rows must come through the upgrade unchanged.
            const std::optional<CardRow> card = store.card("flag:k", "picture");
            QVERIFY(card);
            QCOMPARE(card->card.state, fsrs::State::Review);
            QCOMPARE(card->card.stability, 3.5);
            QCOMPARE(card->card.lastReview, 1772409600000);
            // Two answers are stored for the card, but the second was taken back, so only one is
            // counted.
            QCOMPARE(store.cardStats().first().reviews, 1);
            // Only from version 2 does the first answer carry the exam name 'Letters'.
            QCOMPARE(store.lastExam().has_value(), version >= 2);
            const QList<Drill> drills = store.lastDrills(5);
            // Version 3 adds one drill and version 6 a second. The one from version 6 was taken
            // 600000 ms before the one from version 3, so with the newest first it comes last.
            QCOMPARE(drills.size(), version >= 6 ? 2 : version >= 3 ? 1 : 0);
            if (version >= 3) {
                // A drill kept before exams is a drill of groups, sent the standard way.
                QVERIFY(!drills.first().isExam());
                // first() is the version 3 drill: 27 right, and it takes the defaults of the
                // columns version 6 added.
                QCOMPARE(drills.first().right, 27);
                QVERIFY(!drills.first().handSent && !drills.first().acrossWater);
                QCOMPARE(drills.first().letterSpacingWpm, 0);
            }
            if (version >= 6) {
                // Lamp exams stay totals per exam.
                QCOMPARE(drills.last().examNumber, 4711);
                QCOMPARE(drills.last().codePoints, 8);
                QVERIFY(drills.last().handSent);
            }
            // The answer kept from the old file can still be taken back.
            QVERIFY(store.undo(1));
            QCOMPARE(store.card("flag:k", "picture")->card, fsrs::newCard(1772409600000));
            // recordDrill gives the new row's id, or -1 when it refuses the drill.
            QVERIFY(store.recordDrill({-1, kNow, 10, "both", 10, 9, "Q", false}) > 0);
            // An exam with its parts and the way it was sent.
            Drill exam{-1, kNow + 1, 6, "both", 39, 30, "QZ", true, 123456, 22, 8, true, true, 4};
            QVERIFY(store.recordDrill(exam) > 0);
            const Drill kept = store.lastDrills(1).value(0);
            QCOMPARE(kept.examNumber, 123456);
            QCOMPARE(kept.plainPoints, 22);
            QCOMPARE(kept.codePoints, 8);
            QVERIFY(kept.handSent && kept.acrossWater);
            QCOMPARE(kept.letterSpacingWpm, 4);
            // Parts that do not add up to the points are refused.
            exam.codePoints = 6;
            QCOMPARE(store.recordDrill(exam), -1);
            // An answer given with an exam name becomes the last exam.
            QVERIFY(answerCard(store, "flag:k", "picture", Rating::Good, true, {}, 0, kNow, "Flags")
                        .saved);
            QCOMPARE(store.lastExam()->exam, "Flags");
            // The hoist answers kept before are there, as they were.
            const QList<HoistAnswer> hoisted = store.lastHoistAnswers(5);
            QCOMPARE(hoisted.size(), version >= 5 ? 1 : 0);
            if (version >= 5) {
                QCOMPARE(hoisted[0].group, "L2330");
                QCOMPARE(hoisted[0].kind, "read");
                QVERIFY(hoisted[0].correct && hoisted[0].secondSubstitute);
                QVERIFY(!hoisted[0].firstSubstitute && !hoisted[0].thirdSubstitute);
                QVERIFY(!hoisted[0].decimalPoint);
                QCOMPARE(hoisted[0].exam, "Substitutes");
            }
            QVERIFY(store.recordHoistAnswer(
                        {-1, kNow, "make", "VV", "v,", true, true, false, false, false, {}}) > 0);
            // One kept from version 5 or later, plus the one just recorded.
            QCOMPARE(store.lastHoistAnswers(5).size(), version >= 5 ? 2 : 1);
        }
        // Read after the store has closed, so the upgrade must have been stored at the schema's
        // current version.
        QCOMPARE(scalar(path, "PRAGMA user_version").toInt(), schema::kVersion);
        // Two kept answers plus the one given above; the undone answer with id 2 keeps its answer
        // text.
        QCOMPARE(scalar(path, "SELECT count(*) FROM reviews").toInt(), 3);
        QCOMPARE(scalar(path, "SELECT answer FROM reviews WHERE id = 2").toString(), "flag:r");
        // Every answer is one attempt record, the card answers under their old ids.
        QCOMPARE(
            scalar(path, "SELECT group_concat(kind || '/' || mode || '/' || coalesce(source, "
                         "'-') || '/' || expected, ' ') FROM (SELECT * FROM attempts "
                         "ORDER BY id)")
                .toString(),
            QStringList({version >= 2 ? "choose/exam/Letters/flag:k" : "choose/practice/-/flag:k",
                         "choose/practice/-/flag:k",
                         version >= 5 ? "read-hoist/exam/Substitutes/L2330" : "",
                         "choose/exam/Flags/flag:k", "make-hoist/drill/-/VV"})
                .join(' ')
                .replace("  ", " "));
        // An upgrade never moves the file aside.
        QVERIFY(movedAside(path).isEmpty());
    }

    void troubleInTheLearnersWords_data()
    {
        // said is a fragment the problem text must contain.
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("said");
        QTest::newRow("a read-only file, said at opening") << "read-only"
                                                           << "may only be read";
        QTest::newRow("a full disk, said at an answer") << "full"
                                                        << "is full. Free some space";
        QTest::newRow("a file where a folder goes") << "not a folder"
                                                    << "because /dev/null is a file, not a folder";
    }

    void troubleInTheLearnersWords()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, said);
        QTemporaryDir dir;
        QString path = dir.filePath("progress.sqlite");
        // An optional, so that each branch can build the store at its own moment, such as between
        // the two changes of identity.
        std::optional<Store> store;
        if (trouble == "read-only") {
            writeProgress(path, 3);
            // Read-only for everyone, so that even the user "nobody" can only read the file.
            QVERIFY(QFile::setPermissions(path,
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            // The superuser writes through permissions: the store opens the file as another.
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ExeOwner | QFile::ReadOther |
                                                          QFile::WriteOther | QFile::ExeOther));
            const bool superuser = geteuid() == 0;
            // The group must change first, while still superuser; the saved id 0 lets the next
            // line switch back, user first, so that the group can be set again.
            QVERIFY(!superuser ||
                    (setresgid(kNobody, kNobody, 0) == 0 && setresuid(kNobody, kNobody, 0) == 0));
            store.emplace(path);
            QVERIFY(!superuser || (setresuid(0, 0, 0) == 0 && setresgid(0, 0, 0) == 0));
            // A file that may only be read leaves the store not saving from the start.
            QVERIFY(!store->saving());
        } else if (trouble == "full") {
            store.emplace(path);
            QVERIFY(answerCard(*store, "flag:a", "name", Rating::Good, true, {}, 0, kNow).saved);
            QVERIFY(store->problem().isEmpty());
            // The log may grow a little, not by a whole page: the next answer finds no room.
            rlimit before = {};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
            // Going past RLIMIT_FSIZE sends SIGXFSZ, which by default ends the process; ignoring
            // it makes the write fail with an error instead.
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit limited = before;
            // The -wal file grows by whole pages, so allowing only 100 bytes more makes the next
            // answer's write exceed RLIMIT_FSIZE.
            limited.rlim_cur = rlim_t(QFileInfo(path + "-wal").size() + 100);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
            const bool saved =
                answerCard(*store, "flag:b", "name", Rating::Good, true, {}, 0, kNow + 1).saved;
            // The limit and the handler are put back before any check can return early from the
            // slot.
            setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, oldHandler);
            QVERIFY(!saved);
        } else {
            // /dev/null is a file, so no folder can be made under it for the progress file.
            path = "/dev/null/pennolo/progress.sqlite";
            store.emplace(path);
            QVERIFY(!store->saving());
        }
        const QString problem = store->problem();
        QVERIFY2(problem.contains(said), qPrintable(problem));
        // The message for a missing folder names /dev/null rather than the whole path.
        QVERIFY2(trouble == "not a folder" || problem.contains(path), qPrintable(problem));
        // What to do comes with it, and none of the database's own words.
        QVERIFY2(problem.contains(QRegularExpression("(then start Pennolo again|once there is "
                                                     "room|then try again)")),
                 qPrintable(problem));
        // Raw SQLite wording must not reach the learner.
        for (const char* raw : {"database", "fetch row", "readonly", "cannot be made."})
            QVERIFY2(!problem.contains(QLatin1String(raw)), qPrintable(problem));
    }
};

// Runs the tests with a QCoreApplication, whose event loop lets QSignalSpy::wait take the
// background check's signal.
QTEST_GUILESS_MAIN(TestStoreFiles)
#include "tst_storefiles.moc"
