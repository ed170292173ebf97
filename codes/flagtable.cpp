#include "codes/flagtable.h"

QString flagDescription(FlagIndex index)
{
    const FlagRow& row = FlagTable.at(std::size_t(index));
    const QString name = tableText(row.displayName);
    if (index < 10)
        return QStringLiteral("Numeral pennant %1").arg(index);
    if (index < 36) // "B Bravo" becomes "Flag B, Bravo"
        return QStringLiteral("Flag %1, %2").arg(name.left(1), name.mid(2));
    if (index < 39)
        return name;
    return QStringLiteral("Code and answering pennant");
}
