#include "codes/racesignals.h"

#include <QCoreApplication>
#include <QStringList>

namespace racing {

namespace {

QString translated(std::string_view text)
{
    const QByteArray source(text.data(), qsizetype(text.size()));
    return QCoreApplication::translate("racing", source.constData());
}

} // namespace

QList<FlagIndex> flags(const RaceSignalRow& row)
{
    QList<FlagIndex> list;
    for (const QString& token : tableText(row.flags).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        list.append(raceFlagForToken(token.toStdString()));
    return list;
}

QString name(const RaceSignalRow& row)
{
    return translated(row.name);
}

QString meaning(const RaceSignalRow& row)
{
    return translated(row.meaning);
}

QString soundText(Sound sound)
{
    switch (sound) {
    case Sound::None:
        return QCoreApplication::translate("racing", "no sound");
    case Sound::One:
        return QCoreApplication::translate("racing", "one sound");
    case Sound::Two:
        return QCoreApplication::translate("racing", "two sounds");
    case Sound::Three:
        return QCoreApplication::translate("racing", "three sounds");
    case Sound::Repetitive:
        return QCoreApplication::translate("racing", "repetitive sounds");
    case Sound::OneLong:
        return QCoreApplication::translate("racing", "one long sound");
    }
    return {};
}

QString groupName(Group group)
{
    return translated(kGroupNames[std::size_t(group)]);
}

QString soundsText(const RaceSignalRow& row)
{
    return QCoreApplication::translate("racing", "Displayed with %1; removed with %2.")
        .arg(soundText(row.shown), soundText(row.removed));
}

std::optional<FlagIndex> codeFlag(const RaceSignalRow& row)
{
    if (row.codeFlag == 0)
        return std::nullopt;
    return flagForKey(std::string_view(&row.codeFlag, 1));
}

QString codeMeaning(const RaceSignalRow& row)
{
    const std::optional<FlagIndex> flag = codeFlag(row);
    if (!flag)
        return {};
    QString text = flagMeaning(*flag).trimmed();
    // A note on the pennant's other uses stands in brackets in the table.
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')')))
        text = text.mid(1, text.size() - 2).trimmed();
    return text;
}

const RaceSignalRow* find(const QString& id)
{
    for (const RaceSignalRow& row : kRaceSignals)
        if (tableText(row.id) == id)
            return &row;
    return nullptr;
}

QString raceFlagName(int index)
{
    if (!isRaceFlag(index))
        return {};
    return translated(kRaceFlags[std::size_t(index - kFlagCount)].name);
}

} // namespace racing
