#pragma once
// The distinct two-flag signals of the catalogue: each signal row once, in catalogue order,
// without the heading of the emergency panel and without that panel's repeats of signals that
// a letter's panel already shows. The flashcards and the practice window draw from this list.

#include "codes/catalogue.h"

#include <QString>

#include <array>
#include <cstddef>
#include <string_view>

namespace twoflag {

inline constexpr int kDistinctSignalCount = 64;

namespace detail {

/** Whether a row is a signal that no earlier row of the catalogue has shown already. */
constexpr bool isFirstShowing(std::size_t at)
{
    const SignalRow& row = kCatalogue[at];
    if (row.hoist == Hoist::None)
        return false;
    for (std::size_t i = 0; i < at; ++i)
        if (kCatalogue[i].hoist != Hoist::None && hoistCode(kCatalogue[i]) == hoistCode(row))
            return false;
    return true;
}

consteval auto distinctRows()
{
    std::array<const SignalRow*, kDistinctSignalCount> rows{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < kCatalogue.size(); ++i)
        if (isFirstShowing(i))
            rows.at(n++) = &kCatalogue[i]; // more rows than counted fail to compile
    if (n != rows.size())
        throw "fewer distinct signals than counted";
    return rows;
}

inline constexpr auto kDistinctRows = distinctRows();

} // namespace detail

/** The distinct signals, in catalogue order; the emergency panel's repeats are left out. */
constexpr const std::array<const SignalRow*, kDistinctSignalCount>& distinctSignals()
{
    return detail::kDistinctRows;
}

/** The code of a signal, the characters of its hoist ("CB4"; "FA" for the one shown without). */
constexpr std::string_view signalCode(const SignalRow& row)
{
    return hoistCode(row);
}

/** The text of a signal without its leading "CODE: ". */
constexpr std::string_view signalText(const SignalRow& row)
{
    const std::string_view code = hoistCode(row);
    if (!code.empty() && row.text.size() > code.size() + 1 && row.text.starts_with(code) &&
        row.text[code.size()] == ':') {
        std::string_view rest = row.text.substr(code.size() + 1);
        while (rest.starts_with(' '))
            rest.remove_prefix(1);
        return rest;
    }
    return row.text;
}

/** A text of the catalogue (a label's or a button's) in the learner's language. */
QString shownText(std::string_view text);

/** The text of a signal without its leading "CODE: ", in the learner's language, mended as
 *  slips::mended() mends it. */
QString signalMeaning(const SignalRow& row);

} // namespace twoflag
