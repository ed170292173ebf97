// The store's side of keeping progress in step through a shared folder: which answers still
// have to be written to this device's log, noting them written, and taking in what other
// devices' logs hold, with each card concerned rebuilt from its answers.

#include "progress/attemptrow.h"
#include "progress/sql.h"
#include "progress/store.h"

#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <exception>

namespace progress {

namespace {

// The columns of an answer that a log carries, as readLogged() reads them: the answer's own, then
// the retention it was scheduled for, where it came from and whether it is taken back.
const QString kLoggedColumns =
    QLatin1String(kAttemptColumns) + QLatin1String(", retention, origin, origin_seq, undone");

LoggedAnswer readLogged(const QSqlQuery& query, double retention)
{
    LoggedAnswer logged;
    logged.attempt = readAttempt(query);
    const int more = kAttemptColumnCount;
    logged.retention = query.value(more).isNull() ? retention : query.value(more).toDouble();
    if (!query.value(more + 1).isNull())
        logged.id = {query.value(more + 1).toString(), query.value(more + 2).toLongLong()};
    logged.undone = query.value(more + 3).toBool();
    return logged;
}

QVariantList scheduleValues(const fsrs::Card& c)
{
    return {int(c.state),  c.learningSteps,
            qint64(c.due), c.stability,
            c.difficulty,  c.reps,
            c.lapses,      c.lastReview < 0 ? sql::null() : QVariant(qint64(c.lastReview))};
}

// Takes answers from other devices into the store: each card concerned is rebuilt by replaying
// its answers in time order (one dated after the merge counts as given then, so that another
// computer's clock cannot push the card out of reach), with the retention in force at each; the
// new answers are written with the schedule before them, and the answers already kept only where
// theirs changed. Its statements are prepared once for all the cards of a merge.
// Where readCard() finds the kept schedule in a row of the answers query: its state (the
// card's fourth column) is the answers' seventh.
constexpr int kKeptCardFirst = 6 - 3;

class MergeWriter
{
public:
    MergeWriter(const QSqlDatabase& db, fsrs::Parameters parameters)
        : m_insert(db), m_updatePrevious(db), m_updateCard(db), m_findCard(db), m_insertCard(db),
          m_answers(db), m_parameters(std::move(parameters))
    {
    }

    bool prepare()
    {
        return prepared(m_insert,
                        "INSERT OR IGNORE INTO attempts(kind, mode, source, sitting, item, "
                        "direction, card_id, given, expected, correct, rating, elapsed_ms, "
                        "answered_at, needs, retention, origin, origin_seq, prev_state, "
                        "prev_learning_steps, prev_due, prev_stability, prev_difficulty, "
                        "prev_reps, prev_lapses, prev_last_review, figures) VALUES(?, ?, ?, ?, ?, "
                        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)") &&
               prepared(m_updatePrevious,
                        "UPDATE attempts SET prev_state = ?, prev_learning_steps = ?, prev_due = "
                        "?, prev_stability = ?, prev_difficulty = ?, prev_reps = ?, prev_lapses = "
                        "?, prev_last_review = ? WHERE id = ?") &&
               prepared(m_updateCard,
                        "UPDATE cards SET state = ?, learning_steps = ?, due = ?, stability = ?, "
                        "difficulty = ?, reps = ?, lapses = ?, last_review = ? WHERE id = ?") &&
               prepared(m_findCard, "SELECT id FROM cards WHERE item = ? AND direction = ?") &&
               prepared(m_insertCard,
                        "INSERT INTO cards(item, direction, state, learning_steps, due, "
                        "stability, difficulty, reps, lapses, last_review) VALUES(?, ?, ?, ?, ?, "
                        "?, ?, ?, ?, ?)") &&
               prepared(m_answers,
                        "SELECT id, answered_at, rating, retention, origin, origin_seq, "
                        "prev_state, prev_learning_steps, prev_due, prev_stability, "
                        "prev_difficulty, prev_reps, prev_lapses, prev_last_review FROM attempts "
                        "WHERE card_id = ? AND undone = 0");
    }

    QSqlError error() const { return m_error; }

    /** The id of the card, made new (due at `firstAt`) when there is none. */
    std::optional<qint64> cardId(const QString& item, const QString& direction, qint64 firstAt)
    {
        if (!exec(m_findCard, {item, direction}))
            return std::nullopt;
        if (m_findCard.next()) {
            const qint64 id = m_findCard.value(0).toLongLong();
            m_findCard.finish();
            return id;
        }
        m_findCard.finish();
        if (!exec(m_insertCard,
                  QVariantList{item, direction} + scheduleValues(fsrs::newCard(firstAt))))
            return std::nullopt;
        return m_insertCard.lastInsertId().toLongLong();
    }

    /** Writes one answer with the card's schedule before it. */
    bool insert(const LoggedAnswer& logged, const QVariant& cardId, const fsrs::Card& before)
    {
        const Attempt& a = logged.attempt;
        const bool exam = a.mode == QLatin1String("exam");
        QVariantList values = {a.kind,
                               a.mode,
                               a.source.isEmpty() ? sql::null() : QVariant(a.source),
                               !exam || a.sitting < 0 ? sql::null() : QVariant(a.sitting),
                               a.item,
                               a.isCard() ? QVariant(a.direction) : sql::null(),
                               cardId,
                               a.given,
                               a.expected,
                               a.correct ? 1 : 0,
                               a.isCard() ? QVariant(int(a.rating)) : sql::null(),
                               a.elapsedMs,
                               a.answeredAt,
                               a.needs,
                               logged.retention,
                               logged.id.device,
                               logged.id.seq};
        values += a.isCard() ? scheduleValues(before) : QVariantList(8);
        values << (a.figures.isEmpty() ? sql::null() : QVariant(a.figures));
        return exec(m_insert, values);
    }

    /** Rebuilds the card from its answers kept and `added`, and writes what changed. */
    bool replay(qint64 cardId, const QList<const LoggedAnswer*>& added, qint64 nowMs)
    {
        struct Step
        {
            qint64 at;
            QString origin;
            qint64 seq;
            qint64 id; // the answer's id in the store; -1 for a new one
            int rating;
            double retention;
            std::optional<fsrs::Card> kept; // the schedule before it, as kept
            const LoggedAnswer* added = nullptr;
        };
        QList<Step> steps;
        QSet<LogId> present;
        if (!exec(m_answers, {cardId}))
            return false;
        while (m_answers.next()) {
            Step step{std::min(m_answers.value(1).toLongLong(), nowMs),
                      m_answers.value(4).toString(),
                      m_answers.value(5).isNull() ? -1 : m_answers.value(5).toLongLong(),
                      m_answers.value(0).toLongLong(),
                      m_answers.value(2).toInt(),
                      m_answers.value(3).isNull() ? m_parameters.requestRetention
                                                  : m_answers.value(3).toDouble(),
                      {}};
            if (!m_answers.value(6).isNull())
                step.kept = sql::readCard(m_answers, kKeptCardFirst).card;
            if (!step.origin.isEmpty())
                present.insert({step.origin, step.seq});
            steps.append(std::move(step));
        }
        m_answers.finish();
        for (const LoggedAnswer* logged : added)
            if (!present.contains(logged->id))
                steps.append({std::min(logged->attempt.answeredAt, nowMs),
                              logged->id.device,
                              logged->id.seq,
                              -1,
                              int(logged->attempt.rating),
                              logged->retention,
                              {},
                              logged});
        std::sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) {
            return std::tie(a.at, a.origin, a.seq, a.id) < std::tie(b.at, b.origin, b.seq, b.id);
        });

        fsrs::Card card = fsrs::newCard(steps.isEmpty() ? nowMs : steps.first().at);
        for (const Step& step : std::as_const(steps)) {
            const fsrs::Card before = card;
            if (step.rating >= 1 && step.rating <= 4) {
                try {
                    card = scheduler(step.retention)
                               .review(card, fsrs::Rating(step.rating),
                                       std::max<qint64>(step.at, card.lastReview));
                } catch (const std::exception&) {
                    // Unreachable for a card built here from its answers; its answer stays.
                }
            }
            if (step.added) {
                if (!insert(*step.added, cardId, before))
                    return false;
            } else if (step.kept != before &&
                       !exec(m_updatePrevious, scheduleValues(before) + QVariantList{step.id})) {
                return false;
            }
        }
        return exec(m_updateCard, scheduleValues(card) + QVariantList{cardId});
    }

private:
    bool prepared(QSqlQuery& query, const char* statement)
    {
        if (query.prepare(QLatin1String(statement)))
            return true;
        m_error = query.lastError();
        return false;
    }

    bool exec(QSqlQuery& query, const QVariantList& values)
    {
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values[i]);
        if (query.exec())
            return true;
        m_error = query.lastError();
        return false;
    }

    // One scheduler per retention in force, as each answer was scheduled when given.
    const fsrs::Scheduler& scheduler(double retention)
    {
        auto found = m_schedulers.find(retention);
        if (found == m_schedulers.end()) {
            fsrs::Parameters parameters = m_parameters;
            if (retention > 0 && retention <= 1)
                parameters.requestRetention = retention;
            found = m_schedulers.insert(retention, fsrs::Scheduler(parameters));
        }
        return *found;
    }

    QSqlQuery m_insert;
    QSqlQuery m_updatePrevious;
    QSqlQuery m_updateCard;
    QSqlQuery m_findCard;
    QSqlQuery m_insertCard;
    QSqlQuery m_answers;
    fsrs::Parameters m_parameters;
    QMap<double, fsrs::Scheduler> m_schedulers;
    QSqlError m_error;
};

} // namespace

QList<LoggedAnswer> Store::unloggedAnswers()
{
    QList<LoggedAnswer> list;
    QSqlQuery query(database());
    if (!sql::run(query, QStringLiteral("SELECT %1 FROM attempts WHERE origin IS NULL ORDER BY id")
                             .arg(kLoggedColumns))) {
        noteError(query.lastError());
        return list;
    }
    while (query.next())
        list << readLogged(query, retention());
    return list;
}

QList<LoggedAnswer> Store::answersLoggedBy(const QString& device)
{
    QList<LoggedAnswer> list;
    QSqlQuery query(database());
    if (!sql::run(query,
                  QStringLiteral("SELECT %1 FROM attempts WHERE origin = ? ORDER BY origin_seq")
                      .arg(kLoggedColumns),
                  {device})) {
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
    return inTransaction(
        [&](QSqlQuery& query) {
            for (const auto& [id, seq] : answers)
                if (!sql::run(
                        query,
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
        },
        false);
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
    QSqlError error;
    const bool done = inTransaction([&](QSqlQuery& query) {
        MergeWriter writer(QSqlDatabase::database(m_connection, false), m_scheduler.parameters());
        if (!writer.prepare())
            return error = writer.error(), false;
        // The new answers of each card, in time order, and the cards whose answers were taken
        // back.
        QMap<QPair<QString, QString>, QList<const LoggedAnswer*>> byCard;
        for (const LoggedAnswer& logged : added) {
            if (logged.attempt.isCard())
                byCard[{logged.attempt.item, logged.attempt.direction}].append(&logged);
            else if (!writer.insert(logged, QVariant(), fsrs::Card()))
                return error = writer.error(), false;
        }
        QSet<qint64> cards;
        for (const LogId& id : takenBack) {
            if (!sql::run(query,
                          QStringLiteral("SELECT card_id FROM attempts WHERE origin = ? AND "
                                         "origin_seq = ? AND undone = 0"),
                          {id.device, id.seq}))
                return error = query.lastError(), false;
            const bool found = query.next();
            if (found && !query.value(0).isNull())
                cards.insert(query.value(0).toLongLong());
            query.finish();
            if (found && !sql::run(query,
                                   QStringLiteral("UPDATE attempts SET undone = 1, undo_logged = 1 "
                                                  "WHERE origin = ? AND origin_seq = ?"),
                                   {id.device, id.seq}))
                return error = query.lastError(), false;
        }
        for (auto it = byCard.cbegin(); it != byCard.cend(); ++it) {
            const std::optional<qint64> card = writer.cardId(
                it.key().first, it.key().second, it.value().first()->attempt.answeredAt);
            if (!card || !writer.replay(*card, it.value(), nowMs))
                return error = writer.error(), false;
            cards.remove(*card);
        }
        for (qint64 card : std::as_const(cards))
            if (!writer.replay(card, {}, nowMs))
                return error = writer.error(), false;
        return true;
    });
    if (!done && error.isValid())
        noteError(error);
    return done;
}

} // namespace progress
