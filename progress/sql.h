#pragma once
// Small helpers shared by the store's files: a prepared statement run with bound values, a
// write transaction that takes the file's lock at once, and reading a card row. Used by the
// progress store only.

#include "progress/records.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVariantList>

namespace progress::sql {

// SQLite's primary result codes that the store acts on.
inline constexpr int kCorrupt = 11;
inline constexpr int kNotADatabase = 26;
inline constexpr int kBusy = 5;
inline constexpr int kLocked = 6;
inline constexpr int kReadOnly = 8;
inline constexpr int kFull = 13;

/** SQLite's primary result code of an error, 0 when there is none. */
int primaryCode(const QSqlError& error);

/** Whether the error says the file is damaged or not a database at all. */
bool isCorruption(const QSqlError& error);

/** Whether another connection held the file (SQLITE_BUSY or SQLITE_LOCKED). */
bool isBusy(const QSqlError& error);

/** Prepares `sql` on `query`, binds `values` in order and runs it. */
bool run(QSqlQuery& query, const QString& sql, const QVariantList& values = {});

/** Makes `db` leave its write-ahead log and index files where they are when it closes: for a
 *  file that was moved aside while open, whose old names now belong to the file in its place. */
void keepLogFilesOnClose(const QSqlDatabase& db);

/** Whether `db`'s last failed write found no room: a full disk, a quota or a limit on a file's
 *  size (which SQLite reports as an I/O error). */
bool foundNoRoom(const QSqlDatabase& db);

/** Whether SQLite opened `db`'s file for reading only (the file may not be written). */
bool isReadOnly(const QSqlDatabase& db);

/** A NULL for a missing value. */
inline QVariant null()
{
    return QVariant();
}

/** The columns readCard() expects, in its order. */
inline const char* const kCardColumns = "id, item, direction, state, learning_steps, due, "
                                        "stability, difficulty, reps, lapses, last_review";

/** A card from a row holding kCardColumns from column `first` on. */
CardRow readCard(const QSqlQuery& query, int first = 0);

/** A write transaction begun with BEGIN IMMEDIATE and rolled back unless committed. */
class Transaction
{
public:
    explicit Transaction(const QSqlDatabase& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /** Whether the lock was taken. */
    bool begun() const { return m_begun; }
    /** Commits; false when SQLite refused, and the transaction is then rolled back. */
    bool commit();
    /** The error that stopped BEGIN or COMMIT. */
    QSqlError error() const { return m_error; }

private:
    QSqlDatabase m_db;
    QSqlError m_error;
    bool m_begun = false;
    bool m_done = false;
};

} // namespace progress::sql
