#include "study/task.h"

#include "study/hoistquestions.h"
#include "study/scoring.h"

#include "codes/signtext.h"

#include <array>
#include <string_view>

namespace study {

namespace {

// The words kept for the kinds, in kKinds order.
constexpr auto kKindWords = std::to_array<std::string_view>(
    {"choose", "type-key", "type-group", "read-lamp", "make-hoist", "read-hoist", "send", "flash"});
static_assert(kKindWords.size() == kKinds.size());

// The item a typed key or a given id stands for, or empty.
QString itemGiven(const QString& given)
{
    const QString text = given.trimmed();
    if (deck::item(text))
        return text;
    const FlagIndex flag = deck::flagForTypedKey(text);
    if (flag >= 0)
        return deck::flagItem(flag).id;
    const QString signal = QStringLiteral("signal:") + text.toUpper();
    return deck::item(signal) ? signal : QString();
}

} // namespace

QString kindWord(Kind kind)
{
    const std::string_view word = kKindWords[std::size_t(kind)];
    return QString::fromLatin1(word.data(), qsizetype(word.size()));
}

std::optional<Kind> kindFromWord(const QString& word)
{
    for (Kind kind : kKinds)
        if (kindWord(kind) == word)
            return kind;
    return std::nullopt;
}

std::optional<deck::Card> Task::card() const
{
    const std::optional<deck::Item> asked = deck::item(item);
    const std::optional<deck::Direction> way = deck::directionFromWord(direction);
    if (!asked || !way)
        return std::nullopt;
    return deck::Card{*asked, *way};
}

QString Task::expected() const
{
    return item;
}

Task cardTask(const deck::Card& card, const QStringList& choices)
{
    Task task;
    task.kind = choices.isEmpty() ? Kind::TypeKey : Kind::Choose;
    task.item = card.item.id;
    task.direction = deck::directionWord(card.direction);
    task.choices = choices;
    return task;
}

Task hoistTask(const hoistdrill::Question& question)
{
    Task task;
    task.kind = question.kind == hoistdrill::Kind::Make ? Kind::MakeHoist : Kind::ReadHoist;
    task.item = question.group;
    task.needs = needsOf(question);
    return task;
}

Task groupTask(Kind kind, const QString& group)
{
    Task task;
    task.kind = kind;
    task.item = group;
    return task;
}

int needsOf(const hoistdrill::Question& question)
{
    const hoistdrill::Rules rules = hoistdrill::rulesOf(question.hoist);
    return (rules.firstSubstitute ? 1 : 0) | (rules.secondSubstitute ? 2 : 0) |
           (rules.thirdSubstitute ? 4 : 0) | (rules.decimalPoint ? 8 : 0);
}

Mark mark(const Task& task, const QString& given, qint64 elapsedMs)
{
    Mark result;
    result.expected = task.expected();
    result.elapsedMs = elapsedMs;
    switch (task.kind) {
    case Kind::Choose:
    case Kind::TypeKey:
    case Kind::Flash:
        result.given = itemGiven(given);
        if (result.given.isEmpty())
            result.given = given.trimmed();
        result.right = result.given == task.item;
        break;
    case Kind::TypeGroup:
    case Kind::ReadLamp: {
        const drill::GroupScore score = drill::score(task.item, given);
        result.given = score.typed;
        result.characters = score.sentRight;
        result.outOf = int(task.item.size());
        result.points = std::max(0, score.right);
        result.right = score.extra == 0 && result.points == result.outOf;
        return result;
    }
    case Kind::SendGroup: {
        const QString sent = signtext::compact(task.item);
        const drill::GroupScore score = drill::score(sent, signtext::compact(given));
        result.given = given.simplified();
        result.characters = score.sentRight;
        result.outOf = int(sent.size());
        result.points = std::max(0, score.right);
        result.right = score.extra == 0 && result.points == result.outOf;
        return result;
    }
    case Kind::MakeHoist:
    case Kind::ReadHoist: {
        hoistdrill::Question question;
        question.kind =
            task.kind == Kind::MakeHoist ? hoistdrill::Kind::Make : hoistdrill::Kind::Read;
        question.group = task.item;
        result.given = given.trimmed();
        result.right = hoistdrill::isRight(question, given);
        break;
    }
    }
    result.points = result.right ? 1 : 0;
    return result;
}

} // namespace study
