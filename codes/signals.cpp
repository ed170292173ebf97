#include "codes/signals.h"

#include "codes/slips.h"

#include <QCoreApplication>

namespace twoflag {

QString shownText(std::string_view text)
{
    const QByteArray source(text.data(), qsizetype(text.size()));
    return QCoreApplication::translate("twoflag", source.constData());
}

QString signalMeaning(const SignalRow& row)
{
    const QString shown = slips::mended(shownText(row.text));
    const std::string_view code = hoistCode(row);
    // A translation keeps the code and its colon in front, as the source text has them.
    const QString prefix = tableText(code) + u':';
    if (!code.empty() && shown.startsWith(prefix))
        return shown.mid(prefix.size()).trimmed();
    return shown.trimmed();
}

} // namespace twoflag
