#include "codes/flagtable.h"

#include "codes/racesignals.h"

#include <QCoreApplication>

QString flagMeaning(FlagIndex index)
{
    const std::string_view meaning = FlagTable.at(std::size_t(index)).meaning;
    // " " is no text to translate; the translation of an empty text would be a header.
    if (meaning.find_first_not_of(' ') == std::string_view::npos)
        return tableText(meaning);
    const QByteArray source(meaning.data(), qsizetype(meaning.size()));
    return QCoreApplication::translate("FlagTable", source.constData());
}

QString flagDescription(FlagIndex index)
{
    if (racing::isRaceFlag(index))
        return racing::raceFlagName(index);
    const FlagRow& row = FlagTable.at(std::size_t(index));
    const QString name = tableText(row.displayName);
    if (index < 10)
        return QCoreApplication::translate("FlagTable", "Numeral pennant %1").arg(index);
    if (index < 36) // "B Bravo" becomes "Flag B, Bravo"
        return QCoreApplication::translate("FlagTable", "Flag %1, %2")
            .arg(name.left(1), name.mid(2));
    if (index < 39)
        return name;
    return QCoreApplication::translate("FlagTable", "Code and answering pennant");
}
