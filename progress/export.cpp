// The store's export of the learner's data as two CSV files.

#include "progress/csv.h"
#include "progress/sql.h"
#include "progress/store.h"

#include <QDir>
#include <QSaveFile>
#include <QSqlRecord>

namespace progress {

namespace {

// Writes every row of a query, its column names first, into `path` in one go: a file is
// replaced only once it is complete.
bool writeQuery(QSqlQuery& query, const QString& path, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QObject::tr("%1 cannot be written: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    const QSqlRecord columns = query.record();
    QStringList names;
    for (int i = 0; i < columns.count(); ++i)
        names << columns.fieldName(i);
    file.write(csv::record(names));
    QStringList fields;
    while (query.next()) {
        fields.clear();
        for (int i = 0; i < columns.count(); ++i) {
            const QVariant value = query.value(i);
            fields << (value.isNull() ? QString() : value.toString());
        }
        file.write(csv::record(fields));
    }
    if (query.lastError().isValid()) {
        *error = query.lastError().text();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = QObject::tr("%1 cannot be written: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

} // namespace

bool Store::exportCsv(const QString& dir, QString* error)
{
    QString ignored;
    QString& message = error ? *error : ignored;
    if (!QDir().mkpath(dir)) {
        message = tr("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(dir));
        return false;
    }
    const QDir folder(dir);
    const QSqlDatabase db = database();
    // One read transaction, so that both files show the same moment.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN"))) {
        message = query.lastError().text();
        return false;
    }
    bool ok = true;
    {
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        ok = sql::run(rows, QStringLiteral("SELECT * FROM cards ORDER BY id"));
        if (!ok)
            message = rows.lastError().text();
        ok = ok && writeQuery(rows, folder.filePath(QStringLiteral("cards.csv")), &message);
    }
    if (ok) {
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        ok = sql::run(rows, QStringLiteral("SELECT * FROM reviews ORDER BY id"));
        if (!ok)
            message = rows.lastError().text();
        ok = ok && writeQuery(rows, folder.filePath(QStringLiteral("reviews.csv")), &message);
    }
    query.exec(QStringLiteral("COMMIT"));
    return ok;
}

} // namespace progress
