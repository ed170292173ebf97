#include "codes/quoting.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace quoting {

QString readable(const QString& text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    // Never split a surrogate pair.
    qsizetype cut = length;
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    const int count = int(std::min<qsizetype>(text.size(), INT_MAX));
    return QCoreApplication::translate("quoting", "%1… (%n characters in all)", nullptr, count)
        .arg(text.left(cut));
}

} // namespace quoting
