#include "practice/exam.h"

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
        return !item.isFlag();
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

QList<quiz::Question> paper(const QList<deck::Card>& cards, quint32 seed)
{
    QRandomGenerator random(seed);
    // Fisher-Yates by the generator's own numbers, so that the order does not depend on the
    // standard library.
    QList<deck::Card> order = cards;
    for (qsizetype i = order.size() - 1; i > 0; --i)
        order.swapItemsAt(i, random.bounded(int(i) + 1));
    QList<quiz::Question> questions;
    for (const deck::Card& card : order)
        questions.append(quiz::makeQuestion(card, /*learnt=*/false, random));
    return questions;
}

Exam::Exam(QString name, const QList<deck::Card>& cards, quint32 seed, qint64 startMs,
           qint64 limitMs)
    : m_name(std::move(name)), m_seed(seed), m_startMs(startMs),
      m_limitMs(std::max<qint64>(0, limitMs))
{
    for (const quiz::Question& q : paper(cards, seed))
        m_answers.append(Answer{q, std::nullopt, false});
    if (m_answers.isEmpty())
        m_endMs = startMs;
}

const quiz::Question* Exam::current() const
{
    if (finished() || m_position >= m_answers.size())
        return nullptr;
    return &m_answers[m_position].question;
}

bool Exam::timeUp(qint64 nowMs) const
{
    return m_limitMs > 0 && nowMs - m_startMs >= m_limitMs;
}

std::optional<qint64> Exam::remaining(qint64 nowMs) const
{
    if (m_limitMs <= 0)
        return std::nullopt;
    return std::max<qint64>(0, m_startMs + m_limitMs - nowMs);
}

bool Exam::answer(const deck::Item& given, qint64 nowMs)
{
    if (!current() || timeUp(nowMs))
        return false;
    Answer& a = m_answers[m_position];
    a.given = given;
    a.right = quiz::isRight(a.question, given);
    ++m_position;
    if (m_position >= m_answers.size())
        finish(nowMs);
    return true;
}

void Exam::finish(qint64 nowMs)
{
    if (finished())
        return;
    m_endMs = m_limitMs > 0 ? std::min(nowMs, m_startMs + m_limitMs) : nowMs;
    m_endMs = std::max(m_endMs, m_startMs);
}

int Exam::rightCount() const
{
    return int(std::count_if(m_answers.cbegin(), m_answers.cend(),
                             [](const Answer& a) { return a.right; }));
}

qint64 Exam::takenMs(qint64 nowMs) const
{
    return (finished() ? m_endMs : nowMs) - m_startMs;
}

QList<deck::Card> Exam::missedCards() const
{
    QList<deck::Card> cards;
    for (const Answer& a : m_answers)
        if (!a.right)
            cards.append(a.question.card);
    return cards;
}

} // namespace exam
