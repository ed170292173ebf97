#pragma once
// The courses a learner can choose: each a named list of cards (items times directions) with an
// exam of its own. A course names which items it takes and in which directions it asks them; its
// cards are those of the deck that match, so nothing here copies a card list. Cards that two
// courses share are the same cards.

#include "codes/deck.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <string_view>

namespace courses {

/** Which of the deck's items a course takes. */
enum class Items {
    Everything,         // the forty flags and the 64 signals (not the race signals)
    LetterFlags,        // the 26 letter flags
    OtherFlags,         // the numeral pennants, the substitutes and the code pennant
    LettersAndCodeFlag, // the letter flags and the code pennant
    Listed,             // the items named in the row's `listed` column
    Signals,            // the 64 two-flag signals
    EmergencySignals,   // the signals of the emergency panel
    RaceSignals,        // the race committee's signals
};

using D = deck::Direction;

/** One course: a card is in it when its item is taken and its direction asked (and applies). */
struct CourseRow
{
    std::string_view id;
    std::string_view title;
    Items items;
    std::string_view listed; // item ids separated by spaces, for Items::Listed
    std::array<bool, deck::kDirections.size()> asks;
};

// clang-format off
// Legend: id, title, items taken, items listed, directions asked in deck::kDirections order
// (name, picture, meaning, from-meaning, morse, signal, hoist, lamp-letter, lamp-meaning,
// race-meaning, race-signal, race-sounds, at-race, in-code).
inline constexpr auto kCourses = std::to_array<CourseRow>({
    {"all",        QT_TRANSLATE_NOOP("courses", "Every flag and signal"),                              Items::Everything,         "", {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
    {"letters",    QT_TRANSLATE_NOOP("courses", "The alphabet flags"),                                 Items::LetterFlags,        "", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"numerals",   QT_TRANSLATE_NOOP("courses", "Numeral pennants, substitutes and the code pennant"), Items::OtherFlags,         "", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"meanings",   QT_TRANSLATE_NOOP("courses", "Single-letter meanings"),                             Items::LettersAndCodeFlag, "", {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"small-boat", QT_TRANSLATE_NOOP("courses", "Small-boat licence"),                                 Items::Listed,
     "flag:a flag:b flag:c flag:d flag:h flag:n signal:NC signal:RY",                                   {1, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
    {"light",      QT_TRANSLATE_NOOP("courses", "Single-letter signals by flashing light"),            Items::LetterFlags,        "", {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}},
    {"signals",    QT_TRANSLATE_NOOP("courses", "Two-flag signals"),                                   Items::Signals,            "", {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
    {"emergency",  QT_TRANSLATE_NOOP("courses", "Emergency signals"),                                  Items::EmergencySignals,   "", {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
    {"racing",     QT_TRANSLATE_NOOP("courses", "Racing signals"),                                     Items::RaceSignals,        "", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1}},
});
// clang-format on
static_assert(kCourses.size() == 9);

/** The id of the course of every card, the one chosen when nothing else is. */
inline constexpr std::string_view kAll = "all";

/** The course with this id, or null. */
const CourseRow* find(const QString& id);
/** The id of a course as a string ("small-boat"). */
QString id(const CourseRow& course);
/** The course's title for people, translated. */
QString title(const CourseRow& course);

/** Whether the course takes this item. */
bool takes(const CourseRow& course, const deck::Item& item);
/** Whether the course asks this card. */
bool asks(const CourseRow& course, const deck::Card& card);
/** The course's cards, in teaching order. */
QList<deck::Card> cards(const CourseRow& course);

/** The known courses among `ids`, in table order, each once; unknown ids are left out. */
QList<const CourseRow*> known(const QStringList& ids);
/** The cards of the courses, in teaching order, each card once however many courses ask it. */
QList<deck::Card> cards(const QList<const CourseRow*>& chosen);
/** Whether any of the courses asks this card. */
bool asks(const QList<const CourseRow*>& chosen, const deck::Card& card);

} // namespace courses
