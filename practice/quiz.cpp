#include "practice/quiz.h"

#include "codes/morsetext.h"
#include "codes/racesignals.h"
#include "learning/practicesettings.h"
#include "pictures/flagart.h"

#include <QAccessible>
#include <QRandomGenerator>

#include <algorithm>
#include <numeric>
#include <vector>

namespace quiz {

namespace {

using deck::Direction;
using deck::Item;

// How many of the most plausible wrong answers the three offered are drawn from, so that the
// same card does not always come with the same three.
constexpr int kPool = 6;
// How much less plausible than the third best a wrong answer may be and still be drawn.
constexpr double kMargin = 0.15;

// How plausible `other` is as a wrong answer for `item` in `direction`: higher is closer.
double closeness(Direction direction, const Item& item, const Item& other)
{
    switch (direction) {
    case Direction::Morse:
    case Direction::LampLetter:
    case Direction::LampMeaning: {
        // One element apart first, then two; alike-looking flags break ties.
        const int distance = patternDistance(deck::morsePattern(item), deck::morsePattern(other));
        return 10.0 - distance + flagart::likeness(item.flag, other.flag);
    }
    case Direction::Signal:
    case Direction::Hoist: {
        const QString a = deck::name(item), b = deck::name(other);
        double score = 0;
        if (a.front() == b.front())
            score += 2;
        if (a.size() > 1 && b.size() > 1 && a.at(1) == b.at(1))
            score += 1;
        return score;
    }
    case Direction::RaceMeaning:
    case Direction::RaceSignal:
    case Direction::RaceSounds:
    case Direction::AtRace:
    case Direction::InCode: {
        // Signals that share a flag or a sound come first: AP beside AP over H.
        const QList<FlagIndex> a = deck::flags(item), b = deck::flags(other);
        double score = 0;
        for (FlagIndex flag : a)
            if (b.contains(flag))
                score += 1;
        if (item.race && other.race && item.race->shown == other.race->shown)
            score += 0.5;
        return score;
    }
    default:
        return flagart::likeness(item.flag, other.flag);
    }
}

// The wrong answer a sailor who knows the other setting gives: the same flag's meaning there.
// It is the item of that flag, told in the other setting's words (see choiceText).
std::optional<Item> otherSetting(const deck::Card& card)
{
    if (card.direction != Direction::AtRace && card.direction != Direction::InCode)
        return std::nullopt;
    const QList<FlagIndex> flags = deck::flags(card.item);
    return flags.size() == 1 ? std::optional<Item>(deck::flagItem(flags.front())) : std::nullopt;
}

} // namespace

bool typedAnswer(Direction direction, bool learnt)
{
    return learnt && (direction == Direction::Morse || direction == Direction::FromMeaning ||
                      direction == Direction::LampLetter);
}

QString promptText(Direction direction, const Item& item)
{
    switch (direction) {
    case Direction::FromMeaning:
    case Direction::Hoist:
    case Direction::RaceSignal:
        return deck::meaning(item);
    case Direction::Morse:
    case Direction::LampLetter:
    case Direction::LampMeaning:
        return morsetext::symbols(deck::morsePattern(item));
    case Direction::Picture:
        return deck::name(item);
    default:
        return {};
    }
}

QString answerText(Direction direction, const Item& item)
{
    const QString text = choiceText(direction, item);
    return text.isEmpty() ? deck::name(item) : text;
}

bool sendsMorse(Direction direction)
{
    return direction == Direction::Morse || direction == Direction::LampLetter ||
           direction == Direction::LampMeaning;
}

bool answerIsPicture(Direction direction)
{
    return direction == Direction::Picture || direction == Direction::FromMeaning ||
           direction == Direction::Morse || direction == Direction::Hoist ||
           direction == Direction::RaceSignal;
}

QString choiceText(Direction direction, const Item& item)
{
    switch (direction) {
    case Direction::Name:
    case Direction::LampLetter:
        return deck::name(item);
    case Direction::Meaning:
    case Direction::Signal:
    case Direction::LampMeaning:
    case Direction::RaceMeaning:
        return deck::meaning(item);
    case Direction::RaceSounds:
        return deck::sounds(item);
    case Direction::AtRace:
        // A flag offered among race meanings shows its meaning in the Code.
        return item.isRace()
                   ? deck::meaning(item)
                   : deck::codeMeaning(deck::raceItemForCodeFlag(item.flag).value_or(item));
    case Direction::InCode:
        // A flag offered among Code meanings shows its meaning at a race.
        return item.isRace() ? deck::codeMeaning(item)
                             : deck::meaning(deck::raceItemForCodeFlag(item.flag).value_or(item));
    default:
        return {};
    }
}

Question makeQuestion(const deck::Card& card, bool learnt, QRandomGenerator& random,
                      const QList<Item>& partners)
{
    Question question{card,
                      typedAnswer(card.direction, learnt) ? AnswerMode::Typed : AnswerMode::Choices,
                      {},
                      -1};
    if (question.mode == AnswerMode::Typed)
        return question;

    // Candidates: every other item the question could be about, most plausible first, with a
    // random order among equals.
    struct Candidate
    {
        Item item;
        double score;
        quint32 tie;
    };
    std::vector<Candidate> candidates;
    for (const Item& other : deck::items())
        if (!(other == card.item) && deck::applies(other, card.direction))
            candidates.push_back(
                {other, closeness(card.direction, card.item, other), random.generate()});
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.score != b.score ? a.score > b.score : a.tie < b.tie;
    });

    // Draw three from the most plausible few, skipping any that would show the same as one
    // already offered (two choices must never read or look alike).
    auto shows = [&card](const Item& item) {
        const QString text = choiceText(card.direction, item);
        return text.isEmpty() ? item.id : text;
    };
    QStringList shown{shows(card.item)};
    std::vector<Candidate> best;
    for (const Candidate& c : candidates) {
        if (shown.contains(shows(c.item)))
            continue;
        shown.append(shows(c.item));
        best.push_back(c);
        if (int(best.size()) == kPool)
            break;
    }
    // Only those about as plausible as the third best: a signal that shares its first letter
    // is never passed over for one that does not.
    QList<Item> pool;
    const double threshold =
        best.size() >= kChoiceCount - 1 ? best[kChoiceCount - 2].score - kMargin : -1e9;
    for (const Candidate& c : best)
        if (c.score >= threshold)
            pool.append(c.item);
    // The same flag's meaning in the other setting is always offered: it is the wrong answer a
    // sailor who knows that setting gives.
    QList<Item> choices;
    if (const std::optional<Item> other = otherSetting(card)) {
        pool.removeAll(*other);
        choices.append(*other);
    }
    // The partners of the item's live pairs first: the question then tests the distinction the
    // learner needs.
    for (const Item& partner : partners) {
        const bool offered = partner == card.item || choices.contains(partner) ||
                             std::any_of(choices.begin(), choices.end(),
                                         [&](const Item& c) { return shows(c) == shows(partner); });
        if (choices.size() < kChoiceCount - 1 && deck::applies(partner, card.direction) &&
            !offered && shows(partner) != shows(card.item)) {
            choices.append(partner);
            pool.removeAll(partner);
        }
    }
    while (choices.size() < kChoiceCount - 1 && !pool.isEmpty())
        choices.append(pool.takeAt(random.bounded(int(pool.size()))));
    question.correctIndex = random.bounded(int(choices.size()) + 1);
    choices.insert(question.correctIndex, card.item);
    question.choices = choices;
    return question;
}

study::Task task(const Question& question)
{
    QStringList ids;
    for (const Item& item : question.choices)
        ids.append(item.id);
    return study::cardTask(question.card, ids);
}

std::optional<Question> question(const study::Task& task)
{
    const std::optional<deck::Card> card = task.card();
    if (!card)
        return std::nullopt;
    Question asked{*card, task.choices.isEmpty() ? AnswerMode::Typed : AnswerMode::Choices, {}, -1};
    for (const QString& id : task.choices)
        if (const std::optional<Item> item = deck::item(id))
            asked.choices.append(*item);
    asked.correctIndex = int(asked.choices.indexOf(card->item));
    return asked;
}

bool isRight(const Question& question, const Item& given)
{
    return given == question.card.item;
}

int patternDistance(const QString& a, const QString& b)
{
    std::vector<int> row(std::size_t(b.size()) + 1);
    std::iota(row.begin(), row.end(), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[std::size_t(j)];
            const int change = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[std::size_t(j)] = std::min({above + 1, row[std::size_t(j - 1)] + 1, change});
            diagonal = above;
        }
    }
    return row[std::size_t(b.size())];
}

study::SpeedLimits gradingLimits(progress::Store& store)
{
    const PracticeSettings settings = PracticeSettings::load();
    if (!settings.gradeBySpeed || QAccessible::isActive())
        return {};
    return study::speedLimits(settings, store);
}

} // namespace quiz
