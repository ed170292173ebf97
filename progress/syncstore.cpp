// The store's side of keeping progress in step through a shared folder: which answers still
// have to be written to this device's log, noting them written, and taking in what other
// devices' logs hold, with each card concerned rebuilt from its answers.

#include "progress/sql.h"
#include "progress/store.h"

#include <QMap>

#include <algorithm>
#include <exception>

namespace progress {

namespace {

// The columns of an answer that a log carries, as readLogged() reads them.
constexpr auto kLoggedColumns =
    "id, kind, mode, source, sitting, item, direction, given, expected, correct, rating, "
    "elapsed_ms, answered_at, needs, retention, origin, origin_seq, undone";

LoggedAnswer readLogged(const QSqlQuery& query, double retention)
{
    LoggedAnswer logged;
    Attempt& a = logged.attempt;
    a.id = query.value(0).toLongLong();
    a.kind = query.value(1).toString();
    a.mode = query.value(2).toString();
    a.source = query.value(3).toString();
    a.sitting = query.value(4).isNull() ? -1 : query.value(4).toLongLong();
    a.item = query.value(5).toString();
    a.direction = query.value(6).toString();
    a.given = query.value(7).toString();
    a.expected = query.value(8).toString();
    a.correct = query.value(9).toBool();
    a.rating =
        query.value(10).isNull() ? fsrs::Rating::Again : fsrs::Rating(query.value(10).toInt());
    a.elapsedMs = query.value(11).toLongLong();
    a.answeredAt = query.value(12).toLongLong();
    a.needs = query.value(13).toInt();
    logged.retention = query.value(14).isNull() ? retention : query.value(14).toDouble();
    if (!query.value(15).isNull())
        logged.id = {query.value(15).toString(), query.value(16).toLongLong()};
    logged.undone = query.value(17).toBool();
    return logged;
}

QVariantList scheduleValues(const fsrs::Card& c)
{
    return {int(c.state),  c.learningSteps,
            qint64(c.due), c.stability,
            c.difficulty,  c.reps,
            c.lapses,      c.lastReview < 0 ? sql::null() : QVariant(qint64(c.lastReview))};
}

} // namespace

QList<LoggedAnswer> Store::unloggedAnswers()
{
    QList<LoggedAnswer> list;
    QSqlQuery query(database());
    if (!sql::run(query, QStringLiteral("SELECT %1 FROM attempts WHERE origin IS NULL ORDER BY id")
                             .arg(QLatin1String(kLoggedColumns)))) {
        noteError(query.lastError());
        return list;
    }
    while (query.next())
        list << readLogged(query, retention());
    return list;
}

QList<LogId> Store::unloggedUndos()
{
    QList<LogId> list;
    QSqlQuery query(database());
    if (!sql::run(query,
                  QStringLiteral("SELECT origin, origin_seq FROM attempts WHERE undone = 1 "
                                 "AND undo_logged = 0 AND origin IS NOT NULL ORDER BY id"))) {
        noteError(query.lastError());
        return list;
    }
    while (query.next())
        list << LogId{query.value(0).toString(), query.value(1).toLongLong()};
    return list;
}

bool Store::markLogged(const QString& device, const QList<QPair<qint64, qint64>>& answers,
                       const QList<LogId>& undone)
{
    return inTransaction([&](QSqlQuery& query) {
        for (const auto& [id, seq] : answers)
            if (!sql::run(query,
                          QStringLiteral("UPDATE attempts SET origin = ?, origin_seq = ? WHERE id "
                                         "= ? AND origin IS NULL"),
                          {device, seq, id}))
                return noteError(query.lastError());
        for (const LogId& id : undone)
            if (!sql::run(query,
                          QStringLiteral("UPDATE attempts SET undo_logged = 1 WHERE origin = ? "
                                         "AND origin_seq = ?"),
                          {id.device, id.seq}))
                return noteError(query.lastError());
        return true;
    });
}

QHash<LogId, bool> Store::loggedAnswers()
{
    QHash<LogId, bool> known;
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!sql::run(query, QStringLiteral("SELECT origin, origin_seq, undone FROM attempts WHERE "
                                        "origin IS NOT NULL"))) {
        noteError(query.lastError());
        return known;
    }
    while (query.next())
        known.insert({query.value(0).toString(), query.value(1).toLongLong()},
                     query.value(2).toBool());
    return known;
}

bool Store::applyMerge(const QList<LoggedAnswer>& added, const QList<LogId>& takenBack,
                       qint64 nowMs)
{
    if (added.isEmpty() && takenBack.isEmpty())
        return true;
    return inTransaction([&](QSqlQuery& query) {
        QSet<qint64> cards;
        QHash<QPair<QString, QString>, qint64> cardIds;
        for (const LoggedAnswer& logged : added) {
            const Attempt& a = logged.attempt;
            QVariant cardId;
            if (a.isCard()) {
                const QPair<QString, QString> key{a.item, a.direction};
                auto found = cardIds.constFind(key);
                if (found == cardIds.cend()) {
                    if (!sql::run(query,
                                  QStringLiteral("SELECT id FROM cards WHERE item = ? AND "
                                                 "direction = ?"),
                                  {a.item, a.direction}))
                        return noteError(query.lastError());
                    qint64 id = -1;
                    if (query.next()) {
                        id = query.value(0).toLongLong();
                    } else {
                        query.finish();
                        if (!sql::run(query,
                                      QStringLiteral("INSERT INTO cards(item, direction, state, "
                                                     "learning_steps, due, stability, difficulty, "
                                                     "reps, lapses, last_review) VALUES(?, ?, ?, "
                                                     "?, ?, ?, ?, ?, ?, ?)"),
                                      QVariantList{a.item, a.direction} +
                                          scheduleValues(fsrs::newCard(a.answeredAt))))
                            return noteError(query.lastError());
                        id = query.lastInsertId().toLongLong();
                    }
                    query.finish();
                    found = cardIds.insert(key, id);
                }
                cardId = *found;
                cards.insert(*found);
            }
            const bool exam = a.mode == QLatin1String("exam");
            if (!sql::run(
                    query,
                    QStringLiteral(
                        "INSERT OR IGNORE INTO attempts(kind, mode, source, sitting, item, "
                        "direction, card_id, given, expected, correct, rating, elapsed_ms, "
                        "answered_at, needs, retention, origin, origin_seq, undone, undo_logged) "
                        "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
                    {a.kind, a.mode, a.source.isEmpty() ? sql::null() : QVariant(a.source),
                     !exam || a.sitting < 0 ? sql::null() : QVariant(a.sitting), a.item,
                     a.isCard() ? QVariant(a.direction) : sql::null(), cardId, a.given, a.expected,
                     a.correct ? 1 : 0, a.isCard() ? QVariant(int(a.rating)) : sql::null(),
                     a.elapsedMs, a.answeredAt, a.needs, logged.retention, logged.id.device,
                     logged.id.seq}))
                return noteError(query.lastError());
        }
        for (const LogId& id : takenBack) {
            if (!sql::run(query,
                          QStringLiteral("SELECT card_id FROM attempts WHERE origin = ? AND "
                                         "origin_seq = ? AND undone = 0"),
                          {id.device, id.seq}))
                return noteError(query.lastError());
            if (!query.next())
                continue;
            if (!query.value(0).isNull())
                cards.insert(query.value(0).toLongLong());
            query.finish();
            if (!sql::run(query,
                          QStringLiteral("UPDATE attempts SET undone = 1, undo_logged = 1 WHERE "
                                         "origin = ? AND origin_seq = ?"),
                          {id.device, id.seq}))
                return noteError(query.lastError());
        }
        for (qint64 card : std::as_const(cards))
            if (!replayCard(query, card, nowMs))
                return false;
        return true;
    });
}

bool Store::replayCard(QSqlQuery& query, qint64 cardId, qint64 nowMs)
{
    // Answers in time order, then by device and place in its log; one dated after nowMs counts
    // as given now, so that another computer's clock cannot push the card out of reach.
    if (!sql::run(query,
                  QStringLiteral("SELECT id, min(answered_at, ?), rating, retention FROM attempts "
                                 "WHERE card_id = ? AND undone = 0 ORDER BY min(answered_at, ?), "
                                 "origin, origin_seq, id"),
                  {nowMs, cardId, nowMs}))
        return noteError(query.lastError());
    struct Step
    {
        qint64 id;
        qint64 at;
        int rating;
        double retention;
    };
    QList<Step> steps;
    while (query.next())
        steps.append({query.value(0).toLongLong(), query.value(1).toLongLong(),
                      query.value(2).toInt(),
                      query.value(3).isNull() ? retention() : query.value(3).toDouble()});
    query.finish();

    // One scheduler per retention in force, as each answer was scheduled when given.
    QMap<double, fsrs::Scheduler> schedulers;
    fsrs::Card card = fsrs::newCard(steps.isEmpty() ? nowMs : steps.first().at);
    for (const Step& step : std::as_const(steps)) {
        auto scheduler = schedulers.find(step.retention);
        if (scheduler == schedulers.end()) {
            fsrs::Parameters parameters = m_scheduler.parameters();
            parameters.requestRetention =
                step.retention > 0 && step.retention <= 1 ? step.retention : retention();
            scheduler = schedulers.insert(step.retention, fsrs::Scheduler(parameters));
        }
        const fsrs::Card before = card;
        if (step.rating >= 1 && step.rating <= 4) {
            try {
                card = scheduler->review(card, fsrs::Rating(step.rating),
                                         std::max<qint64>(step.at, card.lastReview));
            } catch (const std::exception&) {
                // Unreachable for a card built here from its answers; its answer stays.
            }
        }
        if (!sql::run(query,
                      QStringLiteral("UPDATE attempts SET prev_state = ?, prev_learning_steps = ?, "
                                     "prev_due = ?, prev_stability = ?, prev_difficulty = ?, "
                                     "prev_reps = ?, prev_lapses = ?, prev_last_review = ? WHERE "
                                     "id = ?"),
                      scheduleValues(before) + QVariantList{step.id}))
            return noteError(query.lastError());
    }
    if (!sql::run(query,
                  QStringLiteral("UPDATE cards SET state = ?, learning_steps = ?, due = ?, "
                                 "stability = ?, difficulty = ?, reps = ?, lapses = ?, "
                                 "last_review = ? WHERE id = ?"),
                  scheduleValues(card) + QVariantList{cardId}))
        return noteError(query.lastError());
    return true;
}

} // namespace progress
