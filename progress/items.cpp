#include "progress/items.h"

#include "codes/catalogue.h"

namespace items {

namespace {

QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

QString flagItem(FlagIndex index)
{
    return QStringLiteral("flag:") + QChar::fromLatin1(kFlagKeys.at(std::size_t(index)));
}

QString signalItem(std::size_t catalogueRow)
{
    const std::string_view code = twoflag::hoistCode(twoflag::kCatalogue.at(catalogueRow));
    return code.empty() ? QString() : QStringLiteral("signal:") + latin1(code);
}

QStringList allItems()
{
    QStringList list;
    for (std::size_t i = 0; i < kFlagKeys.size(); ++i)
        list << flagItem(FlagIndex(i));
    for (std::size_t row = 0; row < twoflag::kCatalogue.size(); ++row) {
        const QString item = signalItem(row);
        if (!item.isEmpty() && !list.contains(item))
            list << item;
    }
    return list;
}

bool isItem(const QString& item)
{
    static const QStringList all = allItems();
    return all.contains(item);
}

bool isDirection(const QString& direction)
{
    for (std::string_view d : kDirections)
        if (direction == latin1(d))
            return true;
    return false;
}

} // namespace items
