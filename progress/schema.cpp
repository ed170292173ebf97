#include "progress/schema.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <array>
#include <span>
#include <string_view>

namespace schema {

namespace {

// Version 1: the cards with their schedule and every answer given, with the card's schedule
// before the answer so that taking it back restores the card exactly.
constexpr auto kVersion1 = std::to_array<std::string_view>({
    "CREATE TABLE cards("
    " id INTEGER PRIMARY KEY,"
    " item TEXT NOT NULL,"
    " direction TEXT NOT NULL,"
    " state INTEGER NOT NULL,"
    " learning_steps INTEGER NOT NULL,"
    " due INTEGER NOT NULL,"
    " stability REAL NOT NULL,"
    " difficulty REAL NOT NULL,"
    " reps INTEGER NOT NULL,"
    " lapses INTEGER NOT NULL,"
    " last_review INTEGER,"
    " UNIQUE(item, direction))",
    "CREATE TABLE reviews("
    " id INTEGER PRIMARY KEY,"
    " card_id INTEGER NOT NULL REFERENCES cards(id),"
    " reviewed_at INTEGER NOT NULL,"
    " rating INTEGER NOT NULL,"
    " correct INTEGER NOT NULL,"
    " answer TEXT,"
    " elapsed_ms INTEGER,"
    " undone INTEGER NOT NULL DEFAULT 0,"
    " prev_state INTEGER NOT NULL,"
    " prev_learning_steps INTEGER NOT NULL,"
    " prev_due INTEGER NOT NULL,"
    " prev_stability REAL NOT NULL,"
    " prev_difficulty REAL NOT NULL,"
    " prev_reps INTEGER NOT NULL,"
    " prev_lapses INTEGER NOT NULL,"
    " prev_last_review INTEGER)",
    "CREATE INDEX reviews_by_card ON reviews(card_id, undone, correct)",
    "CREATE INDEX reviews_by_time ON reviews(reviewed_at)",
    "CREATE INDEX reviews_wrong ON reviews(card_id, answer) WHERE correct = 0 AND undone = 0",
});

// Version 2: the name of the exam an answer was given in; NULL for practice.
constexpr auto kVersion2 = std::to_array<std::string_view>({
    "ALTER TABLE reviews ADD COLUMN exam TEXT",
    "CREATE INDEX reviews_in_exams ON reviews(exam) WHERE exam IS NOT NULL",
});

// Version 3: the signal-lamp drills.
constexpr auto kVersion3 = std::to_array<std::string_view>({
    "CREATE TABLE drills("
    " id INTEGER PRIMARY KEY,"
    " taken_at INTEGER NOT NULL,"
    " wpm REAL NOT NULL,"
    " characters TEXT NOT NULL,"
    " sent INTEGER NOT NULL,"
    " right INTEGER NOT NULL,"
    " missed TEXT,"
    " light_only INTEGER NOT NULL)",
    "CREATE INDEX drills_by_time ON drills(taken_at)",
});

// Version 4: when the sitting an exam answer belongs to began, so that one set sat twice in a
// row is two sittings; NULL for practice and for answers kept before.
constexpr auto kVersion4 = std::to_array<std::string_view>({
    "ALTER TABLE reviews ADD COLUMN exam_sitting INTEGER",
});

// Version 5: the answers of the hoist drills, each with the rules its question needed (the
// first, second and third substitute, the decimal point) and the exam it was given in, if any.
constexpr auto kVersion5 = std::to_array<std::string_view>({
    "CREATE TABLE hoist_answers("
    " id INTEGER PRIMARY KEY,"
    " answered_at INTEGER NOT NULL,"
    " kind TEXT NOT NULL,"
    " hoist_group TEXT NOT NULL,"
    " answer TEXT NOT NULL,"
    " correct INTEGER NOT NULL,"
    " first_substitute INTEGER NOT NULL,"
    " second_substitute INTEGER NOT NULL,"
    " third_substitute INTEGER NOT NULL,"
    " decimal_point INTEGER NOT NULL,"
    " exam TEXT)",
    "CREATE INDEX hoist_answers_by_time ON hoist_answers(answered_at)",
});

// Version 6: the flashing-light exam kept with the drills (its number and the points of its two
// parts), and how the lamp sent each drill.
constexpr auto kVersion6 = std::to_array<std::string_view>({
    "ALTER TABLE drills ADD COLUMN exam_number INTEGER",
    "ALTER TABLE drills ADD COLUMN plain_points INTEGER",
    "ALTER TABLE drills ADD COLUMN code_points INTEGER",
    "ALTER TABLE drills ADD COLUMN hand_sent INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE drills ADD COLUMN across_water INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE drills ADD COLUMN letter_spacing_wpm INTEGER NOT NULL DEFAULT 0",
});

// Version 7: one record of every answer, whatever was asked: a card, a group read from the lamp,
// a hoist made or read. A card's answer keeps the card's schedule before it, so that taking it
// back restores the card exactly; a hoist's answer keeps the rules its question needed (bit 0
// to 3: the first, second and third substitute, the decimal point). The answers kept before
// move over with their ids; the old tables stay readable under their names as views. Drills
// kept as totals per drill stay as they are.
constexpr auto kVersion7 = std::to_array<std::string_view>({
    "CREATE TABLE attempts("
    " id INTEGER PRIMARY KEY,"
    " kind TEXT NOT NULL,"
    " mode TEXT NOT NULL,"
    " source TEXT,"
    " sitting INTEGER,"
    " item TEXT NOT NULL,"
    " direction TEXT,"
    " card_id INTEGER REFERENCES cards(id),"
    " given TEXT,"
    " expected TEXT,"
    " correct INTEGER NOT NULL,"
    " rating INTEGER,"
    " elapsed_ms INTEGER,"
    " answered_at INTEGER NOT NULL,"
    " undone INTEGER NOT NULL DEFAULT 0,"
    " needs INTEGER NOT NULL DEFAULT 0,"
    " prev_state INTEGER,"
    " prev_learning_steps INTEGER,"
    " prev_due INTEGER,"
    " prev_stability REAL,"
    " prev_difficulty REAL,"
    " prev_reps INTEGER,"
    " prev_lapses INTEGER,"
    " prev_last_review INTEGER)",
    "INSERT INTO attempts(id, kind, mode, source, sitting, item, direction, card_id, given,"
    " expected, correct, rating, elapsed_ms, answered_at, undone, prev_state,"
    " prev_learning_steps, prev_due, prev_stability, prev_difficulty, prev_reps, prev_lapses,"
    " prev_last_review)"
    " SELECT r.id, 'choose', CASE WHEN r.exam IS NULL THEN 'practice' ELSE 'exam' END, r.exam,"
    " r.exam_sitting, coalesce(c.item, ''), c.direction, r.card_id, r.answer, c.item, r.correct,"
    " r.rating, r.elapsed_ms, r.reviewed_at, r.undone, r.prev_state, r.prev_learning_steps,"
    " r.prev_due, r.prev_stability, r.prev_difficulty, r.prev_reps, r.prev_lapses,"
    " r.prev_last_review FROM reviews r LEFT JOIN cards c ON c.id = r.card_id ORDER BY r.id",
    "INSERT INTO attempts(kind, mode, source, item, given, expected, correct, answered_at, needs)"
    " SELECT CASE kind WHEN 'make' THEN 'make-hoist' ELSE 'read-hoist' END,"
    " CASE WHEN exam IS NULL THEN 'drill' ELSE 'exam' END, exam, hoist_group, answer,"
    " hoist_group, correct, answered_at, first_substitute | (second_substitute << 1) |"
    " (third_substitute << 2) | (decimal_point << 3) FROM hoist_answers ORDER BY id",
    "DROP TABLE reviews",
    "DROP TABLE hoist_answers",
    "CREATE INDEX attempts_by_card ON attempts(card_id, undone, correct)",
    "CREATE INDEX attempts_by_time ON attempts(answered_at)",
    "CREATE INDEX attempts_wrong ON attempts(card_id, given) WHERE correct = 0 AND undone = 0",
    "CREATE INDEX attempts_by_kind ON attempts(kind, answered_at)",
    "CREATE VIEW reviews AS SELECT id, card_id, answered_at AS reviewed_at, rating, correct,"
    " given AS answer, elapsed_ms, undone, prev_state, prev_learning_steps, prev_due,"
    " prev_stability, prev_difficulty, prev_reps, prev_lapses, prev_last_review,"
    " CASE WHEN mode = 'exam' THEN source END AS exam,"
    " CASE WHEN mode = 'exam' THEN sitting END AS exam_sitting"
    " FROM attempts WHERE card_id IS NOT NULL",
    "CREATE VIEW hoist_answers AS SELECT id, answered_at,"
    " CASE kind WHEN 'make-hoist' THEN 'make' ELSE 'read' END AS kind, item AS hoist_group,"
    " given AS answer, correct, needs & 1 AS first_substitute,"
    " (needs >> 1) & 1 AS second_substitute, (needs >> 2) & 1 AS third_substitute,"
    " (needs >> 3) & 1 AS decimal_point, CASE WHEN mode = 'exam' THEN source END AS exam"
    " FROM attempts WHERE kind IN ('make-hoist', 'read-hoist')",
});

// Version 8: how a text sent with the key was keyed (speed, dah to dit ratio, spacing, evenness),
// kept with its answer.
constexpr auto kVersion8 = std::to_array<std::string_view>({
    "ALTER TABLE attempts ADD COLUMN figures TEXT",
});

// Version 9: answers kept in step with other computers through a shared folder. Each answer
// keeps the retention the scheduler aimed at when it was given, so that a card's schedule can be
// rebuilt from its answers; an answer written to the folder's log, or read from it, keeps its
// device and sequence number there; an undone answer notes whether its undo was written too.
constexpr auto kVersion9 = std::to_array<std::string_view>({
    "ALTER TABLE attempts ADD COLUMN retention REAL",
    "ALTER TABLE attempts ADD COLUMN origin TEXT",
    "ALTER TABLE attempts ADD COLUMN origin_seq INTEGER",
    "ALTER TABLE attempts ADD COLUMN undo_logged INTEGER NOT NULL DEFAULT 0",
    "CREATE UNIQUE INDEX attempts_by_origin ON attempts(origin, origin_seq)"
    " WHERE origin IS NOT NULL",
    "CREATE INDEX attempts_unlogged ON attempts(id) WHERE origin IS NULL",
    "CREATE INDEX attempts_undo_unlogged ON attempts(id) WHERE undone = 1 AND undo_logged = 0",
});

struct Migration
{
    int version; // the version the file has after these steps
    std::span<const std::string_view> statements;
};

constexpr auto kMigrations = std::to_array<Migration>({
    {1, kVersion1},
    {2, kVersion2},
    {3, kVersion3},
    {4, kVersion4},
    {5, kVersion5},
    {6, kVersion6},
    {7, kVersion7},
    {8, kVersion8},
    {9, kVersion9},
});
static_assert(kMigrations.size() == kVersion && kMigrations.back().version == kVersion);

// The tables and columns this program reads and writes, for telling its files from others.
struct TableColumns
{
    std::string_view table;
    std::span<const std::string_view> columns;
};
constexpr auto kCardColumns =
    std::to_array<std::string_view>({"id", "item", "direction", "state", "learning_steps", "due",
                                     "stability", "difficulty", "reps", "lapses", "last_review"});
constexpr auto kReviewColumns = std::to_array<std::string_view>(
    {"id", "card_id", "reviewed_at", "rating", "correct", "answer", "elapsed_ms", "undone",
     "prev_state", "prev_learning_steps", "prev_due", "prev_stability", "prev_difficulty",
     "prev_reps", "prev_lapses", "prev_last_review", "exam", "exam_sitting"});
constexpr auto kDrillColumns = std::to_array<std::string_view>(
    {"id", "taken_at", "wpm", "characters", "sent", "right", "missed", "light_only", "exam_number",
     "plain_points", "code_points", "hand_sent", "across_water", "letter_spacing_wpm"});
constexpr auto kHoistAnswerColumns = std::to_array<std::string_view>(
    {"id", "answered_at", "kind", "hoist_group", "answer", "correct", "first_substitute",
     "second_substitute", "third_substitute", "decimal_point", "exam"});
constexpr auto kAttemptColumns =
    std::to_array<std::string_view>({"id",         "kind",           "mode",
                                     "source",     "sitting",        "item",
                                     "direction",  "card_id",        "given",
                                     "expected",   "correct",        "rating",
                                     "elapsed_ms", "answered_at",    "undone",
                                     "needs",      "prev_state",     "prev_learning_steps",
                                     "prev_due",   "prev_stability", "prev_difficulty",
                                     "prev_reps",  "prev_lapses",    "prev_last_review",
                                     "figures",    "retention",      "origin",
                                     "origin_seq", "undo_logged"});
constexpr auto kTables = std::to_array<TableColumns>({
    {"cards", kCardColumns},
    {"reviews", kReviewColumns},
    {"drills", kDrillColumns},
    {"hoist_answers", kHoistAnswerColumns},
    {"attempts", kAttemptColumns},
});

// The tables and columns that came after the first version, with the version that added them
// (an empty column: the whole table), so that a file of an older version is checked for what it
// should have before anything in it is changed.
struct Added
{
    std::string_view table;
    std::string_view column;
    int version;
};
constexpr auto kAdded = std::to_array<Added>({
    {"reviews", "exam", 2},
    {"drills", "", 3},
    {"reviews", "exam_sitting", 4},
    {"hoist_answers", "", 5},
    {"drills", "exam_number", 6},
    {"drills", "plain_points", 6},
    {"drills", "code_points", 6},
    {"drills", "hand_sent", 6},
    {"drills", "across_water", 6},
    {"drills", "letter_spacing_wpm", 6},
    {"attempts", "", 7},
    {"attempts", "figures", 8},
    {"attempts", "retention", 9},
    {"attempts", "origin", 9},
    {"attempts", "origin_seq", 9},
    {"attempts", "undo_logged", 9},
});

// The version that added `column` of `table` (or the table itself, for an empty column).
int addedIn(std::string_view table, std::string_view column)
{
    for (const Added& a : kAdded)
        if (a.table == table && a.column == column)
            return a.version;
    return 1;
}

QString text(std::string_view s)
{
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

bool exec(QSqlDatabase& db, const QString& sql, QSqlError* error)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    *error = query.lastError();
    return false;
}

} // namespace

bool hasOurTables(QSqlDatabase& db, QSqlError* error, int atVersion)
{
    for (const TableColumns& t : kTables) {
        if (addedIn(t.table, {}) > atVersion)
            continue;
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
        query.addBindValue(text(t.table));
        if (!query.exec()) {
            *error = query.lastError();
            return false;
        }
        QStringList names;
        while (query.next())
            names << query.value(0).toString();
        for (std::string_view column : t.columns)
            if (addedIn(t.table, column) <= atVersion && !names.contains(text(column)))
                return false;
    }
    return true;
}

bool hasTables(QSqlDatabase& db, QSqlError* error)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral(
            "SELECT count(*) FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"))) {
        *error = query.lastError();
        return true;
    }
    return query.next() && query.value(0).toInt() > 0;
}

int version(QSqlDatabase& db, QSqlError* error)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        if (error)
            *error = query.lastError();
        return -1;
    }
    return query.value(0).toInt();
}

Result migrate(QSqlDatabase& db)
{
    Result result;
    result.version = version(db, &result.error);
    if (result.version < 0)
        return result;
    if (result.version > kVersion) {
        result.outcome = Outcome::Newer;
        return result;
    }
    for (const Migration& m : kMigrations) {
        if (result.version >= m.version)
            continue;
        // Another program may be bringing the same file up to date: look again once the
        // file is ours alone.
        if (!exec(db, QStringLiteral("BEGIN IMMEDIATE"), &result.error))
            return result;
        const int found = version(db, &result.error);
        bool ok = found >= 0;
        if (ok && found == 0 && hasTables(db, &result.error)) {
            exec(db, QStringLiteral("ROLLBACK"), &result.error);
            result.outcome = result.error.isValid() ? Outcome::Failed : Outcome::Foreign;
            return result;
        }
        if (ok && found < m.version) {
            for (std::string_view statement : m.statements)
                if (ok)
                    ok = exec(db, text(statement), &result.error);
            // A pragma takes no bound values; the version is a constant of this program.
            if (ok)
                ok = exec(db, QStringLiteral("PRAGMA user_version = %1").arg(m.version),
                          &result.error);
        }
        if (!ok || !exec(db, QStringLiteral("COMMIT"), &result.error)) {
            QSqlError ignored;
            exec(db, QStringLiteral("ROLLBACK"), &ignored);
            return result;
        }
    }
    QSqlError error;
    if (!hasOurTables(db, &error)) {
        result.error = error;
        result.outcome = error.isValid() ? Outcome::Failed : Outcome::Foreign;
        return result;
    }
    result.outcome = Outcome::Ready;
    return result;
}

} // namespace schema
