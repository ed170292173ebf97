#include "codes/deck.h"

#include "codes/catalogue.h"
#include "codes/racesignals.h"
#include "codes/signals.h"
#include "codes/slips.h"

#include <QCoreApplication>

#include <algorithm>

namespace deck {

namespace {

constexpr auto kDirectionWords = std::to_array<std::string_view>(
    {"name", "picture", "meaning", "from-meaning", "morse", "signal", "hoist", "lamp-letter",
     "lamp-meaning", "race-meaning", "race-signal", "race-sounds", "at-race", "in-code"});
static_assert(kDirectionWords.size() == kDirections.size());

// Meanings that say there is none; a flag with one of these is not asked for its meaning.
constexpr auto kNoMeaning =
    std::to_array<std::string_view>({"", "No special meaning.", "No single-letter meaning."});

QString trimmed(std::string_view text)
{
    return tableText(text).trimmed();
}

// A text wholly in brackets is a note on a flag's other uses, not a meaning of its own.
bool isNote(const QString& text)
{
    return text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'));
}

QString codeOf(const twoflag::SignalRow& row)
{
    return tableText(twoflag::signalCode(row));
}

QList<Item> buildItems()
{
    QList<Item> list;
    for (FlagIndex i = 0; i < kFlagCount; ++i)
        list.append(flagItem(i));
    for (const twoflag::SignalRow* row : twoflag::distinctSignals())
        list.append(Item{QStringLiteral("signal:") + codeOf(*row), -1, row});
    for (const racing::RaceSignalRow& row : racing::kRaceSignals)
        list.append(Item{QStringLiteral("race:") + tableText(row.id), -1, nullptr, &row});
    return list;
}

// The order in which new cards are taught, stated once. Items come in groups: the letter flags,
// the numeral pennants, the substitutes and the code pennant, the emergency signals, the other
// signals, then the race committee's signals. Within a group, items are taken five at a time; each
// five is asked in every direction in turn, the easier recognition (picture to name) before recall,
// so that a learner meets a few flags from every side before moving on.
constexpr int kBlock = 5;

int groupOf(const Item& item)
{
    if (item.isFlag()) {
        if (item.flag >= 10 && item.flag < 36)
            return 0;
        return item.flag < 10 ? 1 : 2;
    }
    if (item.isRace())
        return 5;
    return isEmergency(item) ? 3 : 4;
}

QList<Card> buildTeachingOrder()
{
    QList<Item> ordered = items();
    // Letters first, then numerals; within the emergency signals, the emergency panel's order.
    auto rank = [](const Item& item) {
        if (!item.isFlag() && isEmergency(item)) {
            int at = 0;
            for (const twoflag::SignalRow& row : twoflag::kCatalogue) {
                if (row.panel == twoflag::Panel::EC && row.hoist != twoflag::Hoist::None) {
                    if (codeOf(row) == name(item))
                        return at;
                    ++at;
                }
            }
        }
        return 0;
    };
    std::stable_sort(ordered.begin(), ordered.end(), [&](const Item& a, const Item& b) {
        const int ga = groupOf(a), gb = groupOf(b);
        return ga != gb ? ga < gb : rank(a) < rank(b);
    });
    QList<Card> cards;
    for (qsizetype start = 0; start < ordered.size();) {
        // A block is up to five items of one group.
        qsizetype end = start;
        while (end < ordered.size() && end - start < kBlock &&
               groupOf(ordered[end]) == groupOf(ordered[start]))
            ++end;
        for (Direction direction : kDirections)
            for (qsizetype i = start; i < end; ++i)
                if (applies(ordered[i], direction))
                    cards.append(Card{ordered[i], direction});
        start = end;
    }
    return cards;
}

} // namespace

QString directionWord(Direction direction)
{
    return tableText(kDirectionWords[std::size_t(direction)]);
}

std::optional<Direction> directionFromWord(const QString& word)
{
    for (Direction d : kDirections)
        if (directionWord(d) == word)
            return d;
    return std::nullopt;
}

QString directionTitle(Direction direction)
{
    switch (direction) {
    case Direction::Name:
        return QCoreApplication::translate("deck", "Flag to name");
    case Direction::Picture:
        return QCoreApplication::translate("deck", "Name to flag");
    case Direction::Meaning:
        return QCoreApplication::translate("deck", "Flag to meaning");
    case Direction::FromMeaning:
        return QCoreApplication::translate("deck", "Meaning to flag");
    case Direction::Morse:
        return QCoreApplication::translate("deck", "Morse to flag");
    case Direction::Signal:
        return QCoreApplication::translate("deck", "Hoist to signal");
    case Direction::Hoist:
        return QCoreApplication::translate("deck", "Signal to hoist");
    case Direction::LampLetter:
        return QCoreApplication::translate("deck", "Lamp to letter");
    case Direction::LampMeaning:
        return QCoreApplication::translate("deck", "Lamp to meaning");
    case Direction::RaceMeaning:
        return QCoreApplication::translate("deck", "Race signal to meaning");
    case Direction::RaceSignal:
        return QCoreApplication::translate("deck", "Meaning to race signal");
    case Direction::RaceSounds:
        return QCoreApplication::translate("deck", "Race signal to sounds");
    case Direction::AtRace:
        return QCoreApplication::translate("deck", "At a race");
    case Direction::InCode:
        return QCoreApplication::translate("deck", "In the International Code");
    }
    return {};
}

const QList<Item>& items()
{
    static const QList<Item> list = buildItems();
    return list;
}

std::optional<Item> item(const QString& id)
{
    for (const Item& i : items())
        if (i.id == id)
            return i;
    return std::nullopt;
}

Item flagItem(FlagIndex flag)
{
    return Item{QStringLiteral("flag:") + QChar::fromLatin1(kFlagKeys[std::size_t(flag)]), flag,
                nullptr};
}

QString name(const Item& item)
{
    if (item.isFlag())
        return tableText(FlagTable[std::size_t(item.flag)].displayName);
    if (item.isRace())
        return racing::name(*item.race);
    return codeOf(*item.signal);
}

QString meaning(const Item& item)
{
    if (item.isFlag()) {
        const std::string_view text = FlagTable[std::size_t(item.flag)].meaning;
        for (std::string_view none : kNoMeaning)
            if (trimmed(text) == tableText(none))
                return {};
        return isNote(trimmed(text)) ? QString() : slips::mended(flagMeaning(item.flag)).trimmed();
    }
    if (item.isRace())
        return racing::meaning(*item.race);
    return twoflag::signalMeaning(*item.signal);
}

QString note(const Item& item)
{
    if (!item.isFlag())
        return {};
    return isNote(trimmed(FlagTable[std::size_t(item.flag)].meaning))
               ? flagMeaning(item.flag).trimmed()
               : QString();
}

QList<FlagIndex> flags(const Item& item)
{
    if (item.isFlag())
        return {item.flag};
    if (item.isRace())
        return racing::flags(*item.race);
    QList<FlagIndex> list;
    for (char c : twoflag::hoistCode(*item.signal))
        list.append(flagForCodeChar(c));
    return list;
}

QString morsePattern(const Item& item)
{
    if (!item.isFlag())
        return {};
    return trimmed(FlagTable[std::size_t(item.flag)].pattern);
}

bool isEmergency(const Item& item)
{
    if (!item.isSignal())
        return false;
    for (const twoflag::SignalRow& row : twoflag::kCatalogue)
        if (row.panel == twoflag::Panel::EC && row.hoist != twoflag::Hoist::None &&
            codeOf(row) == name(item))
            return true;
    return false;
}

QString sounds(const Item& item)
{
    return item.isRace() ? racing::soundsText(*item.race) : QString();
}

QString codeMeaning(const Item& item)
{
    return item.isRace() ? racing::codeMeaning(*item.race) : QString();
}

std::optional<Item> raceItemForCodeFlag(FlagIndex flag)
{
    for (const Item& i : items())
        if (i.isRace() && racing::codeFlag(*i.race) == flag)
            return i;
    return std::nullopt;
}

bool applies(const Item& item, Direction direction)
{
    switch (direction) {
    case Direction::Name:
    case Direction::Picture:
        return item.isFlag();
    case Direction::Meaning:
    case Direction::FromMeaning:
        return item.isFlag() && !meaning(item).isEmpty();
    case Direction::Morse:
    case Direction::LampLetter:
        return item.isFlag() && !morsePattern(item).isEmpty();
    case Direction::LampMeaning:
        return item.isFlag() && !morsePattern(item).isEmpty() && !meaning(item).isEmpty();
    case Direction::Signal:
    case Direction::Hoist:
        return item.isSignal();
    case Direction::RaceMeaning:
    case Direction::RaceSignal:
    case Direction::RaceSounds:
        return item.isRace();
    case Direction::AtRace:
    case Direction::InCode:
        return item.isRace() && racing::codeFlag(*item.race).has_value();
    }
    return false;
}

const QList<Card>& cardsInTeachingOrder()
{
    static const QList<Card> list = buildTeachingOrder();
    return list;
}

FlagIndex flagForTypedKey(const QString& text)
{
    if (text.size() != 1 || text.front().unicode() > 0x7F)
        return -1;
    // Caps Lock gives an upper-case letter: it still names its letter flag.
    const char key = char(text.front().toLower().unicode());
    return flagForKey(std::string_view(&key, 1));
}

} // namespace deck
