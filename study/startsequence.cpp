#include "study/startsequence.h"

#include <QCoreApplication>
#include <QRandomGenerator>

namespace study::start {

namespace {

constexpr qint64 kMinute = 60'000;
// The sequence: the warning signal five minutes before the start, the preparatory signal four,
// the one-minute signal one.
constexpr qint64 kWarning = 5 * kMinute;
constexpr qint64 kPreparatory = 4 * kMinute;
constexpr qint64 kOneMinute = 1 * kMinute;
// After a general recall or a postponement, the warning signal comes a minute after the flag
// comes down.
constexpr qint64 kWarningAfterRemoval = kMinute;
// When the committee acts in this script: a postponement half-way between the preparatory and
// one-minute signals, the general recall's flag two minutes up, X four (the latest rule 29.1
// allows), AP two.
constexpr qint64 kPostponedAt = kMinute + kMinute / 2;
constexpr qint64 kRecallShown = 2 * kMinute;
constexpr qint64 kIndividualRecallShown = 4 * kMinute;
constexpr qint64 kPostponementShown = 2 * kMinute;
constexpr int kChoices = 4;

const QString kClass = QStringLiteral("class");
const QString kRecall = QStringLiteral("X");
const QString kGeneralRecall = QStringLiteral("1st-sub");
const QString kPostponement = QStringLiteral("AP");

// The answer keys of "How long to the start?" and of "What does this mean for you?".
const QStringList kHowLong = {QStringLiteral("t:360"), QStringLiteral("t:300"),
                              QStringLiteral("t:240"), QStringLiteral("t:60"),
                              QStringLiteral("t:0"),   QStringLiteral("t:none")};
const QStringList kOverTheLine = {QStringLiteral("o:return"), QStringLiteral("o:round-end"),
                                  QStringLiteral("o:all-back"), QStringLiteral("o:dsq"),
                                  QStringLiteral("o:nothing")};
constexpr auto kEvents =
    std::to_array<Event>({Event::Warning, Event::Preparatory, Event::OneMinute, Event::Start,
                          Event::IndividualRecall, Event::RecallOver, Event::GeneralRecall,
                          Event::GeneralRecallDown, Event::Postponement, Event::PostponementDown});

Step makeStep(qint64 at, Event event, const QString& signal, bool raised,
              std::optional<qint64> toStart, QStringList lowered = {})
{
    // The sounds are the race signal's own, as the table of race signals gives them.
    const racing::RaceSignalRow* row = racing::find(signal);
    const racing::Sound sound = row ? (raised ? row->shown : row->removed) : racing::Sound::None;
    return Step{at, event, signal, raised, sound, std::move(lowered), toStart};
}

void appendSequence(QList<Step>& steps, qint64 warning, const QString& preparatory)
{
    const qint64 start = warning + kWarning;
    steps.append(makeStep(warning, Event::Warning, kClass, true, kWarning));
    steps.append(
        makeStep(start - kPreparatory, Event::Preparatory, preparatory, true, kPreparatory));
    steps.append(makeStep(start - kOneMinute, Event::OneMinute, preparatory, false, kOneMinute));
    steps.append(makeStep(start, Event::Start, kClass, false, 0));
}

// Rules 30.3 and 30.4 leave no individual recall: the boats are disqualified instead.
bool disqualifies(const QString& preparatory)
{
    return preparatory == QLatin1String("U") || preparatory == QLatin1String("black");
}

// What being over the line at the start means after `event`, as an answer key.
QString overTheLine(Event event, const QString& preparatory)
{
    switch (event) {
    case Event::IndividualRecall:
        return preparatory.contains(QLatin1Char('I')) ? QStringLiteral("o:round-end")
                                                      : QStringLiteral("o:return");
    case Event::GeneralRecall:
        // The black flag's disqualification stands when the race is started again; U's not.
        return preparatory == QLatin1String("black") ? QStringLiteral("o:dsq")
                                                     : QStringLiteral("o:all-back");
    default:
        return QStringLiteral("o:dsq");
    }
}

QString howLong(const Step& step)
{
    return step.toStartMs ? QStringLiteral("t:%1").arg(*step.toStartMs / 1000)
                          : QStringLiteral("t:none");
}

Task choose(const QString& right, QStringList pool, QRandomGenerator& random)
{
    pool.removeAll(right);
    QStringList choices;
    while (choices.size() < kChoices - 1 && !pool.isEmpty())
        choices.append(pool.takeAt(random.bounded(int(pool.size()))));
    choices.insert(random.bounded(int(choices.size()) + 1), right);
    Task task;
    task.kind = Kind::Choose;
    task.item = right;
    task.choices = choices;
    return task;
}

} // namespace

QStringList preparatorySignals()
{
    return {QStringLiteral("P"),   QStringLiteral("I"), QStringLiteral("Z"),
            QStringLiteral("Z+I"), QStringLiteral("U"), QStringLiteral("black")};
}

QList<Step> script(const Options& options)
{
    const QString& prep = options.preparatory;
    QList<Step> steps;
    switch (options.fault) {
    case Fault::None:
        appendSequence(steps, 0, prep);
        break;
    case Fault::IndividualRecall:
        appendSequence(steps, 0, prep);
        if (disqualifies(prep))
            break;
        steps.append(makeStep(kWarning, Event::IndividualRecall, kRecall, true, 0));
        steps.append(
            makeStep(kWarning + kIndividualRecallShown, Event::RecallOver, kRecall, false, 0));
        break;
    case Fault::GeneralRecall: {
        appendSequence(steps, 0, prep);
        steps.append(makeStep(kWarning, Event::GeneralRecall, kGeneralRecall, true, {}));
        const qint64 down = kWarning + kRecallShown;
        steps.append(makeStep(down, Event::GeneralRecallDown, kGeneralRecall, false,
                              kWarningAfterRemoval + kWarning));
        appendSequence(steps, down + kWarningAfterRemoval, prep);
        break;
    }
    case Fault::Postponement: {
        appendSequence(steps, 0, prep);
        // The sequence stops before its one-minute signal: its flags come down with AP's rise.
        steps.remove(2, 2);
        const qint64 shown = kWarning - kPreparatory + kPostponedAt;
        steps.append(makeStep(shown, Event::Postponement, kPostponement, true, {}, {kClass, prep}));
        const qint64 down = shown + kPostponementShown;
        steps.append(makeStep(down, Event::PostponementDown, kPostponement, false,
                              kWarningAfterRemoval + kWarning));
        appendSequence(steps, down + kWarningAfterRemoval, prep);
        break;
    }
    }
    return steps;
}

QList<Stop> stops(const QList<Step>& steps, const Options& options)
{
    QRandomGenerator random(options.seed);
    QStringList events;
    for (Event e : kEvents)
        events.append(eventKey(e));
    QList<Stop> list;
    auto ask = [&](int i, bool before, Ask what, const QString& right, const QStringList& pool) {
        list.append(Stop{i, before, what, choose(right, pool, random)});
    };
    for (int i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        const QString what = eventKey(step.event);
        switch (step.event) {
        case Event::Warning:
            if (i > 0)
                ask(i, true, Ask::WhatNext, what, events);
            break;
        case Event::Preparatory:
        case Event::GeneralRecallDown:
        case Event::Postponement:
        case Event::PostponementDown:
            ask(i, false, Ask::HowLong, howLong(step), kHowLong);
            break;
        case Event::OneMinute:
            ask(i, true, Ask::WhatNext, what, events);
            break;
        case Event::Start: {
            ask(i, true, Ask::WhatNext, what, events);
            // With U or the black flag there is no recall to say it: the rule itself does.
            const bool last = i + 1 == steps.size();
            if (last && disqualifies(options.preparatory))
                ask(i, false, Ask::OverTheLine, overTheLine(step.event, options.preparatory),
                    kOverTheLine);
            break;
        }
        case Event::IndividualRecall:
        case Event::GeneralRecall:
            ask(i, false, Ask::OverTheLine, overTheLine(step.event, options.preparatory),
                kOverTheLine);
            break;
        case Event::RecallOver:
            break;
        }
    }
    return list;
}

QString askText(Ask ask)
{
    switch (ask) {
    case Ask::WhatNext:
        return QCoreApplication::translate("start", "What happens now?");
    case Ask::HowLong:
        return QCoreApplication::translate("start", "How long to the start?");
    case Ask::OverTheLine:
        return QCoreApplication::translate(
            "start", "What does this mean for you, over the line at the start?");
    }
    return {};
}

QString eventKey(Event event)
{
    constexpr auto kKeys = std::to_array<const char*>(
        {"e:warning", "e:preparatory", "e:one-minute", "e:start", "e:recall", "e:recall-over",
         "e:general-recall", "e:general-recall-down", "e:postponement", "e:postponement-down"});
    static_assert(kKeys.size() == kEvents.size());
    return QString::fromLatin1(kKeys[std::size_t(event)]);
}

QString answerText(const QString& key)
{
    struct Text
    {
        const char* key;
        const char* text;
    };
    static constexpr auto kTexts = std::to_array<Text>({
        {"e:warning",
         QT_TRANSLATE_NOOP("start", "The class flag goes up with one sound: the warning signal.")},
        {"e:preparatory",
         QT_TRANSLATE_NOOP("start", "The preparatory flag goes up with one sound.")},
        {"e:one-minute",
         QT_TRANSLATE_NOOP("start", "The preparatory flag comes down with one long sound.")},
        {"e:start",
         QT_TRANSLATE_NOOP("start", "The class flag comes down with one sound: the start.")},
        {"e:recall", QT_TRANSLATE_NOOP("start", "X goes up with one sound: an individual recall.")},
        {"e:recall-over", QT_TRANSLATE_NOOP("start", "X comes down without a sound.")},
        {"e:general-recall",
         QT_TRANSLATE_NOOP("start",
                           "The first substitute goes up with two sounds: a general recall.")},
        {"e:general-recall-down",
         QT_TRANSLATE_NOOP("start", "The first substitute comes down with one sound.")},
        {"e:postponement",
         QT_TRANSLATE_NOOP("start", "AP goes up with two sounds: the start is postponed.")},
        {"e:postponement-down", QT_TRANSLATE_NOOP("start", "AP comes down with one sound.")},
        {"t:360", QT_TRANSLATE_NOOP("start", "Six minutes")},
        {"t:300", QT_TRANSLATE_NOOP("start", "Five minutes")},
        {"t:240", QT_TRANSLATE_NOOP("start", "Four minutes")},
        {"t:60", QT_TRANSLATE_NOOP("start", "One minute")},
        {"t:0", QT_TRANSLATE_NOOP("start", "The start is now")},
        {"t:none", QT_TRANSLATE_NOOP("start", "No start is due until the committee begins again")},
        {"o:return",
         QT_TRANSLATE_NOOP("start",
                           "Go back to the pre-start side and start again; the others race on.")},
        {"o:round-end",
         QT_TRANSLATE_NOOP("start",
                           "Sail round an end of the line to the pre-start side, then start.")},
        {"o:all-back",
         QT_TRANSLATE_NOOP("start", "Nothing against you: every boat comes back for a new start.")},
        {"o:dsq", QT_TRANSLATE_NOOP("start", "You are disqualified without a hearing.")},
        {"o:nothing", QT_TRANSLATE_NOOP("start", "Nothing: race on.")},
    });
    for (const Text& t : kTexts)
        if (key == QLatin1String(t.key))
            return QCoreApplication::translate("start", t.text);
    return {};
}

QString stepText(const Step& step)
{
    return answerText(eventKey(step.event));
}

} // namespace study::start
