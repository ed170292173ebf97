// How long the progress window takes to open over a large progress file: 100,000 answers over
// every card of the deck, a year of practice, written straight into a temporary file made by the
// store (one transaction, so that filling it takes seconds rather than an fsync per answer). It
// then prints, for several openings, the time to read the figures, to build the window with
// them, and to paint its first frame, and the median of each.
//
//   pennolo_progressbench [ANSWERS]

#include "codes/deck.h"
#include "progress/store.h"
#include "progressview/mastery.h"
#include "progressview/progresswindow.h"
#include "scheduler/fsrs.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kDefaultAnswers = 100'000;
constexpr int kOpenings = 7;
constexpr qint64 kDay = 24LL * 60 * 60 * 1000;
constexpr int kRightInHundred = 85;

QVariant orNull(qint64 value)
{
    return value < 0 ? QVariant(QMetaType::fromType<qint64>()) : QVariant(value);
}

bool fill(const QString& path, int answers, qint64 now)
{
    bool ok = true;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        if (!db.open())
            return false;
        QSqlQuery q(db);
        db.transaction();
        const QList<deck::Card>& cards = deck::cardsInTeachingOrder();
        const fsrs::Scheduler scheduler;
        QRandomGenerator random(12345);
        const int perCard = answers / int(cards.size());
        const int extra = answers % int(cards.size());
        const qint64 start = now - 365 * kDay;
        for (int c = 0; c < cards.size() && ok; ++c) {
            const deck::Card& card = cards[c];
            const int n = perCard + (c < extra ? 1 : 0);
            fsrs::Card state = fsrs::newCard(start);
            q.prepare(QStringLiteral("INSERT INTO cards(item, direction, state, learning_steps, "
                                     "due, stability, difficulty, reps, lapses, last_review) "
                                     "VALUES(?, ?, 0, 0, 0, 0, 0, 0, 0, NULL)"));
            q.addBindValue(card.item.id);
            q.addBindValue(deck::directionWord(card.direction));
            ok = q.exec();
            const qint64 cardId = q.lastInsertId().toLongLong();
            q.prepare(QStringLiteral(
                "INSERT INTO reviews(card_id, reviewed_at, rating, correct, answer, elapsed_ms, "
                "exam, prev_state, prev_learning_steps, prev_due, prev_stability, "
                "prev_difficulty, prev_reps, prev_lapses, prev_last_review) VALUES(?, ?, ?, ?, "
                "?, ?, NULL, ?, ?, ?, ?, ?, ?, ?, ?)"));
            for (int k = 0; k < n && ok; ++k) {
                // Spread over the year, each card's answers in order, some in the last days.
                const qint64 at = start + (365 * kDay - kDay) * (k + 1) / (n + 1) + c * 1000;
                const bool right = int(random.bounded(100)) < kRightInHundred;
                const deck::Card& other = cards[(c + 1 + int(random.bounded(8))) % cards.size()];
                const fsrs::Card before = state;
                state =
                    scheduler.review(state, right ? fsrs::Rating::Good : fsrs::Rating::Again, at);
                const QVariantList values{cardId,
                                          at,
                                          int(right ? fsrs::Rating::Good : fsrs::Rating::Again),
                                          right ? 1 : 0,
                                          right ? card.item.id : other.item.id,
                                          3000,
                                          int(before.state),
                                          before.learningSteps,
                                          qint64(before.due),
                                          before.stability,
                                          before.difficulty,
                                          before.reps,
                                          before.lapses,
                                          orNull(before.lastReview)};
                for (const QVariant& v : values)
                    q.addBindValue(v);
                ok = q.exec();
            }
            QSqlQuery update(db);
            update.prepare(
                QStringLiteral("UPDATE cards SET state = ?, learning_steps = ?, due = ?, "
                               "stability = ?, difficulty = ?, reps = ?, lapses = ?, "
                               "last_review = ? WHERE id = ?"));
            for (const QVariant& v : QVariantList{
                     int(state.state), state.learningSteps, qint64(state.due), state.stability,
                     state.difficulty, state.reps, state.lapses, orNull(state.lastReview), cardId})
                update.addBindValue(v);
            ok = ok && update.exec();
        }
        if (!ok)
            std::fprintf(stderr, "fill: %s\n", qPrintable(q.lastError().text()));
        ok = ok && db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return ok;
}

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
    {
        progress::Store schema(path); // makes the file and its tables
        if (!schema.saving()) {
            std::fprintf(stderr, "progressbench: %s\n", qPrintable(schema.problem()));
            return 1;
        }
    }
    QElapsedTimer timer;
    timer.start();
    if (!fill(path, answers, now)) {
        std::fputs("progressbench: the file could not be filled\n", stderr);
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
