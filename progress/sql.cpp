#include "progress/sql.h"

#include <QSqlDriver>

#include <sqlite3.h>

#include <cerrno>

namespace progress::sql {

int primaryCode(const QSqlError& error)
{
    if (error.type() == QSqlError::NoError)
        return 0;
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : 0;
}

bool isBusy(const QSqlError& error)
{
    const int code = primaryCode(error);
    return code == kBusy || code == kLocked;
}

bool isCorruption(const QSqlError& error)
{
    const int code = primaryCode(error);
    return code == kCorrupt || code == kNotADatabase;
}

bool run(QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    if (!query.prepare(sql))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

namespace {

sqlite3* handleOf(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

} // namespace

bool foundNoRoom(const QSqlDatabase& db)
{
    sqlite3* connection = handleOf(db);
    if (!connection)
        return false;
    const int error = sqlite3_system_errno(connection);
    return error == ENOSPC || error == EFBIG || error == EDQUOT;
}

bool isReadOnly(const QSqlDatabase& db)
{
    sqlite3* connection = handleOf(db);
    return connection && sqlite3_db_readonly(connection, "main") == 1;
}

void keepLogFilesOnClose(const QSqlDatabase& db)
{
    // SQLite removes the log and index files by their names as its last connection closes.
    sqlite3* connection = handleOf(db);
    int persist = 1;
    if (connection)
        sqlite3_file_control(connection, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
}

CardRow readCard(const QSqlQuery& query, int first)
{
    auto at = [&query, first](int i) { return query.value(first + i); };
    CardRow row;
    row.id = at(0).toLongLong();
    row.item = at(1).toString();
    row.direction = at(2).toString();
    row.card.state = fsrs::State(at(3).toInt());
    row.card.learningSteps = at(4).toInt();
    row.card.due = at(5).toLongLong();
    row.card.stability = at(6).toDouble();
    row.card.difficulty = at(7).toDouble();
    row.card.reps = at(8).toInt();
    row.card.lapses = at(9).toInt();
    row.card.lastReview = at(10).isNull() ? -1 : at(10).toLongLong();
    return row;
}

Transaction::Transaction(const QSqlDatabase& db) : m_db(db)
{
    QSqlQuery query(m_db);
    m_begun = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (!m_begun)
        m_error = query.lastError();
}

Transaction::~Transaction()
{
    if (m_begun && !m_done) {
        QSqlQuery query(m_db);
        query.exec(QStringLiteral("ROLLBACK"));
    }
}

bool Transaction::commit()
{
    QSqlQuery query(m_db);
    m_done = query.exec(QStringLiteral("COMMIT"));
    if (!m_done)
        m_error = query.lastError();
    return m_done;
}

} // namespace progress::sql
