#pragma once
// Reads a progress file the way a learner's own tools would: the rows of one query, on a
// connection of the test's own, closed again before returning.

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

/** Each row of `sql` on the file at `path`, as its columns' values; none if it cannot be read. */
inline QList<QVariantList> progressRows(const QString& path, const QString& sql)
{
    const QString connection = QStringLiteral("progressrows");
    QList<QVariantList> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(sql);
            while (query.next()) {
                QVariantList row;
                for (int i = 0; i < query.record().count(); ++i)
                    row << query.value(i);
                rows << row;
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return rows;
}
