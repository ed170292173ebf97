#pragma once
// Comma-separated values as RFC 4180 writes them: a field with a quote, comma or line break is
// quoted with its quotes doubled, and every record ends with CR LF. Used by the store's export.

#include <QByteArray>
#include <QStringList>

namespace csv {

/** One field, quoted when it must be. */
QString field(const QString& value);

/** One record in UTF-8, CR LF at its end. */
QByteArray record(const QStringList& fields);

} // namespace csv
