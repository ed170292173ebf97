/*
 * Decides which deck cards each course holds. takes() picks items by the row's Items kind. asks()
 * also needs the row's switch for the card's direction and deck::applies. cards() filters the
 * deck's teaching order through asks(), and the one-course form goes through the list form. A
 * flag's kind is read from its character in kFlagKeys.
 */
#include "codes/courses.h"

#include <QCoreApplication>

#include <cctype>

namespace courses {

namespace {

// The key of a flag in the main window's key map tells its kind: a letter for a letter flag, a
// digit for a numeral pennant; the code pennant has its own key.
constexpr char kCodePennantKey = '#';

char keyOf(const deck::Item& item)
{
    // Callers check isFlag() first, so this is only read for flag items.
    return kFlagKeys[std::size_t(item.flag)];
}

bool isLetterFlag(const deck::Item& item)
{
    return item.isFlag() && std::isalpha(static_cast<unsigned char>(keyOf(item)));
}

bool listed(const CourseRow& course, const deck::Item& item)
{
    // Split again on every call; SkipEmptyParts stops doubled spaces from giving empty ids, and
    // the match is exact and case-sensitive.
    const QStringList ids = tableText(course.listed).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return ids.contains(item.id);
}

} // namespace

const CourseRow* find(const QString& id)
{
    for (const CourseRow& course : kCourses)
        if (tableText(course.id) == id)
            return &course;
    return nullptr;
}

QString id(const CourseRow& course)
{
    return tableText(course.id);
}

QString title(const CourseRow& course)
{
    return QCoreApplication::translate("courses", course.title.data());
}

bool takes(const CourseRow& course, const deck::Item& item)
{
    switch (course.items) {
    case Items::Everything:
        return !item.isRace();
    case Items::LetterFlags:
        return isLetterFlag(item);
    case Items::OtherFlags:
        return item.isFlag() && !isLetterFlag(item);
    case Items::LettersAndCodeFlag:
        return isLetterFlag(item) || (item.isFlag() && keyOf(item) == kCodePennantKey);
    case Items::Listed:
        return listed(course, item);
    case Items::Signals:
        return item.isSignal();
    case Items::EmergencySignals:
        return deck::isEmergency(item);
    case Items::RaceSignals:
        return item.isRace();
    }
    return false;
}

bool asks(const CourseRow& course, const deck::Card& card)
{
    // For example, "letters" never asks the meaning card of flag A, because its third asks entry
    // is 0.
    return course.asks[std::size_t(card.direction)] && deck::applies(card.item, card.direction) &&
           takes(course, card.item);
}

QList<deck::Card> cards(const CourseRow& course)
{
    return cards(QList<const CourseRow*>{&course});
}

QList<const CourseRow*> known(const QStringList& ids)
{
    QList<const CourseRow*> list;
    // Walks the table, not ids, so the result is in table order and a repeated id adds its course
    // once.
    for (const CourseRow& course : kCourses)
        if (ids.contains(id(course)))
            list.append(&course);
    return list;
}

QList<deck::Card> cards(const QList<const CourseRow*>& chosen)
{
    QList<deck::Card> list;
    // Each deck card is tested once against all chosen courses, so a card that two courses share
    // is appended once.
    for (const deck::Card& card : deck::cardsInTeachingOrder())
        if (asks(chosen, card))
            list.append(card);
    return list;
}

bool asks(const QList<const CourseRow*>& chosen, const deck::Card& card)
{
    for (const CourseRow* course : chosen)
        if (asks(*course, card))
            return true;
    return false;
}

} // namespace courses
