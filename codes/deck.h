#pragma once
// What there is to learn: the items (the forty flags, the 64 distinct two-flag signals and the
// race committee's signals), the directions a question can ask them in, and the cards (one per item
// and direction). Also the order in which new cards are taught. Everything comes from the flag
// table and the signal catalogue; nothing here is a copy of them. The practice window and the
// progress window use it.

#include "codes/flagtable.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace twoflag {
struct SignalRow;
}
namespace racing {
struct RaceSignalRow;
}

namespace deck {

/** What a question shows and what it asks for. */
enum class Direction {
    Name,        // flag picture -> its name
    Picture,     // name -> flag picture
    Meaning,     // flag picture -> its special meaning
    FromMeaning, // special meaning -> flag picture
    Morse,       // Morse heard -> the flag
    Signal,      // two-flag hoist -> the signal's text
    Hoist,       // the signal's text -> its hoist
    LampLetter,  // a flag's Morse flashed by the signal lamp -> its letter or digit
    LampMeaning, // a letter flashed by the signal lamp -> its special meaning
    RaceMeaning, // a race committee's signal -> its meaning at a race
    RaceSignal,  // a meaning at a race -> the race committee's signal
    RaceSounds,  // a race committee's signal -> its sounds on display and on removal
    AtRace,      // a flag that means something else in the Code, at a race -> its race meaning
    InCode,      // the same flag in the International Code -> its Code meaning
};

inline constexpr auto kDirections = std::to_array<Direction>(
    {Direction::Name, Direction::Picture, Direction::Meaning, Direction::FromMeaning,
     Direction::Morse, Direction::Signal, Direction::Hoist, Direction::LampLetter,
     Direction::LampMeaning, Direction::RaceMeaning, Direction::RaceSignal, Direction::RaceSounds,
     Direction::AtRace, Direction::InCode});

/** The word stored for a direction ("from-meaning"). */
QString directionWord(Direction direction);
/** The direction a stored word names, if any. */
std::optional<Direction> directionFromWord(const QString& word);
/** A short title for people ("Flag to name"). */
QString directionTitle(Direction direction);

/** One thing to learn: a flag, a two-flag signal or a race committee's signal. */
struct Item
{
    QString id;                                  // "flag:b", "signal:NC", "race:AP/H"
    FlagIndex flag = -1;                         // a flag's row in the flag table, else -1
    const twoflag::SignalRow* signal = nullptr;  // a signal's row in the catalogue, else null
    const racing::RaceSignalRow* race = nullptr; // a race signal's row, else null

    bool isFlag() const { return flag >= 0; }
    bool isSignal() const { return signal != nullptr; }
    bool isRace() const { return race != nullptr; }
    bool operator==(const Item& other) const { return id == other.id; }
};

/** Every item, flags in table order first, then the signals in catalogue order, then the race
 *  committee's signals in their table's order. */
const QList<Item>& items();
/** The item with this id, if there is one. */
std::optional<Item> item(const QString& id);
/** The item of a flag. */
Item flagItem(FlagIndex flag);

/** The name a learner is asked for: "B Bravo", "Numeral 7", "CB4" for a signal, "AP over H" for
 *  a race signal. */
QString name(const Item& item);
/** A flag's special meaning, or a signal's text without its leading code, in the learner's
 *  language and mended (slips::mended()); empty if none. A note in brackets on the flag's other
 *  uses is not a meaning: see note(). */
QString meaning(const Item& item);
/** A note on a flag's other uses, in brackets: "(Also full stop or decimal point.)"; empty if
 *  none. It is told beside the flag, never asked as a meaning. */
QString note(const Item& item);
/** The flags of an item: one for a flag, the hoist from top to bottom for a signal. A race
 *  signal's may include the racing flags (see racing::isRaceFlag). */
QList<FlagIndex> flags(const Item& item);
/** A flag's Morse pattern ("0" dah, "1" dit); empty when it has none or for a signal. */
QString morsePattern(const Item& item);
/** Whether the signal is one of the emergency signals. */
bool isEmergency(const Item& item);

/** A race signal's sounds on display and on removal, in a sentence; empty for other items. */
QString sounds(const Item& item);
/** The Code meaning of the flag a race signal shares with the International Code (from the flag
 *  table); empty when it shares none. */
QString codeMeaning(const Item& item);
/** The race signal whose flag has another meaning in the Code, for that flag; else none. */
std::optional<Item> raceItemForCodeFlag(FlagIndex flag);

/** Whether a question in `direction` can be asked about `item`. */
bool applies(const Item& item, Direction direction);

/** One card: an item asked in one direction. */
struct Card
{
    Item item;
    Direction direction = Direction::Name;

    bool operator==(const Card& other) const
    {
        return item == other.item && direction == other.direction;
    }
};

/** Every card, in the order new cards are taught. */
const QList<Card>& cardsInTeachingOrder();

/** The flag a typed key stands for (the main window's key map; an upper-case letter counts as
 *  its flag), or -1. */
FlagIndex flagForTypedKey(const QString& text);

} // namespace deck
