// The store's figures for the progress window, and the signal-lamp drills.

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
                      "count(r.id), coalesce(sum(r.correct), 0), (SELECT l.correct FROM reviews l "
                      "WHERE l.card_id = c.id AND l.undone = 0 ORDER BY l.id DESC "
                      "LIMIT 1) FROM cards c LEFT JOIN "
                      "reviews r ON r.card_id = c.id AND r.undone = 0 GROUP BY c.id "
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
                  QStringLiteral("SELECT reviewed_at, correct FROM reviews WHERE reviewed_at >= "
                                 "? AND reviewed_at < ? AND undone = 0"),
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
    if (!sql::run(query,
                  QStringLiteral("SELECT c.direction, count(*), sum(r.correct) FROM reviews r "
                                 "JOIN cards c ON c.id = r.card_id WHERE r.reviewed_at >= ? AND "
                                 "r.reviewed_at < ? AND r.undone = 0 GROUP BY c.direction ORDER "
                                 "BY c.direction"),
                  {starts.front(), starts.back()})) {
        noteError(query.lastError());
        return list;
    }
    while (query.next())
        list << DirectionScore{query.value(0).toString(), query.value(1).toInt(),
                               query.value(2).toInt()};
    return list;
}

QList<Confusion> Store::confusions(int top)
{
    QList<Confusion> list;
    QSqlQuery query(database());
    // Only a wrong answer can name another item: the index of wrong answers holds all it reads.
    if (!sql::run(query,
                  QStringLiteral("SELECT c.item, r.answer, count(*) AS n FROM reviews r JOIN "
                                 "cards c ON c.id = r.card_id WHERE r.correct = 0 AND r.undone = "
                                 "0 AND r.answer <> c.item AND (r.answer GLOB 'flag:?' OR "
                                 "r.answer GLOB 'signal:*') GROUP BY c.item, r.answer ORDER BY "
                                 "n DESC, c.item, r.answer LIMIT ?"),
                  {top})) {
        noteError(query.lastError());
        return list;
    }
    while (query.next())
        list << Confusion{query.value(0).toString(), query.value(1).toString(),
                          query.value(2).toInt()};
    return list;
}

std::optional<ExamSummary> Store::lastExam()
{
    QSqlQuery query(database());
    if (!sql::run(query, QStringLiteral("SELECT id, exam, exam_sitting FROM reviews WHERE exam IS "
                                        "NOT NULL AND undone = 0 ORDER BY id DESC LIMIT 1"))) {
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
                      QStringLiteral("SELECT r.reviewed_at, r.correct, c.item, c.direction, "
                                     "r.answer FROM reviews r JOIN cards c ON c.id = r.card_id "
                                     "WHERE r.exam = ? AND r.exam_sitting = ? AND r.undone = 0 "
                                     "ORDER BY r.id"),
                      {summary.exam, sitting});
    } else {
        // Answers kept before sittings were noted: the run of answers under the exam's name
        // that ends with its last answer.
        if (!sql::run(query,
                      QStringLiteral("SELECT id FROM reviews WHERE id < ? AND (exam IS NULL OR "
                                     "exam <> ?) ORDER BY id DESC LIMIT 1"),
                      {lastId, summary.exam})) {
            noteError(query.lastError());
            return std::nullopt;
        }
        const qint64 firstAfter = query.next() ? query.value(0).toLongLong() : 0;
        ok = sql::run(query,
                      QStringLiteral("SELECT r.reviewed_at, r.correct, c.item, c.direction, "
                                     "r.answer FROM reviews r JOIN cards c ON c.id = r.card_id "
                                     "WHERE r.id > ? AND r.id <= ? AND r.undone = 0 ORDER BY r.id"),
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
