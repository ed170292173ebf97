#include "practice/exam.h"

#include "practice/quiz.h"
#include "study/exampaper.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>

namespace exam {

namespace {

struct SetRow
{
    Set set;
    std::string_view name;
    const char* title;
    const char* asks; // what each question of the set asks, in a sentence
};

// The stored name, the title and what each set asks, in kSets order.
constexpr auto kSetRows = std::to_array<SetRow>({
    {Set::Flags, "flags", QT_TRANSLATE_NOOP("exam", "All forty flags by name"),
     QT_TRANSLATE_NOOP("exam", "Each flag is shown, and you pick its name.")},
    {Set::Meanings, "meanings", QT_TRANSLATE_NOOP("exam", "Single-flag meanings"),
     QT_TRANSLATE_NOOP(
         "exam", "A meaning is given, and you pick the flag that means it when flown alone.")},
    {Set::Numerals, "numerals", QT_TRANSLATE_NOOP("exam", "Numeral pennants and substitutes"),
     QT_TRANSLATE_NOOP("exam",
                       "Each numeral pennant and substitute is shown, and you pick its name.")},
    {Set::Emergency, "emergency", QT_TRANSLATE_NOOP("exam", "Emergency signals"),
     QT_TRANSLATE_NOOP("exam", "Each emergency hoist is shown, and you pick what it signals.")},
    {Set::Signals, "signals", QT_TRANSLATE_NOOP("exam", "All two-flag signals"),
     QT_TRANSLATE_NOOP("exam", "Each two-flag hoist is shown, and you pick what it signals.")},
    {Set::Morse, "morse", QT_TRANSLATE_NOOP("exam", "Morse code of the flags"),
     QT_TRANSLATE_NOOP("exam",
                       "The lamp flashes and sounds a flag's Morse, and you pick the flag.")},
    {Set::Missed, "missed", QT_TRANSLATE_NOOP("exam", "Missed last time"),
     QT_TRANSLATE_NOOP("exam",
                       "The questions you missed in your last exam, each asked as it was then.")},
});
static_assert(kSetRows.size() == kSets.size());

const SetRow& row(Set set)
{
    return kSetRows[std::size_t(set)];
}

// Whether an item belongs to a set, and the direction the set asks it in.
bool inSet(Set set, const deck::Item& item)
{
    switch (set) {
    case Set::Flags:
        return item.isFlag();
    case Set::Meanings:
        return deck::applies(item, deck::Direction::FromMeaning);
    case Set::Numerals:
        // The numeral pennants (0-9) and the three substitutes after the letters.
        return item.isFlag() && (item.flag < 10 || (item.flag >= 36 && item.flag < 39));
    case Set::Emergency:
        return deck::isEmergency(item);
    case Set::Signals:
        return item.isSignal();
    case Set::Morse:
        return deck::applies(item, deck::Direction::Morse);
    case Set::Missed:
        return false;
    }
    return false;
}

deck::Direction direction(Set set)
{
    switch (set) {
    case Set::Meanings:
        return deck::Direction::FromMeaning;
    case Set::Emergency:
    case Set::Signals:
        return deck::Direction::Signal;
    case Set::Morse:
        return deck::Direction::Morse;
    default:
        return deck::Direction::Name;
    }
}

} // namespace

QString setName(Set set)
{
    return tableText(row(set).name);
}

std::optional<Set> setFromName(const QString& name)
{
    for (Set set : kSets)
        if (setName(set) == name)
            return set;
    return std::nullopt;
}

QString setTitle(Set set)
{
    return QCoreApplication::translate("exam", row(set).title);
}

QString setQuestion(Set set)
{
    return QCoreApplication::translate("exam", row(set).asks);
}

QList<deck::Card> setCards(Set set, const std::optional<progress::ExamSummary>& last)
{
    QList<deck::Card> cards;
    if (set == Set::Missed) {
        if (!last)
            return cards;
        for (const progress::MissedQuestion& missed : last->missed) {
            const std::optional<deck::Item> item = deck::item(missed.item);
            const std::optional<deck::Direction> d = deck::directionFromWord(missed.direction);
            if (!item || !d || !deck::applies(*item, *d))
                continue;
            const deck::Card card{*item, *d};
            if (!cards.contains(card))
                cards.append(card);
        }
        return cards;
    }
    for (const deck::Item& item : deck::items())
        if (inSet(set, item))
            cards.append(deck::Card{item, direction(set)});
    return cards;
}

namespace {
const QString kCoursePrefix = QStringLiteral("course:");
}

QString courseExamName(const courses::CourseRow& course)
{
    return kCoursePrefix + courses::id(course);
}

const courses::CourseRow* courseFromExamName(const QString& name)
{
    return name.startsWith(kCoursePrefix) ? courses::find(name.mid(kCoursePrefix.size())) : nullptr;
}

QList<study::Task> paper(const QList<deck::Card>& cards, study::ExamNumber number)
{
    return study::cardPaper(cards, number, [](const deck::Card& card, QRandomGenerator& random) {
        return quiz::task(quiz::makeQuestion(card, /*learnt=*/false, random)).choices;
    });
}

} // namespace exam
