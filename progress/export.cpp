// The store's export of the learner's data as CSV files: the cards, the card answers, every
// answer of any kind, and the signal-lamp drills.

#include "progress/csv.h"
#include "progress/schema.h"
#include "progress/sql.h"
#include "progress/store.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace progress {

namespace {

// The files an export writes, in the order they are written, each from the table of its name.
const auto kParts =
    std::to_array<QLatin1StringView>({QLatin1StringView("cards"), QLatin1StringView("reviews"),
                                      QLatin1StringView("attempts"), QLatin1StringView("drills")});

QString cannotWrite(const QString& path, const QString& why)
{
    return QObject::tr("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), why);
}

// Writes every row of a query, its column names first, into `file`, and makes sure it is on
// the disk.
bool writeQuery(QSqlQuery& query, QFile& file, const QString& path, QString* error)
{
    const QSqlRecord columns = query.record();
    QStringList names;
    for (int i = 0; i < columns.count(); ++i)
        names << columns.fieldName(i);
    bool written = file.write(csv::record(names)) >= 0;
    QStringList fields;
    while (written && query.next()) {
        fields.clear();
        for (int i = 0; i < columns.count(); ++i) {
            const QVariant value = query.value(i);
            fields << (value.isNull() ? QString() : value.toString());
        }
        written = file.write(csv::record(fields)) >= 0;
    }
    if (query.lastError().isValid()) {
        *error = query.lastError().text();
        return false;
    }
    if (!written || !file.flush() || ::fsync(file.handle()) != 0) {
        *error = cannotWrite(path, file.errorString());
        return false;
    }
    return true;
}

// Writes the tables of `db` into `dir`, replacing every earlier file or none.
bool exportDatabase(const QSqlDatabase& db, const QString& dir, QString& message)
{
    if (!QDir().mkpath(dir)) {
        message = Store::cannotMakeFolder(dir);
        return false;
    }
    const QDir folder(dir);
    // Both files are written in full beside their places first, and only then put in place, so
    // that a failure (a full disk) leaves an earlier export whole rather than half replaced.
    struct Part
    {
        QString table;
        QString path;
        std::unique_ptr<QTemporaryFile> file;
    };
    std::array<Part, kParts.size()> parts;
    for (std::size_t i = 0; i < kParts.size(); ++i)
        parts[i] = Part{kParts[i], folder.filePath(kParts[i] + QStringLiteral(".csv")), {}};
    // One read transaction, so that every file shows the same moment.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN"))) {
        message = query.lastError().text();
        return false;
    }
    bool ok = true;
    for (Part& part : parts) {
        const QFileInfo earlier(part.path);
        if (earlier.exists() && !earlier.isFile()) {
            message =
                cannotWrite(part.path, Store::tr("something other than a file is in its place"));
            ok = false;
            break;
        }
        part.file = std::make_unique<QTemporaryFile>(part.path + QStringLiteral(".XXXXXX"));
        if (!part.file->open()) {
            message = cannotWrite(part.path, part.file->errorString());
            ok = false;
            break;
        }
        // Readable by others as a file written anew would be, or as the earlier export was.
        part.file->setPermissions(earlier.exists()
                                      ? earlier.permissions()
                                      : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ReadOther);
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        // The table's name is one of those above, never the user's.
        if (!sql::run(rows, QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(part.table))) {
            message = rows.lastError().text();
            ok = false;
            break;
        }
        if (!writeQuery(rows, *part.file, part.path, &message)) {
            ok = false;
            break;
        }
    }
    query.exec(QStringLiteral("COMMIT"));
    if (!ok)
        return false;
    for (Part& part : parts) {
        part.file->close();
        // A rename within one folder replaces the earlier file in one step.
        if (std::rename(QFile::encodeName(part.file->fileName()).constData(),
                        QFile::encodeName(part.path).constData()) != 0) {
            message = cannotWrite(part.path, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        part.file->setAutoRemove(false);
    }
    return true;
}

// Why the progress file open on `db` (named `file`) is not exported; empty when it can be.
QString whyNotExported(QSqlDatabase& db, const QString& file)
{
    QSqlQuery check(db);
    QString damage;
    if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next())
        damage = check.lastError().databaseText();
    else if (check.value(0).toString() != QStringLiteral("ok"))
        damage = check.value(0).toString();
    check.finish();
    if (!damage.isEmpty())
        return Store::tr("%1 is damaged (%2) and is left as it is; nothing was exported.")
            .arg(file, damage);
    QSqlError error;
    const int version = schema::version(db, &error);
    if (version < 0)
        return Store::tr("%1 cannot be read (%2); nothing was exported.").arg(file, error.text());
    if (version > schema::kVersion)
        return Store::tr("%1 was written by a newer version of Pennolo and is left as it is; "
                         "nothing was exported.")
            .arg(file);
    if (version == 0)
        return Store::tr("%1 is not a Pennolo progress file and is left as it is; nothing was "
                         "exported.")
            .arg(file);
    return {};
}

// Exports a file of an older layout as if it had been brought up to date, leaving it as it is:
// a copy is brought up to date and exported.
bool exportUpdatedCopy(QSqlDatabase& db, const QString& dir, QString& message)
{
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("progress.sqlite"));
    QSqlQuery vacuum(db);
    if (!scratch.isValid() || !sql::run(vacuum, QStringLiteral("VACUUM INTO ?"), {copy})) {
        message = vacuum.lastError().text();
        return false;
    }
    vacuum.finish();
    const QString connection = db.connectionName() + QStringLiteral("-copy");
    bool ok = false;
    {
        QSqlDatabase updated = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        updated.setDatabaseName(copy);
        const schema::Result migrated =
            updated.open() ? schema::migrate(updated) : schema::Result{};
        if (migrated.outcome == schema::Outcome::Ready)
            ok = exportDatabase(updated, dir, message);
        else
            message = migrated.error.text();
        updated.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

} // namespace

QStringList Store::exportFiles()
{
    QStringList files;
    for (QLatin1StringView part : kParts)
        files << part + QStringLiteral(".csv");
    return files;
}

bool Store::exportCsv(const QString& dir, QString* error)
{
    QString ignored;
    return exportDatabase(database(), dir, error ? *error : ignored);
}

bool Store::exportFile(const QString& path, const QString& dir, QString* error)
{
    QString ignored;
    QString& message = error ? *error : ignored;
    const QString file = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (!info.exists()) {
        message = tr("There is no progress file at %1 yet; nothing was exported.").arg(file);
        return false;
    }
    if (!info.isFile()) {
        message = tr("%1 is not a progress file; nothing was exported.").arg(file);
        return false;
    }
    static std::atomic<int> counter = 0;
    const QString connection = QStringLiteral("pennolo-export-%1").arg(++counter);
    bool ok = false;
    {
        // Read only: the file is neither made, nor brought up to date, nor moved aside.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open())
            message = tr("%1 cannot be read (%2); nothing was exported.")
                          .arg(file, db.lastError().text());
        else if (message = whyNotExported(db, file); message.isEmpty()) {
            if (schema::version(db) == schema::kVersion)
                ok = exportDatabase(db, dir, message);
            else
                ok = exportUpdatedCopy(db, dir, message);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

} // namespace progress
