#pragma once
// The forty flags and pennants of the International Code of Signals: for each, the base name of
// its bitmap file, the name shown, its single-flag meaning (" " when there is none to show) and
// its Morse pattern ("0" dah, "1" dit, first element first; " " when it has no Morse code).
// Rows 0-9 are the numeral pennants, 10-35 the letters A-Z, 36-38 the substitutes and 39 the
// code and answering pennant. The texts are used letter for letter; the meanings are shown in
// the learner's language through flagMeaning(), the names are the same in every language.

#include <QString>

#include <array>
#include <cstdint>
#include <string_view>

using FlagIndex = std::int16_t;

struct FlagRow
{
    std::string_view pictureName;
    std::string_view displayName;
    std::string_view meaning;
    std::string_view pattern;
};

enum class FlagColumn { PictureName = 0, DisplayName = 1, Meaning = 2, Pattern = 3 };

inline constexpr int kFlagCount = 40;

// clang-format off
inline constexpr auto FlagTable = std::to_array<FlagRow>({
    // PictureName  DisplayName             Meaning                                                                                   Pattern
    {"0",          "Numeral Zero",         QT_TRANSLATE_NOOP("FlagTable", "No special meaning."),                                                                    "00000"},
    {"1",          "Numeral 1",            QT_TRANSLATE_NOOP("FlagTable", "No special meaning."),                                                                    "10000"},
    {"2",          "Numeral 2",            QT_TRANSLATE_NOOP("FlagTable", "No special meaning."),                                                                    "11000"},
    {"3",          "Numeral 3",            QT_TRANSLATE_NOOP("FlagTable", "No special meaning."),                                                                    "11100"},
    {"4",          "Numeral 4",            QT_TRANSLATE_NOOP("FlagTable", "No special meaning."),                                                                    "11110"},
    {"5",          "Numeral 5",            QT_TRANSLATE_NOOP("FlagTable", "No special meaning."),                                                                    "11111"},
    {"6",          "Numeral 6",            QT_TRANSLATE_NOOP("FlagTable", "No special meaning."),                                                                    "01111"},
    {"7",          "Numeral 7",            QT_TRANSLATE_NOOP("FlagTable", "No special meaning."),                                                                    "00111"},
    {"8",          "Numeral 8",            QT_TRANSLATE_NOOP("FlagTable", "No special meaning."),                                                                    "00011"},
    {"9",          "Numeral 9",            QT_TRANSLATE_NOOP("FlagTable", "No special meaning."),                                                                    "00001"},
    {"alpha",      "A Alpha",              QT_TRANSLATE_NOOP("FlagTable", "I have a diver down; keep well clear at slow speed."),                                    "10"},
    {"bravo",      "B Bravo",              QT_TRANSLATE_NOOP("FlagTable", "I am taking in, or discharging, or carrying dangerous goods."),                           "0111"},
    {"charlie",    "C Charlie",            QT_TRANSLATE_NOOP("FlagTable", "Yes (affirmative or 'Significance of previous group should be read in affirmative')."),   "0101"},
    {"delta",      "D Delta",              QT_TRANSLATE_NOOP("FlagTable", "Keep clear of me; I am manoeuvring with difficulty."),                                    "011"},
    {"echo",       "E Echo",               QT_TRANSLATE_NOOP("FlagTable", "I am altering my course to starboard."),                                                  "1"},
    {"foxtrot",    "F Foxtrot",            QT_TRANSLATE_NOOP("FlagTable", "I am disabled; communicate with me."),                                                    "1101"},
    {"golf",       "G Golf",               QT_TRANSLATE_NOOP("FlagTable", "I require a pilot (Fishing boat operating in close proximity: 'I am hauling nets')."),    "001"},
    {"hotel",      "H Hotel",              QT_TRANSLATE_NOOP("FlagTable", "I have a pilot on board."),                                                               "1111"},
    {"india",      "I India",              QT_TRANSLATE_NOOP("FlagTable", "I am altering my course to port."),                                                       "11"},
    {"juliett",    "J Juliett",            QT_TRANSLATE_NOOP("FlagTable", "I am on fire and have dangerous cargo on board: keep well clear of me."),                 "1000"},
    {"kilo",       "K Kilo",               QT_TRANSLATE_NOOP("FlagTable", "I wish to communicate with you."),                                                        "010"},
    {"lima",       "L Lima",               QT_TRANSLATE_NOOP("FlagTable", "You should stop your vessel immediately."),                                               "1011"},
    {"mike",       "M Mike",               QT_TRANSLATE_NOOP("FlagTable", "My vessel is stopped and making no way through the water."),                              "00"},
    {"novembr",    "N November",           QT_TRANSLATE_NOOP("FlagTable", "No (negative or 'Significance of previous group should be read in negative')."),          "01"},
    {"oscar",      "O Oscar",              QT_TRANSLATE_NOOP("FlagTable", "Man overboard."),                                                                         "000"},
    {"papa",       "P Papa",               QT_TRANSLATE_NOOP("FlagTable", "In harbour: all aboard -- vessel is about to leave."),                                    "1001"},
    {"quebec",     "Q Quebec",             QT_TRANSLATE_NOOP("FlagTable", "My vessel is healthy and I request free pratique."),                                      "0010"},
    {"romeo",      "R Romeo",              QT_TRANSLATE_NOOP("FlagTable", "No single-letter meaning."),                                                              "101"},
    {"sierra",     "S Sierra",             QT_TRANSLATE_NOOP("FlagTable", "I am operating astern propulsion."),                                                      "111"},
    {"tango",      "T Tango",              QT_TRANSLATE_NOOP("FlagTable", "Keep clear of me; I am engaged in pair trawling."),                                       "0"},
    {"uniform",    "U Uniform",            QT_TRANSLATE_NOOP("FlagTable", "You are running into danger."),                                                           "110"},
    {"victor",     "V Victor",             QT_TRANSLATE_NOOP("FlagTable", "I require assistance."),                                                                  "1110"},
    {"whiskeyo",   "W Whiskey",            QT_TRANSLATE_NOOP("FlagTable", "I require medical assistance."),                                                          "100"},
    {"xrayo",      "X X-ray",              QT_TRANSLATE_NOOP("FlagTable", "Stop carrying out your intentions and watch for my signals."),                            "0110"},
    {"yankeeo",    "Y Yankee",             QT_TRANSLATE_NOOP("FlagTable", "I am dragging my anchor."),                                                               "0100"},
    {"zulu",       "Z Zulu",               QT_TRANSLATE_NOOP("FlagTable", "I require a tug.  By a fishing boat: 'I am shooting nets'."),                             "0011"},
    {"1st_sub",    "First substitute",     " ",                                                                                      " "},
    {"2nd_sub",    "Second substitute",    " ",                                                                                      " "},
    {"3rd_sub",    "Third substitute",     " ",                                                                                      " "},
    {"codeansr",   "Code and Answering",   QT_TRANSLATE_NOOP("FlagTable", "(Also full stop or decimal point.) "),                                                    " "},
});
// clang-format on
static_assert(FlagTable.size() == kFlagCount);

/** The character that stands for each flag on the keyboard, in table order. */
inline constexpr std::string_view kFlagKeys = "0123456789abcdefghijklmnopqrstuvwxyz,./#";
static_assert(kFlagKeys.size() == kFlagCount);

/** Cell (column, index) of the table. */
constexpr std::string_view flagCell(FlagColumn column, FlagIndex index)
{
    const FlagRow& row = FlagTable.at(std::size_t(index));
    switch (column) {
    case FlagColumn::PictureName:
        return row.pictureName;
    case FlagColumn::DisplayName:
        return row.displayName;
    case FlagColumn::Meaning:
        return row.meaning;
    case FlagColumn::Pattern:
        return row.pattern;
    }
    return {};
}

/** The flag a typed character stands for (exact, case-sensitive), or -1 for any other text. */
constexpr FlagIndex flagForKey(std::string_view key)
{
    if (key.size() != 1)
        return -1;
    const std::size_t at = kFlagKeys.find(key.front());
    return at == std::string_view::npos ? FlagIndex(-1) : FlagIndex(at);
}

/** The flag of one character of a signal code: a letter flag or a numeral pennant. */
constexpr FlagIndex flagForCodeChar(char c)
{
    if (c >= 'A' && c <= 'Z')
        return FlagIndex(10 + (c - 'A'));
    if (c >= '0' && c <= '9')
        return FlagIndex(c - '0');
    return -1;
}

/** A text of the fixed tables, for the windows. */
inline QString tableText(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

/** The name of a flag's bitmap file in the program's directory: its PictureName and ".bmp". */
inline QString pictureFileName(FlagIndex index)
{
    return tableText(FlagTable.at(std::size_t(index)).pictureName) + QStringLiteral(".bmp");
}

/** A flag's meaning in the learner's language, as the table gives it (" " for none). */
QString flagMeaning(FlagIndex index);

/** Spoken name for screen readers: "Flag B, Bravo", "Pennant 7", "First substitute". */
QString flagDescription(FlagIndex index);
