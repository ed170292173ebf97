#pragma once
// The names the progress store files answers under: an item is a flag ("flag:b", "flag:7",
// "flag:,", "flag:#") or a two-flag signal ("signal:NC"; "signal:FA" for the one signal shown
// without its code), and a direction is one of the seven ways a question is asked. The store
// refuses any other name; the practice and progress windows use these to build and read cards.

#include "codes/flagtable.h"

#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

namespace items {

// The seven directions, in the order the practice window offers them.
inline constexpr auto kDirections = std::to_array<std::string_view>({
    "name",         // picture shown, name asked
    "picture",      // name shown, picture asked
    "meaning",      // picture shown, single-flag meaning asked
    "from-meaning", // meaning shown, picture asked
    "morse",        // Morse heard or seen, flag asked
    "signal",       // hoist shown, signal's meaning asked
    "hoist",        // signal's meaning shown, hoist asked
});

/** The item name of a flag: "flag:" and its key character. */
QString flagItem(FlagIndex index);

/** The item name of a catalogue row's signal: "signal:" and its hoist; empty for a heading. */
QString signalItem(std::size_t catalogueRow);

/** Every item, flags in key order and then each distinct signal once, in catalogue order. */
QStringList allItems();

/** Whether the text names a flag or a signal of the catalogue. */
bool isItem(const QString& item);

/** Whether the text is one of the seven directions. */
bool isDirection(const QString& direction);

} // namespace items
