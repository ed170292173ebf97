#pragma once
// The tables of the progress database and the steps that bring an older file up to date, in one
// place, ordered by PRAGMA user_version. Called by the store when it opens a file.

#include <QSqlError>
#include <QString>

class QSqlDatabase;

namespace schema {

/** The newest layout this program knows; PRAGMA user_version holds a file's. */
inline constexpr int kVersion = 9;

enum class Outcome {
    Ready,   // the file has the newest layout, or has been brought up to it
    Newer,   // written by a newer program: left as it was
    Foreign, // a database, but not one of Pennolo's progress files
    Failed,  // SQLite refused a step; see the error
};

struct Result
{
    Outcome outcome = Outcome::Failed;
    int version = 0; // the file's version as found
    QSqlError error;
};

/** The file's PRAGMA user_version, or -1 when it cannot be read. */
int version(QSqlDatabase& db, QSqlError* error = nullptr);

/** Whether the file holds tables of its own (not SQLite's); true when that cannot be read. */
bool hasTables(QSqlDatabase& db, QSqlError* error);

/** Whether every table and column of the layout of `atVersion` is there; false when that
 *  cannot be read, with the error set. */
bool hasOurTables(QSqlDatabase& db, QSqlError* error, int atVersion = kVersion);

/** Brings the file up to kVersion, each step in a transaction of its own. */
Result migrate(QSqlDatabase& db);

} // namespace schema
