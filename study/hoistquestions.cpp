#include "study/hoistquestions.h"

#include "codes/signals.h"

#include <QRandomGenerator>

#include <array>
#include <string_view>

namespace hoistdrill {

namespace {

// Short words of the sea, many with a letter twice.
// clang-format off
inline constexpr auto kWords = std::to_array<std::string_view>({
    "ANNA", "BOAT", "SHIP", "KEEL", "DECK", "MAST", "SAIL", "HELM", "BUOY", "PORT",
    "TIDE", "KNOT", "REEF", "WAKE", "BOOM", "SEAS", "FLAG", "ROPE", "GALE", "BERTH",
    "OTTO", "EMMA", "HANNAH", "ANCHOR", "CABIN", "PIER", "SLOOP", "ATOLL", "LEE", "EBB",
});
// clang-format on

// The tries to find a group that needs (or does not need) a substitute before taking any.
constexpr int kTries = 200;
constexpr QStringView kLetters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr QStringView kDigits = u"0123456789";

QChar pick(QRandomGenerator& random, QStringView from)
{
    return from.at(random.bounded(int(from.size())));
}

// Digits drawn from a few, so that repeats (and so substitutes) come often enough.
QString digits(QRandomGenerator& random, int count, QStringView pool)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += pick(random, pool);
    return text;
}

QString candidate(QRandomGenerator& random, Source source)
{
    QString pool;
    for (int i = 0; i < 3; ++i)
        pool += pick(random, kDigits);
    switch (source) {
    case Source::Number:
        return digits(random, random.bounded(2, 5), pool);
    case Source::Decimal:
        return digits(random, random.bounded(1, 3), pool) + QLatin1Char('.') +
               digits(random, random.bounded(1, 3), pool);
    case Source::CallSign: {
        // Two letters and two digits in one of the usual orders.
        const QString letters = QString(pick(random, kLetters)) + pick(random, kLetters);
        const QString numbers = digits(random, 2, pool);
        switch (random.bounded(3)) {
        case 0:
            return letters + numbers;
        case 1:
            return letters.left(1) + numbers + letters.right(1);
        default:
            return letters.left(1) + numbers.left(1) + letters.right(1) + numbers.right(1);
        }
    }
    case Source::Word: {
        const std::string_view word = kWords.at(std::size_t(random.bounded(int(kWords.size()))));
        return QString::fromLatin1(word.data(), qsizetype(word.size()));
    }
    case Source::Signal: {
        // A two-letter signal with a numeral complement of one or two digits.
        QList<const twoflag::SignalRow*> twoLetter;
        for (const twoflag::SignalRow* row : twoflag::distinctSignals())
            if (twoflag::signalCode(*row).size() == 2)
                twoLetter << row;
        const twoflag::SignalRow* row = twoLetter.at(random.bounded(int(twoLetter.size())));
        return tableText(twoflag::signalCode(*row)) + digits(random, random.bounded(1, 3), pool);
    }
    }
    return {};
}

} // namespace

Rules rulesOf(const hoists::Hoist& hoist)
{
    Rules rules;
    for (const hoists::Step& step : hoist.steps) {
        switch (hoists::substituteNumber(step.flag)) {
        case 1:
            rules.firstSubstitute = true;
            break;
        case 2:
            rules.secondSubstitute = true;
            break;
        case 3:
            rules.thirdSubstitute = true;
            break;
        default:
            rules.decimalPoint = rules.decimalPoint || step.flag == hoists::kAnsweringPennant;
        }
    }
    return rules;
}

int substitutesIn(const hoists::Hoist& hoist)
{
    int n = 0;
    for (const hoists::Step& step : hoist.steps)
        n += hoists::substituteNumber(step.flag) != 0 ? 1 : 0;
    return n;
}

Question generate(QRandomGenerator& random, Kind kind)
{
    const auto source = Source(random.bounded(kSourceCount));
    // About a third need a substitute, and a third of those two or more.
    const bool wantSubstitute = random.bounded(3) == 0;
    const int wanted = wantSubstitute ? (random.bounded(3) == 0 ? 2 : 1) : 0;
    Question question{kind, source};
    for (int i = 0; i < kTries; ++i) {
        const QString group = candidate(random, source);
        const hoists::Hoist hoist = hoists::make(group);
        if (!hoist.ok())
            continue;
        const int n = substitutesIn(hoist);
        const bool fits = wanted == 0 ? n == 0 : wanted == 1 ? n == 1 : n >= 2;
        if (question.group.isEmpty() || fits) {
            question.group = group;
            question.hoist = hoist;
        }
        if (fits)
            break;
    }
    return question;
}

QList<Question> generateSet(QRandomGenerator& random, int count)
{
    QList<Question> questions;
    for (int i = 0; i < count; ++i)
        questions << generate(random, i % 2 == 0 ? Kind::Make : Kind::Read);
    return questions;
}

QList<Question> examPaper(quint32 seed)
{
    QRandomGenerator random(seed);
    return generateSet(random, kExamQuestions);
}

bool isRight(const Question& question, const QString& answer)
{
    if (question.kind == Kind::Read)
        return answer.trimmed().toUpper() == question.group;
    const hoists::Hoist given = hoists::readKeys(answer.trimmed());
    return given.ok() && given.group() == question.group;
}

} // namespace hoistdrill
