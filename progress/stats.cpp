// The store's figures for the progress window, and the signal-lamp drills.

#include "progress/attemptrow.h"
#include "progress/sql.h"
#include "progress/store.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <vector>

namespace progress {

namespace {

// The start of each local calendar day from `days` - 1 days before the day of nowMs to the day
// after it: days + 1 boundaries.
std::vector<qint64> dayStarts(qint64 nowMs, int days)
{
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs).toLocalTime().date();
    std::vector<qint64> starts;
    for (int i = days - 1; i >= -1; --i)
        starts.push_back(today.addDays(-i).startOfDay().toMSecsSinceEpoch());
    return starts;
}

} // namespace

QList<CardStats> Store::cardStats()
{
    QList<CardStats> list;
    QSqlQuery query(database());
    if (!sql::run(query,
                  QStringLiteral(
                      "SELECT c.item, c.direction, c.state, c.due, c.last_review, "
                      "count(a.id), coalesce(sum(a.correct), 0), (SELECT l.correct FROM attempts "
                      "l WHERE l.card_id = c.id AND l.undone = 0 ORDER BY l.id DESC "
                      "LIMIT 1) FROM cards c LEFT JOIN "
                      "attempts a ON a.card_id = c.id AND a.undone = 0 GROUP BY c.id "
                      "ORDER BY c.item, c.direction"))) {
        noteError(query.lastError());
        return list;
    }
    while (query.next()) {
        CardStats s;
        s.item = query.value(0).toString();
        s.direction = query.value(1).toString();
        s.state = fsrs::State(query.value(2).toInt());
        s.due = query.value(3).toLongLong();
        if (!query.value(4).isNull())
            s.lastReview = query.value(4).toLongLong();
        s.reviews = query.value(5).toInt();
        s.right = query.value(6).toInt();
        s.lastRight = query.value(7).toInt() != 0;
        list << s;
    }
    return list;
}

QList<DayCount> Store::reviewsPerDay(qint64 nowMs, int days)
{
    QList<DayCount> list;
    if (days <= 0)
        return list;
    const std::vector<qint64> starts = dayStarts(nowMs, days);
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs).toLocalTime().date();
    for (int i = 0; i < days; ++i)
        list << DayCount{today.addDays(i - days + 1), 0, 0};
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!sql::run(query,
                  QStringLiteral("SELECT answered_at, correct FROM attempts WHERE answered_at "
                                 ">= ? AND answered_at < ? AND undone = 0"),
                  {starts.front(), starts.back()})) {
        noteError(query.lastError());
        return list;
    }
    while (query.next()) {
        const qint64 at = query.value(0).toLongLong();
        const auto day = std::upper_bound(starts.begin(), starts.end(), at) - starts.begin() - 1;
        DayCount& count = list[day];
        ++count.reviews;
        count.right += query.value(1).toInt() != 0;
    }
    return list;
}

QList<DirectionScore> Store::rightByDirection(qint64 nowMs, int days)
{
    QList<DirectionScore> list;
    if (days <= 0)
        return list;
    const std::vector<qint64> starts = dayStarts(nowMs, days);
    QSqlQuery query(database());
    // A card's answers count for its direction, whatever the task that asked it; every other
    // answer for its kind of task.
    if (!sql::run(
            query,
            QStringLiteral("SELECT CASE WHEN card_id IS NULL THEN '' ELSE coalesce(direction, '') "
                           "END AS d, CASE WHEN card_id IS NULL THEN kind ELSE '' END AS k, "
                           "count(*), sum(correct) FROM attempts WHERE answered_at >= ? AND "
                           "answered_at < ? AND undone = 0 GROUP BY d, k ORDER BY d = '', d, k"),
            {starts.front(), starts.back()})) {
        noteError(query.lastError());
        return list;
    }
    while (query.next())
        list << DirectionScore{query.value(0).toString(), query.value(1).toString(),
                               query.value(2).toInt(), query.value(3).toInt()};
    return list;
}

QList<Confusion> Store::confusions(int top)
{
    QList<Confusion> list;
    QSqlQuery query(database());
    // Only a wrong answer can name another item: the index of wrong answers holds all it reads.
    if (!sql::run(query,
                  QStringLiteral("SELECT c.item, a.given, count(*) AS n FROM attempts a JOIN "
                                 "cards c ON c.id = a.card_id WHERE a.correct = 0 AND a.undone = "
                                 "0 AND a.given <> c.item AND (a.given GLOB 'flag:?' OR "
                                 "a.given GLOB 'signal:*') GROUP BY c.item, a.given ORDER BY "
                                 "n DESC, c.item, a.given LIMIT ?"),
                  {top})) {
        noteError(query.lastError());
        return list;
    }
    while (query.next())
        list << Confusion{query.value(0).toString(), query.value(1).toString(),
                          query.value(2).toInt()};
    return list;
}

QList<Attempt> Store::flagCardAnswers()
{
    QList<Attempt> list;
    QSqlQuery query(database());
    if (!sql::run(query, QStringLiteral("SELECT %1 FROM attempts WHERE card_id IS NOT NULL AND "
                                        "undone = 0 AND item GLOB 'flag:?' ORDER BY answered_at, "
                                        "id")
                             .arg(QLatin1String(kAttemptColumns)))) {
        noteError(query.lastError());
        return list;
    }
    while (query.next())
        list << readAttempt(query);
    return list;
}

std::optional<ExamSummary> Store::lastExam()
{
    // The last exam that asked cards, whatever the task that asked each: the exam of questions
    // that "Missed last time" can ask again.
    QSqlQuery query(database());
    if (!sql::run(query, QStringLiteral("SELECT id, source, sitting FROM attempts WHERE mode = "
                                        "'exam' AND card_id IS NOT NULL AND undone = 0 ORDER BY "
                                        "id DESC LIMIT 1"))) {
        noteError(query.lastError());
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    const qint64 lastId = query.value(0).toLongLong();
    ExamSummary summary;
    summary.exam = query.value(1).toString();
    const QVariant sitting = query.value(2);
    bool ok = false;
    if (!sitting.isNull()) {
        // The sitting of the last answer: all its answers, and no other sitting's.
        ok = sql::run(query,
                      QStringLiteral("SELECT answered_at, correct, item, direction, given FROM "
                                     "attempts WHERE mode = 'exam' AND source = ? AND sitting = ? "
                                     "AND card_id IS NOT NULL AND undone = 0 ORDER BY id"),
                      {summary.exam, sitting});
    } else {
        // Answers kept before sittings were noted: the run of answers under the exam's name
        // that ends with its last answer.
        if (!sql::run(query,
                      QStringLiteral("SELECT id FROM attempts WHERE id < ? AND card_id IS NOT "
                                     "NULL AND (mode <> 'exam' OR source IS NULL OR source <> ?) "
                                     "ORDER BY id DESC LIMIT 1"),
                      {lastId, summary.exam})) {
            noteError(query.lastError());
            return std::nullopt;
        }
        const qint64 firstAfter = query.next() ? query.value(0).toLongLong() : 0;
        ok = sql::run(query,
                      QStringLiteral("SELECT answered_at, correct, item, direction, given FROM "
                                     "attempts WHERE id > ? AND id <= ? AND card_id IS NOT NULL "
                                     "AND undone = 0 ORDER BY id"),
                      {firstAfter, lastId});
    }
    if (!ok) {
        noteError(query.lastError());
        return std::nullopt;
    }
    while (query.next()) {
        const qint64 at = query.value(0).toLongLong();
        if (summary.questions == 0)
            summary.startedAt = at;
        summary.endedAt = at;
        ++summary.questions;
        if (query.value(1).toInt() != 0)
            ++summary.right;
        else
            summary.missed << MissedQuestion{query.value(2).toString(), query.value(3).toString(),
                                             query.value(4).toString(), at};
    }
    return summary;
}

qint64 Store::recordDrill(const Drill& drill)
{
    static const QStringList kCharacterSets = {QStringLiteral("letters"),
                                               QStringLiteral("numerals"), QStringLiteral("both")};
    if (!kCharacterSets.contains(drill.characters) || !std::isfinite(drill.wpm) || drill.wpm <= 0 ||
        drill.sent < 0 || drill.right < 0 || drill.right > drill.sent || drill.letterSpacingWpm < 0)
        return -1;
    // An exam's parts add up to its points.
    if (drill.isExam() && (drill.plainPoints < 0 || drill.codePoints < 0 ||
                           drill.plainPoints + drill.codePoints != drill.right))
        return -1;
    const QVariant none(QMetaType::fromType<int>());
    QSqlQuery query(database());
    if (!sql::run(query,
                  QStringLiteral("INSERT INTO drills(taken_at, wpm, characters, sent, right, "
                                 "missed, light_only, exam_number, plain_points, code_points, "
                                 "hand_sent, across_water, letter_spacing_wpm) "
                                 "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {drill.takenAt, drill.wpm, drill.characters, drill.sent, drill.right,
                   drill.missed, drill.lightOnly ? 1 : 0,
                   drill.isExam() ? QVariant(drill.examNumber) : none,
                   drill.isExam() ? QVariant(drill.plainPoints) : none,
                   drill.isExam() ? QVariant(drill.codePoints) : none, drill.handSent ? 1 : 0,
                   drill.acrossWater ? 1 : 0, drill.letterSpacingWpm})) {
        noteError(query.lastError());
        return -1;
    }
    noteSaved();
    return query.lastInsertId().toLongLong();
}

QList<SentText> Store::lastSentTexts(int n)
{
    QList<SentText> list;
    QSqlQuery query(database());
    if (!sql::run(query,
                  QStringLiteral("SELECT answered_at, item, given, correct, figures FROM attempts "
                                 "WHERE kind = 'send' AND figures IS NOT NULL AND undone = 0 "
                                 "ORDER BY answered_at DESC, id DESC LIMIT ?"),
                  {qMax(n, 0)})) {
        noteError(query.lastError());
        return list;
    }
    while (query.next())
        list << SentText{query.value(0).toLongLong(), query.value(1).toString(),
                         query.value(2).toString(), query.value(3).toInt() != 0,
                         query.value(4).toString()};
    return list;
}

QList<QPair<qint64, QString>> Store::figuresOf(const QString& kind)
{
    QList<QPair<qint64, QString>> list;
    QSqlQuery query(database());
    if (!sql::run(query,
                  QStringLiteral("SELECT answered_at, figures FROM attempts "
                                 "WHERE kind = ? AND figures IS NOT NULL AND undone = 0 "
                                 "ORDER BY answered_at, id"),
                  {kind})) {
        noteError(query.lastError());
        return list;
    }
    while (query.next())
        list.append({query.value(0).toLongLong(), query.value(1).toString()});
    return list;
}

QList<Drill> Store::lastDrills(int n)
{
    QList<Drill> list;
    QSqlQuery query(database());
    if (!sql::run(query,
                  QStringLiteral("SELECT id, taken_at, wpm, characters, sent, right, missed, "
                                 "light_only, exam_number, plain_points, code_points, hand_sent, "
                                 "across_water, letter_spacing_wpm FROM drills "
                                 "ORDER BY taken_at DESC, id DESC LIMIT ?"),
                  {qMax(n, 0)})) {
        noteError(query.lastError());
        return list;
    }
    while (query.next()) {
        Drill d{query.value(0).toLongLong(), query.value(1).toLongLong(), query.value(2).toDouble(),
                query.value(3).toString(),   query.value(4).toInt(),      query.value(5).toInt(),
                query.value(6).toString(),   query.value(7).toInt() != 0};
        if (!query.value(8).isNull()) {
            d.examNumber = query.value(8).toInt();
            d.plainPoints = query.value(9).toInt();
            d.codePoints = query.value(10).toInt();
        }
        d.handSent = query.value(11).toInt() != 0;
        d.acrossWater = query.value(12).toInt() != 0;
        d.letterSpacingWpm = query.value(13).toInt();
        list << d;
    }
    return list;
}

qint64 Store::recordHoistAnswer(const HoistAnswer& answer)
{
    if ((answer.kind != QLatin1String("make") && answer.kind != QLatin1String("read")) ||
        answer.group.isEmpty())
        return -1;
    Attempt attempt;
    attempt.kind = answer.kind + QStringLiteral("-hoist");
    attempt.mode = answer.exam.isEmpty() ? QStringLiteral("drill") : QStringLiteral("exam");
    attempt.source = answer.exam;
    attempt.item = answer.group;
    attempt.given = answer.answer;
    attempt.expected = answer.group;
    attempt.correct = answer.correct;
    attempt.answeredAt = answer.answeredAt;
    attempt.needs = (answer.firstSubstitute ? 1 : 0) | (answer.secondSubstitute ? 2 : 0) |
                    (answer.thirdSubstitute ? 4 : 0) | (answer.decimalPoint ? 8 : 0);
    const AnswerResult result = record(attempt);
    return result.saved ? result.reviewId : -1;
}

namespace {

// The columns of an answer's time, read by timedAnswers().
constexpr auto kTimedColumns = "kind, item, direction, correct, elapsed_ms, answered_at";

// The rows of a query on kTimedColumns.
QList<Attempt> timedAnswers(QSqlQuery& query)
{
    QList<Attempt> list;
    while (query.next()) {
        Attempt a;
        a.kind = query.value(0).toString();
        a.item = query.value(1).toString();
        a.direction = query.value(2).toString();
        a.correct = query.value(3).toInt() != 0;
        a.elapsedMs = query.value(4).toLongLong();
        a.answeredAt = query.value(5).toLongLong();
        list << a;
    }
    return list;
}

} // namespace

QList<Attempt> Store::rightAnswerTimes()
{
    QSqlQuery query(database());
    if (!sql::run(query, QStringLiteral("SELECT %1 FROM attempts WHERE correct = 1 AND undone = 0 "
                                        "AND elapsed_ms > 0")
                             .arg(QLatin1String(kTimedColumns)))) {
        noteError(query.lastError());
        return {};
    }
    return timedAnswers(query);
}

QList<Attempt> Store::lastCardAnswers(int perCard)
{
    QSqlQuery query(database());
    if (!sql::run(query,
                  QStringLiteral("SELECT %1 FROM ("
                                 " SELECT *, row_number() OVER (PARTITION BY item, direction"
                                 "  ORDER BY answered_at DESC, id DESC) AS n FROM attempts"
                                 " WHERE direction IS NOT NULL AND direction != '' AND undone = 0)"
                                 " WHERE n <= ? ORDER BY item, direction, n")
                      .arg(QLatin1String(kTimedColumns)),
                  {qMax(perCard, 0)})) {
        noteError(query.lastError());
        return {};
    }
    return timedAnswers(query);
}

QList<HoistAnswer> Store::lastHoistAnswers(int n)
{
    QList<HoistAnswer> list;
    QSqlQuery query(database());
    if (!sql::run(query,
                  QStringLiteral("SELECT id, answered_at, kind, hoist_group, answer, correct, "
                                 "first_substitute, second_substitute, third_substitute, "
                                 "decimal_point, exam FROM hoist_answers "
                                 "ORDER BY answered_at DESC, id DESC LIMIT ?"),
                  {qMax(n, 0)})) {
        noteError(query.lastError());
        return list;
    }
    while (query.next())
        list << HoistAnswer{
            query.value(0).toLongLong(), query.value(1).toLongLong(), query.value(2).toString(),
            query.value(3).toString(),   query.value(4).toString(),   query.value(5).toInt() != 0,
            query.value(6).toInt() != 0, query.value(7).toInt() != 0, query.value(8).toInt() != 0,
            query.value(9).toInt() != 0, query.value(10).toString()};
    return list;
}

QList<SittingScore> Store::lastSittings(const QString& source, int n)
{
    QList<SittingScore> list;
    QSqlQuery query(database());
    if (!sql::run(query,
                  QStringLiteral("SELECT sitting, count(*), sum(correct) FROM attempts "
                                 "WHERE source = ? AND sitting IS NOT NULL AND undone = 0 "
                                 "GROUP BY sitting ORDER BY sitting DESC LIMIT ?"),
                  {source, qMax(n, 0)})) {
        noteError(query.lastError());
        return list;
    }
    while (query.next())
        list << SittingScore{query.value(0).toLongLong(), query.value(1).toInt(),
                             query.value(2).toInt()};
    return list;
}

QList<RuleScore> Store::hoistRuleScores()
{
    QList<RuleScore> scores = {{QStringLiteral("first substitute")},
                               {QStringLiteral("second substitute")},
                               {QStringLiteral("third substitute")},
                               {QStringLiteral("decimal point")}};
    QSqlQuery query(database());
    if (!sql::run(query,
                  QStringLiteral("SELECT sum(first_substitute), sum(first_substitute * correct), "
                                 "sum(second_substitute), sum(second_substitute * correct), "
                                 "sum(third_substitute), sum(third_substitute * correct), "
                                 "sum(decimal_point), sum(decimal_point * correct) "
                                 "FROM hoist_answers"),
                  {}) ||
        !query.next()) {
        noteError(query.lastError());
        return scores;
    }
    for (int i = 0; i < scores.size(); ++i) {
        scores[i].answers = query.value(2 * i).toInt();
        scores[i].right = query.value(2 * i + 1).toInt();
    }
    return scores;
}

} // namespace progress
