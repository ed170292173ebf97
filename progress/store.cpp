#include "progress/store.h"

#include "codes/deck.h"
#include "progress/schema.h"
#include "progress/sql.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>

#include <sys/stat.h>

namespace progress {

namespace {

// Another Pennolo may hold the file's lock while it writes an answer: wait this long for it.
constexpr int kBusyTimeoutMs = 5000;
// How long to wait before trying again a file that another program holds.
constexpr int kBusyRetryMs = 20;

// The companions SQLite keeps beside a database file; they move with it.
const QStringList kCompanions = {QStringLiteral("-wal"), QStringLiteral("-shm"),
                                 QStringLiteral("-journal")};

// The counter is process-wide and atomic, and it starts at 0, so the first name ends in 1 and the
// next in 2; each open gets a name that no earlier registration has used.
QString newConnectionName()
{
    static std::atomic<int> counter = 0;
    return QStringLiteral("pennolo-progress-%1").arg(++counter);
}

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Callers use a negative number to mean "absent": a lastReview of -1 is bound as SQL NULL, and any
// value of 0 or more is bound as it is.
QVariant orNull(qint64 value, bool isNull)
{
    return isNull ? sql::null() : QVariant(value);
}

// SQLite's own words for an error, without the driver's ("Unable to fetch row").
QString sqliteWords(const QSqlError& error)
{
    // The driver's text is the fallback when SQLite gave no words of its own.
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// SQLite's result codes that a learner can act on, beyond those in sql.h.
constexpr int kIoError = 10;
constexpr int kCannotOpen = 14;

// Why the progress file at `path` cannot be used for saving, in the learner's words, with what
// to do: `code` is SQLite's primary result code, `words` SQLite's own for anything else.
QString unwritableMessage(const QString& path, int code, const QString& words)
{
    // Each case names the file and what the learner can do. The unknown-code case is the only one
    // that shows `words`, so for a busy file the SQLite words passed in are dropped.
    const QString file = nativePath(path);
    switch (code) {
    case sql::kFull:
        return Store::tr("The disk that holds %1 is full, so progress will not be saved. Free "
                         "some space on it, then start Pennolo again.")
            .arg(file);
    case sql::kReadOnly:
        return Store::tr("%1 may only be read, so progress will not be saved. Allow writing to "
                         "the file and to its folder, then start Pennolo again.")
            .arg(file);
    case sql::kBusy:
    case sql::kLocked:
        return Store::tr("Another copy of Pennolo is holding %1, so progress will not be saved "
                         "here. Close the other copy, then start Pennolo again.")
            .arg(file);
    case kCannotOpen:
        return Store::tr("%1 cannot be opened, so progress will not be saved. Check that you may "
                         "read and write in its folder, then start Pennolo again.")
            .arg(file);
    case kIoError:
        return Store::tr("The disk failed while reading or writing %1, so progress will not be "
                         "saved. Check the disk, then start Pennolo again.")
            .arg(file);
    default:
        return Store::tr("%1 cannot be written (%2), so progress will not be saved.")
            .arg(file, words);
    }
}

// What a failed save means for the learner and what to do about it; `noRoom` when the disk
// said so.
QString unsavedMessage(const QString& path, const QSqlError& error, bool noRoom)
{
    const QString file = nativePath(path);
    // When foundNoRoom said the disk was full, the full-disk message wins, whatever primary code
    // the error carries.
    switch (noRoom ? sql::kFull : sql::primaryCode(error)) {
    case sql::kFull:
        return Store::tr("The disk that holds %1 is full. Free some space on it; answers are "
                         "saved again once there is room.")
            .arg(file);
    case sql::kReadOnly:
        return Store::tr("%1 may no longer be written. Allow writing to the file and to its "
                         "folder, then start Pennolo again.")
            .arg(file);
    case sql::kBusy:
    case sql::kLocked:
        return Store::tr("Another copy of Pennolo held %1 for too long. Answer again; if this "
                         "goes on, close the other copy.")
            .arg(file);
    case kIoError:
        return Store::tr("The disk failed while writing %1. Check the disk; the next answer is "
                         "tried again.")
            .arg(file);
    default:
        return Store::tr("Progress could not be saved (%1).").arg(sqliteWords(error));
    }
}

} // namespace

// Walks up from the folder to the nearest path that exists and judges by that. The loop stops at
// the root, or where a path is its own parent, so it always ends. For /a/b/c where /a is a file,
// it tries c and then b, stops at a, and names /a as the file in the way.
QString Store::cannotMakeFolder(const QString& folder)
{
    // The nearest of the folder and its parents that is there says why.
    QFileInfo there(folder);
    while (!there.exists() && !there.isRoot() && there.absolutePath() != there.absoluteFilePath())
        there = QFileInfo(there.absolutePath());
    if (there.exists() && !there.isDir())
        return tr("The folder %1 cannot be made, because %2 is a file, not a folder. Move that "
                  "file away or use another place, then try again.")
            .arg(nativePath(folder), nativePath(there.absoluteFilePath()));
    if (there.isDir() && !there.isWritable())
        return tr("The folder %1 cannot be made, because nothing may be written in %2. Allow "
                  "writing there or use another place, then try again.")
            .arg(nativePath(folder), nativePath(there.absoluteFilePath()));
    // Reached when the nearest existing folder may be written, or when nothing on the way up
    // exists.
    return tr("The folder %1 cannot be made.").arg(nativePath(folder));
}

// The store opens at once, so it is usable as soon as it is built. m_problem then holds any
// message, and m_saving says whether answers reach a file.
Store::Store(const QString& path, QObject* parent) : QObject(parent), m_path(path)
{
    open();
}

Store::~Store()
{
    // close() joins the check thread first, so that thread never outlives the store it reports to.
    close();
}

QString Store::defaultPath()
{
    // Only the path is made here; open() creates the folder with mkpath.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/pennolo/progress.sqlite");
}

QSqlDatabase Store::database()
{
    // Another Pennolo may have moved the file aside (a reset, a damaged file) and started a new
    // one in its place: follow it, so that no answer lands in the file moved aside.
    if (m_saving && fileReplaced()) {
        const QString before = m_problem;
        close();
        open();
        if (m_problem != before)
            emit problemChanged(m_problem);
    }
    // The connection is looked up by name without opening it again; open() has already opened it,
    // or it stayed closed after a failure.
    return QSqlDatabase::database(m_connection, false);
}

bool Store::fileReplaced() const
{
    // A path that can no longer be stat'ed counts as replaced. A rename keeps the inode, so a file
    // moved aside and a new one made at the same path show a different device or inode.
    struct stat now = {};
    if (::stat(QFile::encodeName(m_path).constData(), &now) != 0)
        return true;
    return quint64(now.st_dev) != m_device || quint64(now.st_ino) != m_inode;
}

void Store::open()
{
    // Raising the generation makes finishCheck ignore a check result from an earlier open that is
    // still queued.
    ++m_generation;
    m_saving = false;
    m_brokenDetail.clear();
    const QFileInfo info(m_path);
    QString problem;
    // A folder sitting at the file's path is moved aside first, and its note becomes the problem
    // shown once the new file opens.
    if (info.isDir()) {
        QString movedTo;
        if (!moveAside(QStringLiteral("corrupt"), &movedTo)) {
            openInMemory(tr("%1 is a folder, not a progress file, and could not be moved aside; "
                            "progress will not be saved.")
                             .arg(nativePath(m_path)));
            return;
        }
        problem = tr("%1 was a folder, not a progress file; it was moved to %2 and progress "
                     "starts afresh.")
                      .arg(nativePath(m_path), nativePath(movedTo));
    }
    // mkpath also succeeds when the folder is already there, so only a real failure ends in
    // memory.
    if (!QDir().mkpath(info.absolutePath())) {
        openInMemory(
            tr("%1 Progress will not be saved.").arg(cannotMakeFolder(info.absolutePath())));
        return;
    }
    // A broken file is moved aside once and the store opens a new one in its place. A file that
    // another Pennolo holds just now (making it, or changing its journal) is tried again.
    QElapsedTimer waited;
    waited.start();
    // At most two passes: the first may move a broken file aside, and the second opens the new
    // one. If both fail, the last problem text goes to the in-memory fallback.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QString detail;
        Opened opened = openFile(&detail);
        // Every pass shares one timer, so all busy retries together wait at most 5000 ms, 20 ms at
        // a time. Each retry closes first, because openFile registers a new connection.
        while (opened == Opened::Busy && waited.elapsed() < kBusyTimeoutMs) {
            close();
            QThread::msleep(kBusyRetryMs);
            opened = openFile(&detail);
        }
        // Still busy after the wait, the file is treated as unwritable and the learner is told
        // another copy holds it.
        if (opened == Opened::Busy) {
            opened = Opened::Unwritable;
            detail = unwritableMessage(m_path, sql::kBusy, detail);
        }
        if (opened == Opened::Ready) {
            // The file now open: SQLite has it open, so it stays the same until it is moved.
            struct stat file = {};
            // If stat fails here, m_device and m_inode keep their earlier values, and fileReplaced
            // compares against those.
            if (::stat(QFile::encodeName(m_path).constData(), &file) == 0) {
                m_device = quint64(file.st_dev);
                m_inode = quint64(file.st_ino);
            }
            m_saving = true;
            // This is either empty or the moved-aside note from this open, so any problem from a
            // previous open is cleared.
            m_problem = problem;
            startBackgroundCheck();
            return;
        }
        close();
        // A newer file is never moved aside, so that a newer version can still use it.
        if (opened == Opened::Newer) {
            openInMemory(tr("%1 was written by a newer version of Pennolo and is left as it "
                            "is; progress will not be saved until Pennolo is updated.")
                             .arg(nativePath(m_path)));
            return;
        }
        if (opened == Opened::Unwritable) {
            openInMemory(detail);
            return;
        }
        QString movedTo;
        if (!moveAside(QStringLiteral("corrupt"), &movedTo)) {
            openInMemory(tr("%1 is damaged (%2) and could not be moved aside; progress will not "
                            "be saved.")
                             .arg(nativePath(m_path), detail));
            return;
        }
        // Only Broken and Foreign get this far. Both are moved aside, and the text says which case
        // it was.
        problem = opened == Opened::Foreign
                      ? tr("%1 is not a Pennolo progress file; it was moved to %2 and progress "
                           "starts afresh.")
                            .arg(nativePath(m_path), nativePath(movedTo))
                      : tr("%1 was damaged (%2); it was moved to %3 and progress starts afresh.")
                            .arg(nativePath(m_path), detail, nativePath(movedTo));
    }
    openInMemory(problem);
}

Store::Opened Store::openFile(QString* detail)
{
    // A new connection is registered on every call, and m_open is set before opening, so close()
    // removes the registration even when opening fails.
    m_connection = newConnectionName();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    // With this timeout SQLite itself waits up to 5000 ms for a lock before reporting busy, on top
    // of the retries in open().
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    m_open = true;
    // For a file that cannot be written, the detail is the whole message to show.
    auto failed = [this, detail](const QSqlError& error) {
        *detail = sqliteWords(error);
        if (sql::isBusy(error))
            return Opened::Busy;
        if (sql::isCorruption(error))
            return Opened::Broken;
        *detail = unwritableMessage(m_path, sql::primaryCode(error), *detail);
        return Opened::Unwritable;
    };
    if (!db.open())
        return failed(db.lastError());

    // Read-only checks first: a file of a newer version is left exactly as it is.
    {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("PRAGMA quick_check")))
            return failed(query.lastError());
        // A clean file answers with one row, "ok". Otherwise the first row describes the first
        // problem and becomes the detail.
        if (!query.next() || query.value(0).toString() != QStringLiteral("ok")) {
            *detail = query.value(0).toString();
            return Opened::Broken;
        }
    }
    QSqlError error;
    // The version and the tables are read in one transaction, so that both come from the same
    // moment: another Pennolo may be making the file's tables just now, and a file seen with
    // its tables but before its version would pass for someone else's.
    QSqlQuery snapshot(db);
    if (!snapshot.exec(QStringLiteral("BEGIN")))
        return failed(snapshot.lastError());
    // A negative version means it could not be read; that case goes through failed() below.
    const int version = schema::version(db, &error);
    // A file is checked for the layout its version says it has before anything is changed,
    // so that one that is not ours is moved aside as it was found.
    const bool foreign =
        !error.isValid() && ((version == 0 && schema::hasTables(db, &error)) ||
                             (version >= 1 && version <= schema::kVersion &&
                              !schema::hasOurTables(db, &error, version) && !error.isValid()));
    // The snapshot only read, so its COMMIT result is not checked.
    snapshot.exec(QStringLiteral("COMMIT"));
    // A version or table-lookup error is sorted like any open failure, so a lock taken by another
    // copy while it builds the file is retried.
    if (version < 0 || error.isValid())
        return failed(error);
    if (version > schema::kVersion)
        return Opened::Newer;
    // Someone else's database is moved aside as it was found.
    if (foreign)
        return Opened::Foreign;

    // A file that may only be read is said at once, not at the first answer that fails.
    if (sql::isReadOnly(db)) {
        *detail = unwritableMessage(m_path, sql::kReadOnly, {});
        return Opened::Unwritable;
    }
    {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
            return failed(query.lastError());
        // A file that cannot take a write-ahead log (a read-only folder) stays in its old mode.
        if (!query.next() || query.value(0).toString().toLower() != QStringLiteral("wal")) {
            *detail = unwritableMessage(m_path, sql::kReadOnly, {});
            return Opened::Unwritable;
        }
        // These settings belong to the connection, not the file, so they are set on every open.
        if (!query.exec(QStringLiteral("PRAGMA synchronous=FULL")) ||
            !query.exec(QStringLiteral("PRAGMA foreign_keys=ON")))
            return failed(query.lastError());
    }
    // The migration can itself find a newer or foreign layout; those outcomes map one to one, and
    // only Failed goes through failed().
    const schema::Result migrated = schema::migrate(db);
    switch (migrated.outcome) {
    case schema::Outcome::Ready:
        return Opened::Ready;
    case schema::Outcome::Newer:
        return Opened::Newer;
    case schema::Outcome::Foreign:
        return Opened::Foreign;
    case schema::Outcome::Failed:
        break;
    }
    return failed(migrated.error);
}

// Keeps the program working with a throwaway database that has the same schema. Reads and records
// succeed but are lost on exit. With m_saving false, the file checks, error handling and integrity
// checks all stand aside. The migration result is not checked.
void Store::openInMemory(const QString& problem)
{
    close();
    m_connection = newConnectionName();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(QStringLiteral(":memory:"));
    m_open = true;
    if (db.open())
        schema::migrate(db);
    m_saving = false;
    m_problem = problem;
}

void Store::close()
{
    // The check thread is joined before anything else, so it never reads a file while it is moved
    // or removed.
    if (m_checker.joinable())
        m_checker.join();
    if (!m_open)
        return;
    {
        // The handle lives in its own scope, so no copy of it remains when removeDatabase runs; Qt
        // warns about a connection still in use otherwise.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        // When the path now names another file, the handle goes through sql::keepLogFilesOnClose
        // before closing, because the companions beside the path may now belong to that file.
        if (m_saving && fileReplaced())
            sql::keepLogFilesOnClose(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_open = false;
}

QString Store::asideName(const QString& kind) const
{
    // The name is the path, then the kind, then a UTC stamp to the second, as in
    // "progress.sqlite.corrupt-<stamp>". A name already taken gets "-2", then "-3", and so on.
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString base = QStringLiteral("%1.%2-%3").arg(m_path, kind, stamp);
    // Never overwrite an earlier one: the same second twice gets a number.
    auto taken = [](const QString& name) {
        if (QFileInfo::exists(name))
            return true;
        for (const QString& companion : kCompanions)
            if (QFileInfo::exists(name + companion))
                return true;
        return false;
    };
    QString target = base;
    for (int n = 2; taken(target); ++n)
        target = QStringLiteral("%1-%2").arg(base).arg(n);
    return target;
}

bool Store::copyAside(const QString& kind, QString* copiedTo)
{
    // SQLite writes the copy whole, answers still in the write-ahead log included, so it needs
    // no companion file even while another Pennolo holds the original open.
    const QString target = asideName(kind);
    // database() may first follow a replaced file, so the copy is always of the file now at the
    // path.
    QSqlQuery query(database());
    if (!sql::run(query, QStringLiteral("VACUUM INTO ?"), {target})) {
        // A failed copy may leave part of a file behind; removing it keeps no misleading backup.
        QFile::remove(target);
        return false;
    }
    *copiedTo = target;
    return true;
}

bool Store::moveAside(const QString& kind, QString* movedTo)
{
    // Only the main file's rename decides success; companions are moved as well as they can be,
    // and their failures are ignored.
    const QString target = asideName(kind);
    QDir dir;
    if (!dir.rename(m_path, target))
        return false;
    for (const QString& companion : kCompanions)
        if (QFileInfo::exists(m_path + companion))
            dir.rename(m_path + companion, target + companion);
    *movedTo = target;
    return true;
}

void Store::startBackgroundCheck()
{
    // The generation and the connection name are copied now, because the thread must not read
    // members that a reopen may change.
    const int generation = m_generation;
    const QString connection = m_connection + QStringLiteral("-check");
    m_checker = std::thread([this, generation, connection, path = m_path] {
        const CheckResult result = runIntegrityCheck(path, connection);
        // The result goes back queued, so finishCheck runs on the store's own thread and never
        // touches the store from the worker.
        QMetaObject::invokeMethod(
            this, [this, generation, result] { finishCheck(generation, result); },
            Qt::QueuedConnection);
    });
}

Store::CheckResult Store::runIntegrityCheck(const QString& path, const QString& connection)
{
    // Each thread needs its own Qt SQL connection, so this one is opened read-only on the calling
    // thread. If it cannot open, the result is returned as constructed.
    CheckResult result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        if (db.open()) {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("PRAGMA integrity_check"))) {
                // A failed check counts as broken only when the error itself is corruption; a lock
                // or I/O trouble is not.
                result.broken = sql::isCorruption(query.lastError());
                result.detail = query.lastError().databaseText();
            } else {
                QStringList lines;
                while (query.next())
                    lines << query.value(0).toString();
                // Anything other than a single "ok" row is broken. The detail joins up to the
                // first three rows with "; ".
                result.broken = lines != QStringList{QStringLiteral("ok")};
                result.detail = lines.mid(0, 3).join(QStringLiteral("; "));
            }
        }
        // The scope ends before removeDatabase, so no handle to the connection remains.
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return result;
}

void Store::finishCheck(int generation, const CheckResult& result)
{
    // A result from an earlier open, or one arriving while the store works in memory, is dropped.
    if (generation == m_generation && m_saving && result.broken)
        replaceBrokenFile(result.detail);
}

bool Store::checkIntegrity()
{
    // The background check is finished first, so two checks never run on the file together. Its
    // queued result is dropped if this check replaces the file, because the generation changes.
    if (m_checker.joinable())
        m_checker.join();
    // With no file in use there is nothing to check, so the answer is "intact".
    if (!m_saving)
        return true;
    const CheckResult result =
        runIntegrityCheck(m_path, m_connection + QStringLiteral("-check-now"));
    if (result.broken)
        replaceBrokenFile(result.detail);
    return !result.broken;
}

bool Store::noteError(const QSqlError& error)
{
    // The return is always false, so callers can write `return noteError(...)` as their failure
    // result.
    if (!m_saving || !error.isValid())
        return false;
    if (!sql::isCorruption(error)) {
        // The message is kept in m_saveProblem, so that noteSaved later clears this message and no
        // other.
        m_saveProblem = unsavedMessage(
            m_path, error, sql::foundNoRoom(QSqlDatabase::database(m_connection, false)));
        setProblem(m_saveProblem);
        return false;
    }
    // The file is replaced once the statements that found the damage are gone.
    if (m_brokenDetail.isEmpty()) {
        m_brokenDetail = sqliteWords(error);
        QMetaObject::invokeMethod(
            this, [this] { settleBrokenFile(); }, Qt::QueuedConnection);
    }
    return false;
}

bool Store::settleBrokenFile()
{
    if (m_brokenDetail.isEmpty())
        return false;
    // The detail is cleared before the replacement, so the queued call does nothing once record()
    // has already settled the file.
    replaceBrokenFile(std::exchange(m_brokenDetail, QString()));
    return true;
}

void Store::replaceBrokenFile(const QString& detail)
{
    // The file must be closed before it can be moved aside.
    close();
    QString movedTo;
    if (!moveAside(QStringLiteral("corrupt"), &movedTo)) {
        openInMemory(tr("%1 is damaged (%2) and could not be moved aside; progress will not be "
                        "saved.")
                         .arg(nativePath(m_path), detail));
    } else {
        open();
        // If opening the new file gave its own problem (it too failed), that message is kept
        // instead of the damage note.
        if (m_problem.isEmpty())
            m_problem = tr("%1 was damaged (%2); it was moved to %3 and progress starts afresh.")
                            .arg(nativePath(m_path), detail, nativePath(movedTo));
    }
    // Always emitted, because the store now uses a different file or memory.
    emit problemChanged(m_problem);
}

void Store::noteSaved(bool announce)
{
    // Saving works again: the failure said before is over.
    if (!m_saveProblem.isEmpty() && m_problem == m_saveProblem)
        setProblem(QString());
    m_saveProblem.clear();
    if (announce)
        emit answersChanged();
}

void Store::setProblem(const QString& problem)
{
    // Emits only when the message actually changes, so a repeated failure does not signal again.
    if (m_problem == problem)
        return;
    m_problem = problem;
    emit problemChanged(m_problem);
}

AnswerResult Store::record(const Attempt& attempt)
{
    // An attempt missing its kind, mode or item is refused with a default result, which is not
    // saved.
    if (attempt.kind.isEmpty() || attempt.mode.isEmpty() || attempt.item.isEmpty())
        return {};
    // A card answer also needs an item the deck knows, a direction word it can read, and a rating
    // from 1 to 4.
    if (attempt.isCard() &&
        (!deck::item(attempt.item) || !deck::directionFromWord(attempt.direction) ||
         int(attempt.rating) < 1 || int(attempt.rating) > 4))
        return {};
    // When the first try hit corruption, the broken file is replaced here, before the queued call
    // runs, and the answer is written once more into the new file.
    AnswerResult result = recordOnce(attempt);
    // A damaged file is replaced by a new one: keep the answer there.
    if (!result.saved && settleBrokenFile())
        result = recordOnce(attempt);
    return result;
}

AnswerResult Store::recordOnce(const Attempt& attempt)
{
    AnswerResult result;
    QSqlError error;
    bool damagedCard = false;
    {
        const QSqlDatabase db = database();
        sql::Transaction transaction(db);
        if (!transaction.begun())
            return noteError(transaction.error()), result;

        QSqlQuery query(db);
        QVariant cardId;
        // Eight empty values bind as NULL in the eight prev_ columns when the attempt is not a
        // card answer.
        QVariantList previous(8);
        if (attempt.isCard()) {
            const std::optional<qint64> id = rescheduleCard(query, attempt, result, damagedCard);
            if (!id)
                return result;
            cardId = *id;
            const fsrs::Card& b = result.before;
            // The schedule before this answer is stored with the attempt, so undo can put it back.
            previous = {int(b.state),  b.learningSteps,
                        qint64(b.due), b.stability,
                        b.difficulty,  b.reps,
                        b.lapses,      orNull(b.lastReview, b.lastReview < 0)};
        }
        if (!sql::run(
                query,
                QStringLiteral(
                    "INSERT INTO attempts(kind, mode, source, sitting, item, direction, "
                    "card_id, given, expected, correct, rating, elapsed_ms, answered_at, "
                    "needs, prev_state, prev_learning_steps, prev_due, prev_stability, "
                    "prev_difficulty, prev_reps, prev_lapses, prev_last_review, figures, "
                    "retention) "
                    "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                    "?, ?, ?)"),
                QVariantList{attempt.kind, attempt.mode,
                             attempt.source.isEmpty() ? sql::null() : QVariant(attempt.source),
                             orNull(attempt.sitting, attempt.sitting < 0), attempt.item,
                             attempt.isCard() ? QVariant(attempt.direction) : sql::null(), cardId,
                             attempt.given, attempt.expected, attempt.correct ? 1 : 0,
                             attempt.isCard() ? QVariant(int(attempt.rating)) : sql::null(),
                             attempt.elapsedMs, attempt.answeredAt, attempt.needs} +
                    previous +
                    QVariantList{attempt.figures.isEmpty() ? sql::null()
                                                           : QVariant(attempt.figures),
                                 retention()}))
            return noteError(query.lastError()), result;
        // The id is read before the query is finished. reviewId is set only once the commit
        // succeeds.
        const qint64 attemptId = query.lastInsertId().toLongLong();
        query.finish();
        if (!transaction.commit())
            error = transaction.error();
        else
            result.reviewId = attemptId;
    }
    if (error.isValid()) {
        noteError(error);
        return result;
    }
    result.saved = true;
    noteSaved();
    // Said once for each card.
    const QString key = attempt.item + QLatin1Char('/') + attempt.direction;
    if (damagedCard && !m_damagedCards.contains(key)) {
        m_damagedCards.insert(key);
        setProblem(tr("The schedule kept for %1 (%2) was damaged; that card starts afresh, and "
                      "its earlier answers are kept.")
                       .arg(deck::name(*deck::item(attempt.item)), attempt.direction));
    }
    return result;
}

std::optional<qint64> Store::rescheduleCard(QSqlQuery& query, const Attempt& attempt,
                                            AnswerResult& result, bool& damagedCard)
{
    // Returns the card's id, or nothing once the failure has been noted. A scheduler refusal on a
    // new card returns nothing and adds no message.
    const qint64 nowMs = attempt.answeredAt;
    std::optional<CardRow> row;
    if (!sql::run(query,
                  QStringLiteral("SELECT %1 FROM cards WHERE item = ? AND direction = ?")
                      .arg(QLatin1String(sql::kCardColumns)),
                  {attempt.item, attempt.direction}))
        return noteError(query.lastError()), std::nullopt;
    if (query.next())
        row = sql::readCard(query);
    query.finish();

    // A card without a row starts as a new card at the answer's time.
    result.before = row ? row->card : fsrs::newCard(nowMs);
    // A clock set back (or another computer's) must not lose the answer: the card is
    // scheduled as if answered at its last review.
    const qint64 scheduledAt = std::max<qint64>(nowMs, result.before.lastReview);
    try {
        result.after = m_scheduler.review(result.before, attempt.rating, scheduledAt);
    } catch (const std::exception&) {
        // A schedule the scheduler refuses (a stability or difficulty out of its range,
        // written by another tool) could never be saved, and its card would come first in
        // every session: the card starts afresh, its answers kept.
        if (!row)
            return std::nullopt;
        // The fresh card has no earlier review, so it is scheduled at the answer's own time.
        result.before = fsrs::newCard(nowMs);
        try {
            result.after = m_scheduler.review(result.before, attempt.rating, nowMs);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        damagedCard = true;
    }
    const fsrs::Card& a = result.after;
    const QVariantList schedule = {
        int(a.state), a.learningSteps, qint64(a.due), a.stability,
        a.difficulty, a.reps,          a.lapses,      orNull(a.lastReview, a.lastReview < 0)};
    // An existing card is updated in place; otherwise a new row is made and its id returned.
    if (row) {
        if (!sql::run(query,
                      QStringLiteral("UPDATE cards SET state = ?, learning_steps = ?, due = ?, "
                                     "stability = ?, difficulty = ?, reps = ?, lapses = ?, "
                                     "last_review = ? WHERE id = ?"),
                      schedule + QVariantList{row->id}))
            return noteError(query.lastError()), std::nullopt;
        return row->id;
    }
    if (!sql::run(query,
                  QStringLiteral("INSERT INTO cards(item, direction, state, "
                                 "learning_steps, due, stability, difficulty, reps, "
                                 "lapses, last_review) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "?)"),
                  QVariantList{attempt.item, attempt.direction} + schedule))
        return noteError(query.lastError()), std::nullopt;
    return query.lastInsertId().toLongLong();
}

// Runs `work` inside one transaction and commits only when it returns true. A false result returns
// false and skips the commit, and `announce` is passed on to noteSaved.
bool Store::inTransaction(const std::function<bool(QSqlQuery&)>& work, bool announce)
{
    QSqlError error;
    {
        const QSqlDatabase db = database();
        sql::Transaction transaction(db);
        if (!transaction.begun())
            return noteError(transaction.error());
        QSqlQuery query(db);
        if (!work(query))
            return false;
        if (!transaction.commit())
            error = transaction.error();
    }
    if (error.isValid())
        return noteError(error);
    noteSaved(announce);
    return true;
}

bool Store::undo(qint64 reviewId)
{
    return inTransaction([&](QSqlQuery& query) {
        // Only a card answer that is not yet undone qualifies. Any other id finds no row, and undo
        // returns false.
        if (!sql::run(query,
                      QStringLiteral("SELECT card_id, prev_state, prev_learning_steps, prev_due, "
                                     "prev_stability, prev_difficulty, prev_reps, prev_lapses, "
                                     "prev_last_review FROM attempts WHERE id = ? AND undone = 0 "
                                     "AND card_id IS NOT NULL"),
                      {reviewId}))
            return noteError(query.lastError());
        if (!query.next())
            return false;
        const qint64 cardId = query.value(0).toLongLong();
        QVariantList previous;
        for (int i = 1; i <= 8; ++i)
            previous << query.value(i);
        query.finish();
        // Only the card's latest answer that is still in force may be undone. A later one means
        // the saved schedule is no longer the one before, so undo refuses.
        if (!sql::run(query,
                      QStringLiteral("SELECT 1 FROM attempts WHERE card_id = ? AND id > ? AND "
                                     "undone = 0 LIMIT 1"),
                      {cardId, reviewId}))
            return noteError(query.lastError());
        if (query.next())
            return false;
        query.finish();
        // The eight prev_ values go back into the card in the same order that recordOnce saved
        // them, and the attempt is marked undone.
        if (!sql::run(query,
                      QStringLiteral("UPDATE cards SET state = ?, learning_steps = ?, due = ?, "
                                     "stability = ?, difficulty = ?, reps = ?, lapses = ?, "
                                     "last_review = ? WHERE id = ?"),
                      previous + QVariantList{cardId}) ||
            !sql::run(query, QStringLiteral("UPDATE attempts SET undone = 1 WHERE id = ?"),
                      {reviewId}))
            return noteError(query.lastError());
        return true;
    });
}

bool Store::setRetention(double retention)
{
    // Accepts values in (0, 1]. Written this way it also refuses NaN, since every comparison with
    // NaN is false.
    if (!(retention > 0 && retention <= 1))
        return false;
    // The scheduler is rebuilt with every other parameter kept; the next answer uses the new
    // retention.
    fsrs::Parameters parameters = m_scheduler.parameters();
    parameters.requestRetention = retention;
    m_scheduler = fsrs::Scheduler(parameters);
    return true;
}

// Returns nothing both when the card has no row and when the query fails; only a failure is
// reported through noteError.
std::optional<CardRow> Store::card(const QString& item, const QString& direction)
{
    QSqlQuery query(database());
    if (!sql::run(query,
                  QStringLiteral("SELECT %1 FROM cards WHERE item = ? AND direction = ?")
                      .arg(QLatin1String(sql::kCardColumns)),
                  {item, direction})) {
        noteError(query.lastError());
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    return sql::readCard(query);
}

QList<CardRow> Store::cards()
{
    QList<CardRow> list;
    QSqlQuery query(database());
    if (!sql::run(query, QStringLiteral("SELECT %1 FROM cards ORDER BY item, direction")
                             .arg(QLatin1String(sql::kCardColumns)))) {
        noteError(query.lastError());
        return list;
    }
    while (query.next())
        list << sql::readCard(query);
    return list;
}

int Store::newCardsToday(qint64 nowMs)
{
    // The local calendar day holding nowMs, from one local midnight up to the next; startOfDay
    // copes with days that are not 24 hours long.
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs).toLocalTime().date();
    const qint64 start = today.startOfDay().toMSecsSinceEpoch();
    const qint64 end = today.addDays(1).startOfDay().toMSecsSinceEpoch();
    QSqlQuery query(database());
    // New cards are answers whose previous state was 0, not undone and not part of an exam. A
    // failed query counts as 0.
    if (!sql::run(query,
                  QStringLiteral("SELECT count(*) FROM reviews WHERE reviewed_at >= ? AND "
                                 "reviewed_at < ? AND prev_state = 0 AND undone = 0 AND exam IS "
                                 "NULL"),
                  {start, end}) ||
        !query.next()) {
        noteError(query.lastError());
        return 0;
    }
    return query.value(0).toInt();
}

int Store::dueCount(qint64 nowMs)
{
    QSqlQuery query(database());
    // Cards in state 0 are left out; a card due exactly at nowMs is counted.
    if (!sql::run(query, QStringLiteral("SELECT count(*) FROM cards WHERE state <> 0 AND due <= ?"),
                  {nowMs}) ||
        !query.next()) {
        noteError(query.lastError());
        return 0;
    }
    return query.value(0).toInt();
}

std::optional<qint64> Store::nextDue(qint64 nowMs)
{
    QSqlQuery query(database());
    // The earliest due time strictly after now. With no such card, min() returns NULL and the
    // result is nothing.
    if (!sql::run(query, QStringLiteral("SELECT min(due) FROM cards WHERE state <> 0 AND due > ?"),
                  {nowMs}) ||
        !query.next()) {
        noteError(query.lastError());
        return std::nullopt;
    }
    if (query.value(0).isNull())
        return std::nullopt;
    return query.value(0).toLongLong();
}

QList<CardRow> Store::dueCards(qint64 nowMs, int limit)
{
    QList<CardRow> list;
    QSqlQuery query(database());
    // Ordered by due and then id, so cards due at the same moment always come in the same order;
    // at most `limit` rows are returned.
    if (!sql::run(query,
                  QStringLiteral("SELECT %1 FROM cards WHERE state <> 0 AND due <= ? ORDER BY "
                                 "due, id LIMIT ?")
                      .arg(QLatin1String(sql::kCardColumns)),
                  {nowMs, limit})) {
        noteError(query.lastError());
        return list;
    }
    while (query.next())
        list << sql::readCard(query);
    return list;
}

bool Store::resetProgress()
{
    // The old progress is kept as a complete copy and the file removed; a file that cannot be
    // copied (not open, or no room for a copy) is moved aside as it is, with its companions.
    const QString kind = QStringLiteral("reset");
    QString keptAt;
    // The copy is attempted only when a file exists and the store is saving to it; in memory there
    // is nothing to copy.
    const bool exists = QFileInfo::exists(m_path);
    const bool copied = exists && m_saving && copyAside(kind, &keptAt);
    // Closing comes before removing, so no connection of this store still holds the file.
    close();
    // The companions are removed only when the main file went. If the copy succeeded but removal
    // failed, the copy is dropped and the file is moved aside instead.
    bool removed = copied && QFile::remove(m_path);
    if (removed)
        for (const QString& companion : kCompanions)
            QFile::remove(m_path + companion);
    else if (copied)
        QFile::remove(keptAt);
    // A missing file needs neither a copy nor a move; the store simply opens a new one.
    if (exists && !removed && !moveAside(kind, &keptAt)) {
        openInMemory(
            tr("%1 could not be moved aside; progress will not be saved.").arg(nativePath(m_path)));
        emit problemChanged(m_problem);
        emit answersChanged();
        return false;
    }
    open();
    emit problemChanged(m_problem);
    emit progressReset();
    emit answersChanged();
    // True only when the new file opened for saving; a reset that ends in memory returns false
    // after its signals.
    return m_saving;
}

} // namespace progress
