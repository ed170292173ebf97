// The progress store in use: answers and taking them back, the day's new cards, due cards, the
// progress window's figures, drills, the CSV export and starting afresh.

#include "../support/cardanswers.h"
#include "codes/deck.h"
#include "progress/calendar.h"
#include "progress/store.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <ctime>

#include <sys/resource.h>

using namespace progress;
using fsrs::Rating;

namespace {

constexpr qint64 kMinute = 60 * 1000;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;
// 2026-03-02 00:00 UTC: a Monday, far from any change of clocks.
constexpr qint64 kMonday = 1772409600000;

// The number of rows of a table, read through a connection of the test's own.
int rowCount(const QString& path, const QString& table, const QString& where = {})
{
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "count");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT count(*) FROM %1 %2").arg(table, where)) &&
                query.next())
                count = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase("count");
    return count;
}

// The tables a file's schema holds, SQLite's own left out, read through a connection of the
// test's own.
QStringList tableNames(const QString& path)
{
    QStringList names;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "tables");
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (db.open() && query.exec("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                    "name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"))
            while (query.next())
                names << query.value(0).toString();
    }
    QSqlDatabase::removeDatabase("tables");
    return names;
}

// While it lives, no file of this process may grow past `bytes`, as on a full disk: a write
// beyond fails (EFBIG) instead of ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes) : m_handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limited = m_before;
        limited.rlim_cur = bytes;
        m_limited = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    /** Whether the limit is in force. */
    bool limited() const { return m_limited; }

private:
    rlimit m_before = {};
    bool m_limited = false;
    void (*m_handler)(int);
};

// Runs one statement on a file through a connection of the test's own.
bool runSql(const QString& path, const QString& sql)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "run");
        db.setDatabaseName(path);
        QSqlQuery query(db);
        ok = db.open() && query.exec(sql);
    }
    QSqlDatabase::removeDatabase("run");
    return ok;
}

// Records of an RFC 4180 text: quoted fields may hold commas, quotes and line breaks.
QList<QStringList> parseCsv(const QString& text, bool* crlfOnly)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    *crlfOnly = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text.at(i + 1) == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record << field;
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n') {
            record << field;
            records << record;
            record.clear();
            field.clear();
            ++i;
        } else {
            if (c == '\n' || c == '\r')
                *crlfOnly = false;
            field += c;
        }
    }
    if (!field.isEmpty() || !record.isEmpty())
        records << (record << field);
    return records;
}

} // namespace

class TestStore : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Store> m_store;
    QString m_path;

private slots:
    void initTestCase()
    {
        // Ten hours ahead of UTC, so that a local day and a UTC day differ.
        qputenv("TZ", "XST-10");
        tzset();
    }

    void init()
    {
        m_path = m_dir.filePath(QStringLiteral("%1-%2/progress.sqlite")
                                    .arg(QString::fromLatin1(QTest::currentTestFunction()),
                                         QString::fromLatin1(QTest::currentDataTag())));
        m_store = std::make_unique<Store>(m_path);
        QVERIFY2(m_store->saving(), qPrintable(m_store->problem()));
        QVERIFY(m_store->problem().isEmpty());
    }

    void cleanup() { m_store.reset(); }

    void lastAnswerRightOrWrong()
    {
        auto lastRight = [this] {
            const QList<CardStats> stats = m_store->cardStats();
            return stats.size() == 1 && stats.front().lastRight;
        };
        answerCard(*m_store, "flag:b", "name", Rating::Good, true, "flag:b", 1000, kMonday);
        QVERIFY(lastRight());
        const AnswerResult wrong = answerCard(*m_store, "flag:b", "name", Rating::Again, false,
                                              "flag:d", 1000, kMonday + kMinute);
        QVERIFY(!lastRight());
        // A wrong answer taken back leaves the right one before it as the last.
        QVERIFY(m_store->undo(wrong.reviewId));
        QVERIFY(lastRight());
    }

    void retentionAppliesFromTheNextAnswer()
    {
        QVERIFY(!m_store->setRetention(1.5));
        QVERIFY(!m_store->setRetention(0));
        QVERIFY(!m_store->setRetention(qQNaN()));
        QCOMPARE(m_store->retention(), 0.9);
        // Two cards brought to review alike; the last answer of the second comes after the
        // retention is lowered: the same memory, a longer wait.
        for (const QString& item : {QStringLiteral("flag:a"), QStringLiteral("flag:b")})
            for (qint64 t : {kMonday, kMonday + 10 * kMinute})
                QVERIFY(
                    answerCard(*m_store, item, "name", Rating::Good, true, item, 1000, t).saved);
        const qint64 last = kMonday + 3 * kDay;
        const AnswerResult at90 =
            answerCard(*m_store, "flag:a", "name", Rating::Good, true, "flag:a", 1000, last);
        QVERIFY(m_store->setRetention(0.7));
        const AnswerResult at70 =
            answerCard(*m_store, "flag:b", "name", Rating::Good, true, "flag:b", 1000, last);
        QCOMPARE(at90.before.state, fsrs::State::Review);
        QCOMPARE(at70.before, at90.before);
        QCOMPARE(at70.after.stability, at90.after.stability);
        QVERIFY(at70.after.due > at90.after.due);
    }

    void answerIsKeptAndUndoRestoresTheCard()
    {
        const AnswerResult first =
            answerCard(*m_store, "flag:b", "name", Rating::Good, true, "flag:b", 1200, kMonday);
        QVERIFY(first.saved);
        QCOMPARE(first.before, fsrs::newCard(kMonday));
        QCOMPARE(first.after.reps, 1);
        const AnswerResult second = answerCard(*m_store, "flag:b", "name", Rating::Again, false,
                                               "flag:d", 900, kMonday + 10 * kMinute);
        QVERIFY(second.saved);
        QCOMPARE(second.before, first.after);
        QVERIFY(second.reviewId > first.reviewId);

        // The first answer cannot go while a later one stands; the later one can.
        QVERIFY(!m_store->undo(first.reviewId));
        QVERIFY(m_store->undo(second.reviewId));
        QVERIFY(!m_store->undo(second.reviewId));
        QCOMPARE(m_store->card("flag:b", "name")->card, first.after);
        QVERIFY(m_store->undo(first.reviewId));
        QCOMPARE(m_store->card("flag:b", "name")->card, fsrs::newCard(kMonday));
        QVERIFY(!m_store->undo(123456));

        // Answering again goes on from the restored card, and all of it reaches the file.
        const AnswerResult third = answerCard(*m_store, "flag:b", "name", Rating::Easy, true,
                                              "flag:b", 800, kMonday + kHour);
        QCOMPARE(third.before, fsrs::newCard(kMonday));
        m_store.reset();
        Store reopened(m_path);
        QCOMPARE(reopened.card("flag:b", "name")->card, third.after);
        QCOMPARE(rowCount(m_path, "reviews", "WHERE undone = 1"), 2);
        QCOMPARE(reopened.cardStats().size(), 1);
        QCOMPARE(reopened.cardStats().first().reviews, 1);
    }

    void clockSetBackKeepsTheAnswer()
    {
        const AnswerResult first = answerCard(*m_store, "flag:7", "morse", Rating::Good, true,
                                              "flag:7", 500, kMonday + kDay);
        const AnswerResult second =
            answerCard(*m_store, "flag:7", "morse", Rating::Good, true, "flag:7", 500, kMonday);
        QVERIFY(second.saved);
        QCOMPARE(second.before, first.after);
        QCOMPARE(second.after.reps, 2);
    }

    void badNamesAreRefused_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<int>("rating");
        QTest::newRow("unknown flag") << "flag:!"
                                      << "name" << 3;
        QTest::newRow("capital key") << "flag:B"
                                     << "name" << 3;
        QTest::newRow("unknown signal") << "signal:XX"
                                        << "signal" << 3;
        QTest::newRow("heading") << "signal:"
                                 << "signal" << 3;
        QTest::newRow("no kind") << "b"
                                 << "name" << 3;
        QTest::newRow("unknown direction") << "flag:b"
                                           << "sideways" << 3;
        QTest::newRow("rating 0") << "flag:b"
                                  << "name" << 0;
        QTest::newRow("rating 5") << "flag:b"
                                  << "name" << 5;
    }

    void badNamesAreRefused()
    {
        QFETCH(QString, item);
        QFETCH(QString, direction);
        QFETCH(int, rating);
        QVERIFY(!answerCard(*m_store, item, direction, Rating(rating), true, {}, 0, kMonday).saved);
        QVERIFY(m_store->cards().isEmpty());
    }

    void everyItemIsTaken()
    {
        for (const deck::Item& good : deck::items())
            QVERIFY2(
                answerCard(*m_store, good.id, "hoist", Rating::Good, true, {}, 0, kMonday).saved,
                qPrintable(good.id));
        QVERIFY(m_store->card("signal:FA", "hoist"));
        QVERIFY(m_store->card("flag:,", "hoist"));
    }

    void newCardsCountByLocalDay()
    {
        // 23:30 local on Monday is 13:30 UTC; 00:30 local on Tuesday is 14:30 UTC, the same
        // UTC day.
        const qint64 mondayLate = kMonday + 13 * kHour + 30 * kMinute;
        const qint64 tuesdayEarly = mondayLate + kHour;
        answerCard(*m_store, "flag:a", "name", Rating::Good, true, {}, 0, mondayLate);
        answerCard(*m_store, "flag:a", "name", Rating::Good, true, {}, 0, mondayLate + kMinute);
        answerCard(*m_store, "flag:c", "name", Rating::Good, true, {}, 0, tuesdayEarly);
        answerCard(*m_store, "flag:e", "name", Rating::Good, true, {}, 0, tuesdayEarly, "Letters");
        const qint64 undone =
            answerCard(*m_store, "flag:f", "name", Rating::Good, true, {}, 0, tuesdayEarly)
                .reviewId;
        QVERIFY(m_store->undo(undone));
        QCOMPARE(m_store->newCardsToday(mondayLate + 20 * kMinute), 1);
        QCOMPARE(m_store->newCardsToday(tuesdayEarly + 5 * kHour), 1);
        QCOMPARE(m_store->newCardsToday(tuesdayEarly + kDay), 0);
    }

    void dueCards()
    {
        QCOMPARE(m_store->dueCount(kMonday), 0);
        QVERIFY(!m_store->nextDue(kMonday));
        const fsrs::Card soon =
            answerCard(*m_store, "flag:a", "name", Rating::Again, false, {}, 0, kMonday).after;
        const fsrs::Card later =
            answerCard(*m_store, "flag:b", "name", Rating::Easy, true, {}, 0, kMonday).after;
        const fsrs::Card middle =
            answerCard(*m_store, "flag:c", "name", Rating::Good, true, {}, 0, kMonday).after;
        QVERIFY(soon.due < middle.due && middle.due < later.due);
        QCOMPARE(m_store->nextDue(kMonday), soon.due);
        QCOMPARE(m_store->dueCount(soon.due), 1);
        QCOMPARE(m_store->nextDue(soon.due), middle.due);
        QCOMPARE(m_store->dueCount(later.due), 3);
        const QList<CardRow> due = m_store->dueCards(later.due + kDay);
        QCOMPARE(due.size(), 3);
        QCOMPARE(due[0].item, "flag:a");
        QCOMPARE(due[1].item, "flag:c");
        QCOMPARE(due[2].item, "flag:b");
        QCOMPARE(m_store->dueCards(later.due, 2).size(), 2);

        // A card whose only answer was taken back is new again, not due.
        const qint64 id =
            answerCard(*m_store, "flag:d", "name", Rating::Again, false, {}, 0, kMonday).reviewId;
        QVERIFY(m_store->undo(id));
        QCOMPARE(m_store->dueCount(later.due + kDay), 3);
    }

    void progressFigures()
    {
        const qint64 mondayNoon = kMonday + 2 * kHour; // 12:00 local
        answerCard(*m_store, "flag:b", "picture", Rating::Again, false, "flag:d", 0,
                   mondayNoon - 3 * kDay);
        answerCard(*m_store, "flag:b", "picture", Rating::Again, false, "flag:d", 0,
                   mondayNoon - kDay);
        answerCard(*m_store, "flag:b", "picture", Rating::Good, true, "flag:b", 0, mondayNoon);
        answerCard(*m_store, "flag:m", "name", Rating::Again, false, "Mike", 0, mondayNoon);
        answerCard(*m_store, "signal:NC", "hoist", Rating::Again, false, "signal:CB", 0,
                   mondayNoon);
        answerCard(*m_store, "flag:w", "picture", Rating::Again, false, "flag:d", 0,
                   mondayNoon - 40 * kDay);
        const qint64 taken =
            answerCard(*m_store, "flag:x", "picture", Rating::Again, false, "flag:d", 0, mondayNoon)
                .reviewId;
        QVERIFY(m_store->undo(taken));

        const QList<CardStats> stats = m_store->cardStats();
        QCOMPARE(stats.size(), 5);
        const auto b = std::find_if(stats.begin(), stats.end(),
                                    [](const CardStats& s) { return s.item == "flag:b"; });
        QCOMPARE(b->reviews, 3);
        QCOMPARE(b->right, 1);
        QCOMPARE(b->lastReview, mondayNoon);

        const QList<DayCount> days = m_store->reviewsPerDay(mondayNoon);
        QCOMPARE(days.size(), 30);
        QCOMPARE(days.last().day, QDate(2026, 3, 2));
        QCOMPARE(days.first().day, QDate(2026, 2, 1));
        QCOMPARE(days.last().reviews, 3);
        QCOMPARE(days.last().right, 1);
        QCOMPARE(days[28].reviews, 1);
        QCOMPARE(days[27].reviews, 0);
        QCOMPARE(days[26].reviews, 1);
        int total = 0;
        for (const DayCount& d : days)
            total += d.reviews;
        QCOMPARE(total, 5); // the answer 40 days ago and the one taken back are left out

        const QList<DirectionScore> scores = m_store->rightByDirection(mondayNoon);
        QCOMPARE(scores.size(), 3);
        for (const DirectionScore& s : scores) {
            if (s.direction == "picture") {
                QCOMPARE(s.reviews, 3);
                QCOMPARE(s.right, 1);
            }
        }

        // Typed text and right answers are no confusion; the one taken back does not count.
        const QList<Confusion> confused = m_store->confusions(10);
        QCOMPARE(confused.size(), 3);
        QCOMPARE(confused[0].asked, "flag:b");
        QCOMPARE(confused[0].answered, "flag:d");
        QCOMPARE(confused[0].count, 2);
        QCOMPARE(m_store->confusions(1).size(), 1);
    }

    void lastExam()
    {
        QVERIFY(!m_store->lastExam());
        answerCard(*m_store, "flag:a", "name", Rating::Good, true, {}, 0, kMonday, "Letters");
        answerCard(*m_store, "flag:b", "name", Rating::Again, false, "flag:a", 0, kMonday,
                   "Letters");
        answerCard(*m_store, "flag:c", "name", Rating::Good, true, {}, 0, kMonday + kHour);
        answerCard(*m_store, "flag:1", "picture", Rating::Again, false, "flag:2", 0,
                   kMonday + 2 * kHour, "Numerals");
        answerCard(*m_store, "flag:2", "picture", Rating::Good, true, {}, 0, kMonday + 3 * kHour,
                   "Numerals");
        answerCard(*m_store, "flag:3", "picture", Rating::Again, false, "x", 0, kMonday + 4 * kHour,
                   "Numerals");
        std::optional<ExamSummary> exam = m_store->lastExam();
        QVERIFY(exam);
        QCOMPARE(exam->exam, "Numerals");
        QCOMPARE(exam->questions, 3);
        QCOMPARE(exam->right, 1);
        QCOMPARE(exam->startedAt, kMonday + 2 * kHour);
        QCOMPARE(exam->endedAt, kMonday + 4 * kHour);
        QCOMPARE(exam->missed.size(), 2);
        QCOMPARE(exam->missed[0].item, "flag:1");
        QCOMPARE(exam->missed[0].answer, "flag:2");
        QCOMPARE(exam->missed[1].answer, "x");

        // The same exam taken again later is a sitting of its own.
        answerCard(*m_store, "flag:d", "name", Rating::Good, true, {}, 0, kMonday + 5 * kHour);
        answerCard(*m_store, "flag:4", "picture", Rating::Good, true, {}, 0, kMonday + 6 * kHour,
                   "Numerals");
        exam = m_store->lastExam();
        QCOMPARE(exam->questions, 1);
        QVERIFY(exam->missed.isEmpty());

        // Sat twice in a row, one set is two sittings: the first one's misses are not the last.
        const qint64 first = kMonday + 7 * kHour, second = kMonday + 8 * kHour;
        answerCard(*m_store, "flag:5", "picture", Rating::Again, false, "flag:6", 0, first,
                   "Numerals", first);
        answerCard(*m_store, "flag:6", "picture", Rating::Good, true, {}, 0, first + 1, "Numerals",
                   first);
        answerCard(*m_store, "flag:5", "picture", Rating::Good, true, {}, 0, second, "Numerals",
                   second);
        exam = m_store->lastExam();
        QCOMPARE(exam->questions, 1);
        QCOMPARE(exam->startedAt, second);
        QVERIFY(exam->missed.isEmpty());
    }

    void drills()
    {
        QVERIFY(m_store->lastDrills(5).isEmpty());
        for (int i = 0; i < 4; ++i)
            QVERIFY(m_store->recordDrill({-1, kMonday + i * kHour, 8.0 + i, "letters", 20, 18 - i,
                                          "QZ", i == 2}) > 0);
        const QList<Drill> last = m_store->lastDrills(3);
        QCOMPARE(last.size(), 3);
        QCOMPARE(last[0].takenAt, kMonday + 3 * kHour);
        QCOMPARE(last[0].wpm, 11.0);
        QCOMPARE(last[0].right, 15);
        QCOMPARE(last[1].lightOnly, true);
        QCOMPARE(last[2].missed, "QZ");
        QCOMPARE(m_store->recordDrill({-1, kMonday, 8, "symbols", 20, 18, {}, false}), -1);
        QCOMPARE(m_store->recordDrill({-1, kMonday, 8, "both", 20, 21, {}, false}), -1);
        QCOMPARE(m_store->recordDrill({-1, kMonday, 0, "both", 20, 10, {}, false}), -1);
        QCOMPARE(m_store->lastDrills(10).size(), 4);
    }

    void hoistAnswers()
    {
        // kind, group, answer, right; then the rules: first, second, third substitute, point.
        const HoistAnswer answers[] = {
            {-1, kMonday, "make", "VV", "v,", true, true, false, false, false, {}},
            {-1, kMonday + kMinute, "read", "AABA", "ABBA", false, true, true, false, false, {}},
            {-1, kMonday + 2 * kMinute, "make", "1.1", "1#,", true, true, false, false, true,
             "Substitutes"},
            {-1, kMonday + 3 * kMinute, "make", "1.2", "1.2", false, false, false, false, true, {}},
        };
        for (const HoistAnswer& answer : answers)
            QVERIFY(m_store->recordHoistAnswer(answer) > 0);
        QCOMPARE(m_store->recordHoistAnswer({-1, kMonday, "guess", "VV", "v,", true}), -1);
        QCOMPARE(m_store->recordHoistAnswer({-1, kMonday, "make", "", "", true}), -1);

        const QList<HoistAnswer> last = m_store->lastHoistAnswers(3);
        QCOMPARE(last.size(), 3);
        QCOMPARE(last[0].group, "1.2");
        QCOMPARE(last[1].exam, "Substitutes");
        QCOMPARE(last[2].answer, "ABBA");
        QCOMPARE(last[2].correct, false);
        QCOMPARE(last[2].secondSubstitute, true);

        const QList<RuleScore> scores = m_store->hoistRuleScores();
        QCOMPARE(scores.size(), 4);
        const QList<int> answered = {3, 1, 0, 2};
        const QList<int> right = {2, 0, 0, 1};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(scores[i].answers, answered[i]);
            QCOMPARE(scores[i].right, right[i]);
        }
    }

    void exportReadsBack()
    {
        const QStringList typed = {"Mike, I think", "say \"yes\"", "two\r\nlines", "Ærø ✓", ""};
        for (int i = 0; i < typed.size(); ++i)
            QVERIFY(answerCard(*m_store, "signal:CB", "signal", Rating::Again, false, typed[i],
                               100 + i, kMonday + i * kMinute)
                        .saved);
        answerCard(*m_store, "flag:,", "name", Rating::Good, true, "flag:,", 0, kMonday);
        const QString out = m_dir.filePath("export/here");
        QString error;
        QVERIFY2(m_store->exportCsv(out, &error), qPrintable(error));

        QFile reviewsFile(out + "/reviews.csv");
        QVERIFY(reviewsFile.open(QIODevice::ReadOnly));
        bool crlfOnly = false;
        const QList<QStringList> reviews =
            parseCsv(QString::fromUtf8(reviewsFile.readAll()), &crlfOnly);
        QVERIFY(crlfOnly);
        QCOMPARE(reviews.size(), 1 + typed.size() + 1);
        const QStringList header = reviews.first();
        const qsizetype answer = header.indexOf("answer");
        const qsizetype elapsed = header.indexOf("elapsed_ms");
        QVERIFY(answer >= 0 && elapsed >= 0 && header.contains("exam"));
        for (int i = 0; i < typed.size(); ++i) {
            QCOMPARE(reviews[1 + i].size(), header.size());
            QCOMPARE(reviews[1 + i][answer], typed[i]);
            QCOMPARE(reviews[1 + i][elapsed], QString::number(100 + i));
        }
        QCOMPARE(reviews.last()[answer], "flag:,");

        QFile cardsFile(out + "/cards.csv");
        QVERIFY(cardsFile.open(QIODevice::ReadOnly));
        const QList<QStringList> cards =
            parseCsv(QString::fromUtf8(cardsFile.readAll()), &crlfOnly);
        QCOMPARE(cards.size(), 3);
        const qsizetype item = cards.first().indexOf("item");
        QCOMPARE(cards[2][item], "flag:,");

        // A file where the folder should be: a message, not a success.
        QFile blocker(m_dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        error.clear();
        QVERIFY(!m_store->exportCsv(blocker.fileName(), &error));
        QVERIFY(!error.isEmpty());
    }

    void refusedScheduleStartsAfresh()
    {
        QVERIFY(answerCard(*m_store, "flag:a", "name", Rating::Good, true, {}, 0, kMonday).saved);
        QVERIFY(answerCard(*m_store, "flag:b", "name", Rating::Good, true, {}, 0, kMonday).saved);
        // Another tool wrote schedules that the scheduler refuses.
        QVERIFY(runSql(m_path, "UPDATE cards SET stability = -3 WHERE item = 'flag:a'"));
        QVERIFY(runSql(m_path, "UPDATE cards SET difficulty = 0 WHERE item = 'flag:b'"));
        QSignalSpy problems(m_store.get(), &Store::problemChanged);

        const AnswerResult first =
            answerCard(*m_store, "flag:a", "name", Rating::Good, true, {}, 0, kMonday + kDay);
        QVERIFY(first.saved);
        QCOMPARE(first.before, fsrs::newCard(kMonday + kDay));
        QVERIFY(first.after.stability > 0);
        QCOMPARE(problems.size(), 1);
        QVERIFY2(m_store->problem().contains("damaged"), qPrintable(m_store->problem()));
        // Said once: the card is sound again, and its history is kept.
        QVERIFY(
            answerCard(*m_store, "flag:a", "name", Rating::Good, true, {}, 0, kMonday + 2 * kDay)
                .saved);
        QCOMPARE(problems.size(), 1);
        QCOMPARE(rowCount(m_path, "reviews",
                          "WHERE card_id = (SELECT id FROM cards WHERE item = 'flag:a')"),
                 3);
        // Another damaged card is said on its own.
        QVERIFY(answerCard(*m_store, "flag:b", "name", Rating::Again, false, {}, 0, kMonday + kDay)
                    .saved);
        QCOMPARE(problems.size(), 2);
    }

    void anotherProgramReplacesTheFile_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::newRow("the other program resets the progress") << true;
        QTest::newRow("the file is moved aside and a new one made") << false;
    }

    void anotherProgramReplacesTheFile()
    {
        QFETCH(bool, reset);
        // Two programs on one file; the second does what a reset or a damaged file makes it do.
        QVERIFY(answerCard(*m_store, "flag:a", "name", Rating::Good, true, {}, 0, kMonday).saved);
        {
            Store other(m_path);
            QVERIFY(other.saving());
            if (reset) {
                QVERIFY(other.resetProgress());
                // The file kept holds the answer on its own, while the first program still has
                // the old file open with its answer in the log beside it.
                const QStringList kept = QFileInfo(m_path).dir().entryList(
                    {"progress.sqlite.reset-*"}, QDir::Files, QDir::Name);
                QVERIFY(!kept.isEmpty());
                const QString alone = m_dir.filePath(QStringLiteral("kept-alone.sqlite"));
                QVERIFY(QFile::copy(QFileInfo(m_path).dir().filePath(kept.first()), alone));
                QCOMPARE(rowCount(alone, "reviews"), 1);
            } else {
                QVERIFY(QFile::rename(m_path, m_path + ".corrupt-test"));
                for (const char* companion : {"-wal", "-shm"})
                    QFile::rename(m_path + companion, m_path + ".corrupt-test" + companion);
                Store fresh(m_path);
                QVERIFY(fresh.saving());
            }
        }
        // Every later answer of the first program lands in the file now at the path.
        for (int i = 1; i <= 4; ++i)
            QVERIFY(answerCard(*m_store, "flag:b", "name", Rating::Good, true, {}, 0, kMonday + i)
                        .saved);
        QCOMPARE(m_store->cards().size(), 1);
        m_store.reset();
        QCOMPARE(rowCount(m_path, "reviews"), 4);
        const QStringList aside = QFileInfo(m_path).dir().entryList(
            {reset ? "progress.sqlite.reset-*" : "progress.sqlite.corrupt-*"}, QDir::Files);
        QVERIFY(!aside.isEmpty());
        QCOMPARE(rowCount(QFileInfo(m_path).dir().filePath(aside.first()), "reviews"), 1);
    }

    void exportReplacesBothOrNeither_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("the disk fills while reviews.csv is written") << "full";
        QTest::newRow("a folder where reviews.csv goes") << "folder";
    }

    void exportReplacesBothOrNeither()
    {
        QFETCH(QString, failure);
        // Few cards and many long answers: a limit on the size of a file lets cards.csv be
        // written whole and stops reviews.csv.
        const QString longAnswer(2000, QLatin1Char('x'));
        for (int i = 0; i < 20; ++i)
            QVERIFY(answerCard(*m_store, "flag:a", "name", Rating::Again, false, longAnswer, 0,
                               kMonday + i * kMinute)
                        .saved);
        const QDir out(m_dir.filePath(QStringLiteral("both-or-neither-%1").arg(failure)));
        QVERIFY(out.mkpath("."));
        auto write = [&out](const QString& name, const QByteArray& data) {
            QFile file(out.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
        };
        auto read = [&out](const QString& name) {
            QFile file(out.filePath(name));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
        };
        QVERIFY(write("cards.csv", "earlier cards\r\n"));
        if (failure == "folder")
            QVERIFY(out.mkdir("reviews.csv"));
        else
            QVERIFY(write("reviews.csv", "earlier reviews\r\n"));

        QString error;
        bool exported = true;
        if (failure == "full") {
            const FileSizeLimit full(16 * 1024);
            QVERIFY(full.limited());
            exported = m_store->exportCsv(out.path(), &error);
        } else {
            exported = m_store->exportCsv(out.path(), &error);
        }
        QVERIFY(!exported);
        QVERIFY2(error.contains("reviews.csv"), qPrintable(error));
        QCOMPARE(read("cards.csv"), "earlier cards\r\n");
        if (failure == "full")
            QCOMPARE(read("reviews.csv"), "earlier reviews\r\n");
        // Nothing half written is left behind.
        QCOMPARE(out.entryList(QDir::Files | QDir::Hidden).size(), failure == "full" ? 2 : 1);

        // Once the trouble is gone, both are replaced.
        if (failure == "folder")
            QVERIFY(out.rmdir("reviews.csv"));
        QVERIFY2(m_store->exportCsv(out.path(), &error), qPrintable(error));
        QVERIFY(read("cards.csv").startsWith("id,item,direction"));
        QVERIFY(read("reviews.csv").contains(longAnswer.toLatin1()));
    }

    void endOfTomorrow_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("endOfTomorrow");
        // Ten hours ahead of UTC, no change of clocks: tomorrow ends at 14:00 UTC.
        QTest::newRow("fixed offset")
            << QByteArray("XST-10") << QDateTime(QDate(2026, 3, 2), QTime(0, 0), Qt::UTC)
            << QDateTime(QDate(2026, 3, 3), QTime(14, 0), Qt::UTC);
        // Brazil's summer time began at midnight on 4 November 2018: that day began at 01:00
        // local (UTC-2), so Saturday 3 November ended at 03:00 UTC.
        QTest::newRow("summer time begins at midnight")
            << QByteArray("America/Sao_Paulo")
            << QDateTime(QDate(2018, 11, 2), QTime(15, 0), Qt::UTC)
            << QDateTime(QDate(2018, 11, 4), QTime(3, 0), Qt::UTC);
        // It ended at midnight on 17 February 2019, when the clocks went back to 23:00:
        // Saturday 16 February had 25 hours and ended at 03:00 UTC.
        QTest::newRow("summer time ends at midnight")
            << QByteArray("America/Sao_Paulo")
            << QDateTime(QDate(2019, 2, 15), QTime(15, 0), Qt::UTC)
            << QDateTime(QDate(2019, 2, 17), QTime(3, 0), Qt::UTC);
    }

    void endOfTomorrow()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, endOfTomorrow);
        qputenv("TZ", zone);
        tzset();
        const qint64 found = calendar::endOfTomorrow(now.toMSecsSinceEpoch());
        qputenv("TZ", "XST-10");
        tzset();
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(found, Qt::UTC), endOfTomorrow.addMSecs(-1));
    }

    void resetKeepsTheOldFile()
    {
        answerCard(*m_store, "flag:q", "name", Rating::Good, true, {}, 0, kMonday);
        QVERIFY(m_store->resetProgress());
        QVERIFY(m_store->cards().isEmpty());
        answerCard(*m_store, "flag:r", "name", Rating::Good, true, {}, 0, kMonday);
        answerCard(*m_store, "flag:s", "name", Rating::Good, true, {}, 0, kMonday);
        QVERIFY(m_store->resetProgress());
        QVERIFY(m_store->saving());
        QCOMPARE(m_store->cards().size(), 0);

        const QFileInfoList kept = QFileInfo(m_path).dir().entryInfoList(
            {"progress.sqlite.reset-*"}, QDir::Files, QDir::Name);
        QStringList names;
        for (const QFileInfo& f : kept)
            if (!f.fileName().endsWith("-wal") && !f.fileName().endsWith("-shm"))
                names << f.absoluteFilePath();
        QCOMPARE(names.size(), 2);
        QList<int> counts = {rowCount(names[0], "reviews"), rowCount(names[1], "reviews")};
        std::sort(counts.begin(), counts.end());
        QCOMPARE(counts, (QList<int>{1, 2}));
        QVERIFY(QFileInfo(names[0]).fileName().contains(
            QRegularExpression(R"(^progress\.sqlite\.reset-\d{8}T\d{6}Z(-\d+)?$)")));
    }

    void resetLeavesNoRecord()
    {
        // A record of every kind: a card and its answers, in practice and in an exam, a drill and
        // a hoist answer.
        QVERIFY(answerCard(*m_store, "flag:q", "name", Rating::Good, true, {}, 0, kMonday).saved);
        QVERIFY(answerCard(*m_store, "signal:NC", "meaning", Rating::Again, false, "signal:AE", 0,
                           kMonday + kMinute, "Emergency signals", kMonday)
                    .saved);
        QVERIFY(m_store->recordDrill({-1, kMonday, 8, "letters", 20, 18, "QZ", false}) > 0);
        QVERIFY(m_store->recordHoistAnswer(
                    {-1, kMonday, "make", "VV", "v,", true, true, false, false, false, {}}) > 0);
        // Every table of the schema, whatever it is named, holds a row before the reset (a table
        // added to the schema needs a record above) and none after it.
        const QStringList tables = tableNames(m_path);
        QVERIFY(tables.contains("cards") && tables.contains("attempts"));
        for (const QString& table : tables)
            QVERIFY2(rowCount(m_path, table) > 0, qPrintable(table));

        QVERIFY(m_store->resetProgress());
        QCOMPARE(tableNames(m_path), tables);
        for (const QString& table : tables)
            QVERIFY2(rowCount(m_path, table) == 0, qPrintable(table));
        // And the store, reading through its own connection, finds nothing either.
        QVERIFY(m_store->cards().isEmpty());
        QVERIFY(m_store->cardStats().isEmpty());
        QVERIFY(!m_store->lastExam());
        QVERIFY(m_store->lastDrills(10).isEmpty());
        QVERIFY(m_store->lastHoistAnswers(10).isEmpty());
    }

    void failedCommitKeepsTheSchedule_data()
    {
        QTest::addColumn<bool>("answeredBefore");
        QTest::newRow("a card answered before") << true;
        QTest::newRow("a new card") << false;
    }

    void failedCommitKeepsTheSchedule()
    {
        QFETCH(bool, answeredBefore);
        if (answeredBefore)
            QVERIFY(
                answerCard(*m_store, "flag:e", "name", Rating::Good, true, {}, 0, kMonday).saved);
        const std::optional<CardRow> before = m_store->card("flag:e", "name");
        const int reviews = rowCount(m_path, "reviews");
        // The background check reads the file; let it end before the disk fills.
        QVERIFY(m_store->checkIntegrity());
        QSignalSpy problems(m_store.get(), &Store::problemChanged);

        // No file may grow: everything up to the commit succeeds, and the commit fails.
        AnswerResult result;
        {
            const FileSizeLimit full(0);
            QVERIFY(full.limited());
            result = answerCard(*m_store, "flag:e", "name", Rating::Again, false, "flag:i", 0,
                                kMonday + kDay);
        }
        QVERIFY(!result.saved);
        QCOMPARE(result.reviewId, qint64(-1));
        // Said at once, for the window to show.
        QCOMPARE(problems.size(), 1);
        QVERIFY(!m_store->problem().isEmpty());

        // The card keeps its schedule, as the store and another program read it.
        const std::optional<CardRow> after = m_store->card("flag:e", "name");
        QCOMPARE(after.has_value(), answeredBefore);
        if (before && after) {
            QCOMPARE(after->card.due, before->card.due);
            QCOMPARE(after->card.reps, before->card.reps);
            QCOMPARE(after->card.stability, before->card.stability);
            QCOMPARE(after->card.lastReview, before->card.lastReview);
        }
        QCOMPARE(rowCount(m_path, "reviews"), reviews);
        QCOMPARE(rowCount(m_path, "cards"), answeredBefore ? 1 : 0);

        // With room again, the next answer is kept.
        QVERIFY(answerCard(*m_store, "flag:e", "name", Rating::Again, false, "flag:i", 0,
                           kMonday + kDay)
                    .saved);
        QCOMPARE(rowCount(m_path, "reviews"), reviews + 1);
    }
};

QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
