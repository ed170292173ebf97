#pragma once
// The race committee's signals at a sailing race, as the Racing Rules of Sailing 2025-2028 give
// them: for each, the flags as hoisted (top first), the sounds made when it is displayed and
// when it is removed, the rule it belongs to and its meaning at a race in our own words. Some
// flags carry another meaning in the International Code; for those the row names the flag
// whose Code meaning (from the flag table) a sailor must keep apart from the race meaning.
// Also the four flags that only racing uses (black, orange, blue and a class flag): they take
// the flag indices after the forty of the flag table, so that the flag drawing serves them too.

#include "codes/flagtable.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace racing {

/** The flags that only racing uses, after the forty of the flag table. */
struct RaceFlagRow
{
    std::string_view token; // how a hoist names it
    std::string_view name;  // shown, translated
};

// clang-format off
inline constexpr auto kRaceFlags = std::to_array<RaceFlagRow>({
    // token     name
    {"black",   QT_TRANSLATE_NOOP("racing", "Black flag")},
    {"orange",  QT_TRANSLATE_NOOP("racing", "Orange flag")},
    {"blue",    QT_TRANSLATE_NOOP("racing", "Blue flag")},
    {"class",   QT_TRANSLATE_NOOP("racing", "Class flag")},
});
// clang-format on
static_assert(kRaceFlags.size() == 4);

/** Every flag the program draws: the forty of the Code and the racing flags. */
inline constexpr int kAllFlagCount = kFlagCount + int(kRaceFlags.size());

/** The sounds that go with displaying or removing a signal. */
enum class Sound : std::uint8_t { None, One, Two, Three, Repetitive, OneLong };

/** The kind of signal, as the rules group them: the progress map shows one group a column. */
enum class Group : std::uint8_t { Postponement, Abandonment, Start, Recall, Course, Other };

/** The groups' names, in the order of Group; translated by groupName(). */
inline constexpr auto kGroupNames = std::to_array<std::string_view>({
    QT_TRANSLATE_NOOP("racing", "Postponement"),
    QT_TRANSLATE_NOOP("racing", "Abandonment"),
    QT_TRANSLATE_NOOP("racing", "Start"),
    QT_TRANSLATE_NOOP("racing", "Recall"),
    QT_TRANSLATE_NOOP("racing", "Course"),
    QT_TRANSLATE_NOOP("racing", "Other signals"),
});
static_assert(kGroupNames.size() == std::size_t(Group::Other) + 1);

/** How the flags of a signal stand: one flag, one over the other, or side by side together. */
enum class Hoist : std::uint8_t { Single, Over, Together };

struct RaceSignalRow
{
    std::string_view id;    // the item's name in the store: "AP/H"
    std::string_view name;  // shown, translated: "AP over H"
    std::string_view flags; // top first, separated by spaces: flag keys or racing flag tokens
    Hoist hoist;
    Sound shown;
    Sound removed;
    Group group;
    std::string_view rule;    // the rule that gives its use
    std::string_view meaning; // at a race, translated
    char codeFlag;            // the key of the flag whose Code meaning differs, or 0
};

// clang-format off
// Legend: id, name, flags (top first), how they stand, sound on display, on removal, group, rule,
// meaning at a race, the flag whose Code meaning is contrasted.
inline constexpr auto kRaceSignals = std::to_array<RaceSignalRow>({
    {"AP",      QT_TRANSLATE_NOOP("racing", "AP"),                      "#",       Hoist::Single,   Sound::Two,        Sound::One,     Group::Postponement,  "27.3", QT_TRANSLATE_NOOP("racing", "Races not yet started are postponed; the warning signal follows one minute after it comes down, unless racing is then postponed again or abandoned."), '#'},
    {"AP/H",    QT_TRANSLATE_NOOP("racing", "AP over H"),               "# h",     Hoist::Over,     Sound::Two,        Sound::None,    Group::Postponement,  "27.3", QT_TRANSLATE_NOOP("racing", "Races not yet started are postponed; further signals will be made ashore."), 0},
    {"AP/A",    QT_TRANSLATE_NOOP("racing", "AP over A"),               "# a",     Hoist::Over,     Sound::Two,        Sound::None,    Group::Postponement,  "27.3", QT_TRANSLATE_NOOP("racing", "Races not yet started are postponed; there is no more racing today."), 0},
    {"AP/1-9",  QT_TRANSLATE_NOOP("racing", "AP over a numeral pennant"), "# 3",     Hoist::Over,     Sound::Two,        Sound::None,    Group::Postponement,  "27.3", QT_TRANSLATE_NOOP("racing", "Races not yet started are postponed by as many hours from the scheduled start as the numeral pennant shows, 1 to 9."), 0},
    {"N",       QT_TRANSLATE_NOOP("racing", "N"),                       "n",       Hoist::Single,   Sound::Three,      Sound::One,     Group::Abandonment,   "32",   QT_TRANSLATE_NOOP("racing", "Races in progress are abandoned; return to the starting area, where the warning signal follows one minute after it comes down, unless racing is then abandoned again or postponed."), 'n'},
    {"N/H",     QT_TRANSLATE_NOOP("racing", "N over H"),                "n h",     Hoist::Over,     Sound::Three,      Sound::None,    Group::Abandonment,   "32",   QT_TRANSLATE_NOOP("racing", "Races in progress are abandoned; further signals will be made ashore."), 0},
    {"N/A",     QT_TRANSLATE_NOOP("racing", "N over A"),                "n a",     Hoist::Over,     Sound::Three,      Sound::None,    Group::Abandonment,   "32",   QT_TRANSLATE_NOOP("racing", "Races in progress are abandoned; there is no more racing today."), 0},
    {"P",       QT_TRANSLATE_NOOP("racing", "P"),                       "p",       Hoist::Single,   Sound::One,        Sound::OneLong, Group::Start,         "26",   QT_TRANSLATE_NOOP("racing", "Preparatory signal: four minutes to the start, with no starting penalty in force."), 'p'},
    {"I",       QT_TRANSLATE_NOOP("racing", "I"),                       "i",       Hoist::Single,   Sound::One,        Sound::OneLong, Group::Start,         "30.1", QT_TRANSLATE_NOOP("racing", "Preparatory signal: a boat on the course side of the line in the last minute must sail round an end of the line to start."), 0},
    {"Z",       QT_TRANSLATE_NOOP("racing", "Z"),                       "z",       Hoist::Single,   Sound::One,        Sound::OneLong, Group::Start,         "30.2", QT_TRANSLATE_NOOP("racing", "Preparatory signal: a boat inside the triangle of the line and the first mark in the last minute gets a 20% scoring penalty."), 0},
    {"Z+I",     QT_TRANSLATE_NOOP("racing", "Z and I"),                 "z i",     Hoist::Together, Sound::One,        Sound::OneLong, Group::Start,         "30",   QT_TRANSLATE_NOOP("racing", "Preparatory signal: both the round-an-end rule and the 20% scoring penalty are in force."), 0},
    {"U",       QT_TRANSLATE_NOOP("racing", "U"),                       "u",       Hoist::Single,   Sound::One,        Sound::OneLong, Group::Start,         "30.3", QT_TRANSLATE_NOOP("racing", "Preparatory signal: a boat inside the triangle of the line and the first mark in the last minute is disqualified without a hearing, unless the race is started again."), 0},
    {"black",   QT_TRANSLATE_NOOP("racing", "Black flag"),              "black",   Hoist::Single,   Sound::One,        Sound::OneLong, Group::Start,         "30.4", QT_TRANSLATE_NOOP("racing", "Preparatory signal: a boat inside the triangle of the line and the first mark in the last minute is disqualified without a hearing, even if the race is started again, and her sail number is posted."), 0},
    {"X",       QT_TRANSLATE_NOOP("racing", "X"),                       "x",       Hoist::Single,   Sound::One,        Sound::None,    Group::Recall,        "29.1", QT_TRANSLATE_NOOP("racing", "Individual recall: one or more boats were over the line at the start and must go back to start properly."), 'x'},
    {"1st-sub", QT_TRANSLATE_NOOP("racing", "First substitute"),        ",",       Hoist::Single,   Sound::Two,        Sound::One,     Group::Recall,        "29.2", QT_TRANSLATE_NOOP("racing", "General recall: the whole start is called back; the new warning signal follows one minute after it comes down."), 0},
    {"S",       QT_TRANSLATE_NOOP("racing", "S"),                       "s",       Hoist::Single,   Sound::Two,        Sound::None,    Group::Course,        "32.2", QT_TRANSLATE_NOOP("racing", "The course has been shortened: finish between the nearby mark and the staff flying S."), 's'},
    {"C",       QT_TRANSLATE_NOOP("racing", "C"),                       "c",       Hoist::Single,   Sound::Repetitive, Sound::None,    Group::Course,        "33",   QT_TRANSLATE_NOOP("racing", "The next mark has been moved: a bearing, a green triangle or red rectangle, or a plus or minus shows where."), 0},
    {"L",       QT_TRANSLATE_NOOP("racing", "L"),                       "l",       Hoist::Single,   Sound::One,        Sound::None,    Group::Other,         "",     QT_TRANSLATE_NOOP("racing", "Ashore: a notice to competitors has been posted. Afloat: come within hail or follow this boat."), 'l'},
    {"M",       QT_TRANSLATE_NOOP("racing", "M"),                       "m",       Hoist::Single,   Sound::Repetitive, Sound::None,    Group::Other,         "34",   QT_TRANSLATE_NOOP("racing", "The object flying it stands in for a missing mark; round it as that mark."), 'm'},
    {"Y",       QT_TRANSLATE_NOOP("racing", "Y"),                       "y",       Hoist::Single,   Sound::One,        Sound::None,    Group::Other,         "40",   QT_TRANSLATE_NOOP("racing", "Wear a personal flotation device while racing."), 'y'},
    {"V",       QT_TRANSLATE_NOOP("racing", "V"),                       "v",       Hoist::Single,   Sound::OneLong,    Sound::None,    Group::Other,         "37",   QT_TRANSLATE_NOOP("racing", "Listen on the race committee's radio channel for safety instructions."), 0},
    {"orange",  QT_TRANSLATE_NOOP("racing", "Orange flag"),             "orange",  Hoist::Single,   Sound::None,       Sound::None,    Group::Other,         "",     QT_TRANSLATE_NOOP("racing", "The staff flying it is one end of the starting line."), 0},
    {"blue",    QT_TRANSLATE_NOOP("racing", "Blue flag"),               "blue",    Hoist::Single,   Sound::None,       Sound::None,    Group::Other,         "",     QT_TRANSLATE_NOOP("racing", "The staff flying it is one end of the finishing line."), 0},
    {"class",   QT_TRANSLATE_NOOP("racing", "Class flag"),              "class",   Hoist::Single,   Sound::One,        Sound::One,     Group::Start,         "26",   QT_TRANSLATE_NOOP("racing", "Warning signal: five minutes to the start of that class; it comes down at the start."), 0},
});
// clang-format on
static_assert(kRaceSignals.size() == 24);

/** The flag a hoist token stands for: a key of the flag table or a racing flag's token. */
constexpr FlagIndex raceFlagForToken(std::string_view token)
{
    const FlagIndex key = flagForKey(token);
    if (key >= 0)
        return key;
    for (std::size_t i = 0; i < kRaceFlags.size(); ++i)
        if (kRaceFlags[i].token == token)
            return FlagIndex(kFlagCount + int(i));
    return -1;
}

/** The flags of a signal, top first. */
QList<FlagIndex> flags(const RaceSignalRow& row);
/** The signal's name for people ("AP over H"), translated. */
QString name(const RaceSignalRow& row);
/** Its meaning at a race, translated. */
QString meaning(const RaceSignalRow& row);
/** A sound in words, as a sentence of its own ("Two sounds."), translated. */
QString soundText(Sound sound);
/** The name of a group of signals ("Postponement"), translated. */
QString groupName(Group group);
/** The sounds of a signal on display and on removal in one sentence, translated. */
QString soundsText(const RaceSignalRow& row);
/** The flag whose Code meaning differs from the race meaning, if the row names one. */
std::optional<FlagIndex> codeFlag(const RaceSignalRow& row);
/** The Code meaning of that flag, as the flag table gives it, without brackets; empty if none. */
QString codeMeaning(const RaceSignalRow& row);
/** The row with this id, or null. */
const RaceSignalRow* find(const QString& id);

/** Whether `index` is one of the racing flags (after the flag table's forty). */
constexpr bool isRaceFlag(int index)
{
    return index >= kFlagCount && index < kAllFlagCount;
}
/** A racing flag's name, translated. */
QString raceFlagName(int index);

namespace detail {

// Every token of every hoist names a flag, one flag for a single signal and two otherwise.
consteval bool hoistsAreFlags()
{
    for (const RaceSignalRow& row : kRaceSignals) {
        int count = 0;
        std::string_view rest = row.flags;
        while (!rest.empty()) {
            const std::size_t space = rest.find(' ');
            const std::string_view token = rest.substr(0, space);
            if (raceFlagForToken(token) < 0)
                return false;
            ++count;
            rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
        }
        if (count != (row.hoist == Hoist::Single ? 1 : 2))
            return false;
        if (row.codeFlag != 0 && flagForKey(std::string_view(&row.codeFlag, 1)) < 0)
            return false;
    }
    return true;
}

} // namespace detail

static_assert(detail::hoistsAreFlags());

} // namespace racing
