#include "codes/hoistrules.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <string>
#include <variant>

namespace hoists {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("hoists", text);
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QChar keyOf(FlagIndex flag)
{
    return QLatin1Char(kFlagKeys[std::size_t(flag)]);
}

// The halyard as flags go up one below the other: which flags of the set are used, and the run
// of one class right above the next flag, as the characters its flags stand for.
class Halyard
{
public:
    /** Hoists `flag` below the others; the problem if that breaks a rule. */
    std::optional<Problem> add(FlagIndex flag)
    {
        const int place = int(m_hoist.steps.size()) + 1;
        const QChar key = keyOf(flag);
        if (m_used[std::size_t(flag)])
            return Problem{
                .kind = Problem::Kind::FlagUsed, .place = place, .character = key, .flag = flag};
        m_used[std::size_t(flag)] = true;
        if (flag == kAnsweringPennant) {
            if (m_hoist.steps.isEmpty() || !isDigit(m_hoist.steps.constLast().stands))
                return Problem{.kind = Problem::Kind::DecimalPlace,
                               .place = place,
                               .character = key,
                               .flag = flag};
            m_decimalPlace = place;
            m_hoist.steps.append({flag, QLatin1Char('.')});
            return {};
        }
        QChar stands;
        if (const int n = substituteNumber(flag)) {
            if (m_run.size() < n)
                return Problem{Problem::Kind::NothingToRepeat, place, key, n, m_numeralRun, flag};
            stands = m_run.at(n - 1);
        } else {
            stands = flag < 10 ? QChar(u'0' + flag) : QChar(u'A' + (flag - 10));
            if (m_run.isEmpty() || isDigit(stands) != m_numeralRun) {
                m_run.clear();
                m_numeralRun = isDigit(stands);
            }
        }
        if (m_decimalPlace != 0) {
            if (!isDigit(stands))
                return pennantMisplaced(m_decimalPlace);
            m_decimalPlace = 0;
        }
        m_run.append(stands);
        m_hoist.steps.append({flag, stands});
        return {};
    }

    /** The problem of a hoist that ends here, if any. */
    std::optional<Problem> finish() const
    {
        if (m_hoist.steps.isEmpty())
            return Problem{Problem::Kind::Empty};
        if (m_decimalPlace != 0)
            return pennantMisplaced(m_decimalPlace);
        return {};
    }

    bool used(FlagIndex flag) const { return m_used[std::size_t(flag)]; }
    const QString& run() const { return m_run; }
    bool numeralRun() const { return m_numeralRun; }
    Hoist& hoist() { return m_hoist; }

private:
    static Problem pennantMisplaced(int place)
    {
        return Problem{.kind = Problem::Kind::DecimalPlace,
                       .place = place,
                       .character = keyOf(kAnsweringPennant),
                       .flag = kAnsweringPennant};
    }

    Hoist m_hoist;
    std::array<bool, kFlagCount> m_used{};
    QString m_run;
    bool m_numeralRun = false;
    int m_decimalPlace = 0; // place of a decimal point still waiting for a digit below it
};

// The flag that hoists `c` next, or the problem why none can.
std::variant<FlagIndex, Problem> nextFlag(const Halyard& halyard, const QString& group, int at)
{
    const QChar c = group.at(at);
    const int place = at + 1;
    if (c == QLatin1Char('.')) {
        if (halyard.used(kAnsweringPennant))
            return Problem{.kind = Problem::Kind::DecimalUsed,
                           .place = place,
                           .character = c,
                           .flag = kAnsweringPennant};
        if (at == 0 || !isDigit(group.at(at - 1)) || at + 1 == group.size() ||
            !isDigit(group.at(at + 1)))
            return Problem{.kind = Problem::Kind::DecimalPlace,
                           .place = place,
                           .character = c,
                           .flag = kAnsweringPennant};
        return kAnsweringPennant;
    }
    const FlagIndex own = flagForCodeChar(char(c.unicode()));
    if (!halyard.used(own))
        return own;
    const QString& run = halyard.run();
    if (isDigit(c) != halyard.numeralRun() || !run.left(kSubstituteCount).contains(c))
        return Problem{.kind = Problem::Kind::NotInRun,
                       .place = place,
                       .character = c,
                       .numeralClass = halyard.numeralRun(),
                       .flag = own};
    int needed = 0;
    for (int n = 1; n <= kSubstituteCount && n <= run.size(); ++n) {
        if (run.at(n - 1) != c)
            continue;
        const FlagIndex substitute = FlagIndex(kFirstSubstitute + n - 1);
        if (!halyard.used(substitute))
            return substitute;
        if (needed == 0)
            needed = n;
    }
    return Problem{.kind = Problem::Kind::SubstituteUsed,
                   .place = place,
                   .character = c,
                   .substitute = needed,
                   .numeralClass = halyard.numeralRun(),
                   .flag = FlagIndex(kFirstSubstitute + needed - 1)};
}

} // namespace

QString Hoist::group() const
{
    QString text;
    for (const Step& step : steps)
        text += step.stands;
    return text;
}

QString Hoist::keys() const
{
    QString text;
    for (const Step& step : steps)
        text += keyOf(step.flag);
    return text;
}

QList<FlagIndex> Hoist::flags() const
{
    QList<FlagIndex> list;
    for (const Step& step : steps)
        list.append(step.flag);
    return list;
}

Hoist make(const QString& group)
{
    Halyard halyard;
    // Only the letters A to Z in either case: upper-casing other letters can change the length
    // of the text ("ß" becomes "SS") or make a letter of the set out of another ("ı" becomes "I").
    for (int at = 0; at < group.size(); ++at) {
        const QChar c = group.at(at);
        const bool letter = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                            (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
        if (c != QLatin1Char('.') && !isDigit(c) && !letter) {
            halyard.hoist().problem = Problem{Problem::Kind::BadCharacter, at + 1, c};
            return halyard.hoist();
        }
    }
    const QString upper = group.toUpper();
    for (int at = 0; at < upper.size(); ++at) {
        const auto next = nextFlag(halyard, upper, at);
        if (const Problem* problem = std::get_if<Problem>(&next)) {
            halyard.hoist().problem = *problem;
            return halyard.hoist();
        }
        // The flag chosen keeps to the rules by construction; the halyard checks it again.
        if (const auto problem = halyard.add(std::get<FlagIndex>(next))) {
            halyard.hoist().problem = problem;
            return halyard.hoist();
        }
    }
    halyard.hoist().problem = halyard.finish();
    return halyard.hoist();
}

Hoist read(const QList<FlagIndex>& flags)
{
    Halyard halyard;
    for (int at = 0; at < flags.size(); ++at) {
        const FlagIndex flag = flags.at(at);
        std::optional<Problem> problem;
        if (flag < 0 || flag >= kFlagCount)
            problem = Problem{Problem::Kind::BadCharacter, at + 1};
        else
            problem = halyard.add(flag);
        if (problem) {
            halyard.hoist().problem = problem;
            return halyard.hoist();
        }
    }
    halyard.hoist().problem = halyard.finish();
    return halyard.hoist();
}

Hoist readKeys(const QString& keys)
{
    QList<FlagIndex> flags;
    for (int at = 0; at < keys.size(); ++at) {
        // Only ASCII keys: some other letters lower-case to one (the Kelvin sign to k).
        const QChar typed = keys.at(at);
        const FlagIndex flag = typed.unicode() < 128
                                   ? flagForKey(std::string(1, char(typed.toLower().unicode())))
                                   : FlagIndex(-1);
        if (flag < 0) {
            Hoist hoist;
            hoist.problem = Problem{Problem::Kind::BadCharacter, at + 1, keys.at(at)};
            return hoist;
        }
        flags.append(flag);
    }
    return read(flags);
}

QString substituteLabel(const Step& step)
{
    // Whole sentences for each substitute and class, so that a translation needs no glue.
    static const std::array<const char*, 6> labels = {
        QT_TRANSLATE_NOOP("hoists", "1st substitute: repeats %1, the first letter from the top"),
        QT_TRANSLATE_NOOP("hoists", "2nd substitute: repeats %1, the second letter from the top"),
        QT_TRANSLATE_NOOP("hoists", "3rd substitute: repeats %1, the third letter from the top"),
        QT_TRANSLATE_NOOP("hoists", "1st substitute: repeats %1, the first numeral from the top"),
        QT_TRANSLATE_NOOP("hoists", "2nd substitute: repeats %1, the second numeral from the top"),
        QT_TRANSLATE_NOOP("hoists", "3rd substitute: repeats %1, the third numeral from the top"),
    };
    const int n = substituteNumber(step.flag);
    if (n == 0)
        return {};
    return tr(labels.at(std::size_t((isDigit(step.stands) ? 3 : 0) + n - 1))).arg(step.stands);
}

QString describe(const Problem& problem)
{
    using Kind = Problem::Kind;
    const auto pick = [&](const std::array<const char*, 3>& sentences) {
        return tr(sentences.at(std::size_t(std::clamp(problem.substitute, 1, 3) - 1)));
    };
    switch (problem.kind) {
    case Kind::Empty:
        return tr("There is nothing to hoist.");
    case Kind::BadCharacter:
        return tr("'%1' at place %2 stands for no flag.").arg(problem.character).arg(problem.place);
    case Kind::FlagUsed: {
        const FlagIndex flag = flagForKey(std::string(1, char(problem.character.unicode())));
        return tr("%1 at place %2 is hoisted a second time, and one set has each flag only once.")
            .arg(flagDescription(flag))
            .arg(problem.place);
    }
    case Kind::SubstituteUsed:
        return pick({QT_TRANSLATE_NOOP("hoists", "%1 at place %2 needs the first substitute a "
                                                 "second time, and one set has it only once."),
                     QT_TRANSLATE_NOOP("hoists", "%1 at place %2 needs the second substitute a "
                                                 "second time, and one set has it only once."),
                     QT_TRANSLATE_NOOP("hoists", "%1 at place %2 needs the third substitute a "
                                                 "second time, and one set has it only once.")})
            .arg(problem.character)
            .arg(problem.place);
    case Kind::NothingToRepeat:
        if (problem.place == 1)
            return tr("The substitute at the top has no flag above it to repeat.");
        return pick({QT_TRANSLATE_NOOP("hoists", "The first substitute at place %1 has nothing "
                                                 "to repeat."),
                     QT_TRANSLATE_NOOP("hoists", "The second substitute at place %1 has nothing "
                                                 "to repeat: fewer than two flags of one class "
                                                 "stand right above it."),
                     QT_TRANSLATE_NOOP("hoists", "The third substitute at place %1 has nothing "
                                                 "to repeat: fewer than three flags of one class "
                                                 "stand right above it.")})
            .arg(problem.place);
    case Kind::NotInRun:
        if (isDigit(problem.character) != problem.numeralClass)
            return (problem.numeralClass
                        ? tr("%1 at place %2 is already hoisted, and no substitute can repeat "
                             "it: the flags right above it are numerals.")
                        : tr("%1 at place %2 is already hoisted, and no substitute can repeat "
                             "it: the flags right above it are letters."))
                .arg(problem.character)
                .arg(problem.place);
        return tr("%1 at place %2 is already hoisted, and no substitute can repeat it: it is not "
                  "among the first three flags of the class right above it.")
            .arg(problem.character)
            .arg(problem.place);
    case Kind::DecimalPlace:
        return tr("The decimal point at place %1 does not stand between two digits.")
            .arg(problem.place);
    case Kind::DecimalUsed:
        return tr("The decimal point at place %1 needs the answering pennant a second time, and "
                  "one set has it only once.")
            .arg(problem.place);
    }
    return {};
}

QString spokenName(FlagIndex flag)
{
    if (flag < 0 || flag >= kFlagCount)
        return {};
    if (flag < 10)
        return tr("numeral %1").arg(flag);
    if (flag < kFirstSubstitute) // "L Lima": the phonetic word, the same in every language
        return tableText(FlagTable.at(std::size_t(flag)).displayName).mid(2);
    switch (substituteNumber(flag)) {
    case 1:
        return tr("first substitute");
    case 2:
        return tr("second substitute");
    case 3:
        return tr("third substitute");
    }
    return tr("answering pennant");
}

QString inWords(const Hoist& hoist)
{
    QStringList names;
    for (const Step& step : hoist.steps)
        names << spokenName(step.flag);
    return names.join(QStringLiteral(", "));
}

QString decimalPointHint(const QString& keys)
{
    // A full stop between two digits, as a number is written.
    bool looksDecimal = false;
    for (int at = 1; at + 1 < keys.size(); ++at)
        looksDecimal = looksDecimal || (keys.at(at) == QLatin1Char('.') &&
                                        isDigit(keys.at(at - 1)) && isDigit(keys.at(at + 1)));
    if (!looksDecimal)
        return {};
    const Hoist hoist = make(keys);
    if (!hoist.ok())
        return tr("On the keys, . is the second substitute: the decimal point is the answering "
                  "pennant, #.");
    return tr("On the keys, . is the second substitute: the decimal point is the answering "
              "pennant, #, so %1 is hoisted %2.")
        .arg(hoist.group(), hoist.keys());
}

} // namespace hoists
