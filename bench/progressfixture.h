#pragma once
// A large progress file for the benchmarks: every item in every direction answered over the
// year before `now`, `reviews` answers in all, written directly in one transaction.

#include <QString>

/** Creates the file at `path` with the store's schema and fills it; false if anything failed. */
bool fillProgressFile(const QString& path, qint64 now, int reviews);
