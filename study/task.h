#pragma once
// What a round asks, and the one function that marks an answer to it. A task is of one of a few
// kinds: choose one of four (pictures, names, meanings or signals), type a key (a flag's key, a
// signal's two letters), type a group, read the lamp, make a hoist, read a hoist, send a text with
// the key, name a flag or hoist seen for a moment. The mark says
// whether the answer was right, what was given and expected, and how long it took. Widget-free:
// every window that asks anything, and the tests, use it.

#include "codes/deck.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace hoistdrill {
struct Question;
}

namespace study {

enum class Kind {
    Choose,    // one of the choices offered: item ids, the right one among them
    TypeKey,   // a flag's key, or a signal's two letters
    TypeGroup, // a group of characters, typed from what is shown
    ReadLamp,  // a group of characters read from the signal lamp
    MakeHoist, // the hoist of one set that reads a group, in the main window's keys
    ReadHoist, // the group a hoist reads
    SendGroup, // a text sent with the key, marked by what was read from it
    Flash,     // a flag's key, or a signal's two letters, after a glimpse of it (no card asked)
};

inline constexpr auto kKinds =
    std::to_array<Kind>({Kind::Choose, Kind::TypeKey, Kind::TypeGroup, Kind::ReadLamp,
                         Kind::MakeHoist, Kind::ReadHoist, Kind::SendGroup, Kind::Flash});

/** The word the store keeps for a kind ("choose", "read-lamp", ...). */
QString kindWord(Kind kind);
std::optional<Kind> kindFromWord(const QString& word);

struct Task
{
    Kind kind = Kind::Choose;
    QString item;        // the deck item asked of a card; the group (or text to send) otherwise
    QString direction;   // the card's direction word; empty when no card is asked
    QStringList choices; // Choose: the item ids offered
    int needs = 0;       // hoists: the rules the hoist needs, one bit each (see needsOf)

    bool isCard() const { return !direction.isEmpty(); }
    /** The card asked, if the task asks one. */
    std::optional<deck::Card> card() const;
    /** The right answer as the store keeps it: an item id, or the group. */
    QString expected() const;
    bool operator==(const Task&) const = default;
};

/** A card asked by choosing among `choices` (item ids) or, with none, by typing its key. */
Task cardTask(const deck::Card& card, const QStringList& choices = {});
/** A question of the hoist drills. */
Task hoistTask(const hoistdrill::Question& question);
/** A group to type (TypeGroup), to read from the lamp (ReadLamp) or to send (SendGroup, in sign
 *  text: "<AR>" a procedure sign). */
Task groupTask(Kind kind, const QString& group);

/** The rules of a hoist as bits: 1 the first substitute, 2 the second, 4 the third, 8 the
 *  answering pennant as a decimal point. */
int needsOf(const hoistdrill::Question& question);

/** An answer, marked. */
struct Mark
{
    bool right = false;
    QString given;    // as kept: an item id for a card, the keys or group typed otherwise
    QString expected; // the task's right answer
    qint64 elapsedMs = 0;
    bool slow = false;      // right, but slower than the round's limit for its kind of question
    int points = 0;         // the characters read right of a group; 1 for any other right answer
    int outOf = 1;          // the characters sent of a group; 1 otherwise
    QList<bool> characters; // a group's: for each character sent, whether it was read right
    QString figures;        // a text sent with the key: how it was keyed (kept with the answer)
};

/** Marks `given` as the answer to `task`, given `elapsedMs` after it was asked. For a card,
 *  `given` is an item id or the key typed (the main window's key map, or a signal's letters);
 *  for a group, the characters read (case and spaces aside, one slip costing one character);
 *  for a hoist to make, any hoist of one set that reads the group is right; for a text sent,
 *  `given` is what was read from the key, each character (a procedure sign one) right only in
 *  its place, spaces aside. */
Mark mark(const Task& task, const QString& given, qint64 elapsedMs);

} // namespace study
