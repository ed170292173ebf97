#include "sending/sendingplan.h"

#include "codes/deck.h"
#include "codes/flagtable.h"
#include "codes/signtext.h"
#include "drill/lampexam.h"
#include "study/lampgroups.h"

#include <QRandomGenerator>

namespace sending {

namespace {

constexpr int kCallSignLength = 4;
constexpr int kMeaningChoices = 4;
// The answering signal by light: a run of T.
constexpr const char* kAnsweringSignal = "TTTT";

// The letters whose flag has a single-letter meaning.
QList<FlagIndex> signalLetters()
{
    QList<FlagIndex> letters;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const FlagIndex flag = flagForCodeChar(c);
        if (deck::applies(deck::flagItem(flag), deck::Direction::Meaning))
            letters << flag;
    }
    return letters;
}

// A single-letter signal to send, then its meaning to choose among four.
QList<study::Task> signalTasks(QRandomGenerator& random)
{
    const QList<FlagIndex> letters = signalLetters();
    const FlagIndex flag = letters[random.bounded(int(letters.size()))];
    QStringList choices{deck::flagItem(flag).id};
    while (choices.size() < kMeaningChoices) {
        const QString other = deck::flagItem(letters[random.bounded(int(letters.size()))]).id;
        if (!choices.contains(other))
            choices.insert(random.bounded(int(choices.size()) + 1), other);
    }
    const deck::Card card{deck::flagItem(flag), deck::Direction::Meaning};
    return {
        study::groupTask(study::Kind::SendGroup,
                         QString(QLatin1Char(char(flagCell(FlagColumn::DisplayName, flag)[0])))),
        study::cardTask(card, choices)};
}

QList<study::Task> procedureTasks(QRandomGenerator& random)
{
    switch (random.bounded(5)) {
    case 0:
        return {study::groupTask(study::Kind::SendGroup, signtext::procedureSign("AR"))};
    case 1:
        return {study::groupTask(study::Kind::SendGroup, signtext::procedureSign("SOS"))};
    case 2:
        return {study::groupTask(study::Kind::SendGroup, QLatin1String(kAnsweringSignal))};
    case 3:
        return {
            study::groupTask(study::Kind::SendGroup,
                             QStringLiteral("DE ") + drill::randomGroup(drill::Characters::Letters,
                                                                        random, kCallSignLength))};
    default:
        return signalTasks(random);
    }
}

} // namespace

QList<study::Task> drillTasks(SendSet set, QRandomGenerator& random, int count)
{
    QList<study::Task> tasks;
    for (int i = 0; i < count; ++i) {
        switch (set) {
        case SendSet::Characters:
            tasks << study::groupTask(study::Kind::SendGroup,
                                      drill::randomGroup(drill::Characters::Both, random, 1));
            break;
        case SendSet::Groups:
            tasks << study::groupTask(
                study::Kind::SendGroup,
                drill::randomGroup(drill::Characters::Both, random, kGroupLength));
            break;
        case SendSet::Procedure:
            tasks << procedureTasks(random);
            break;
        case SendSet::Test:
            return testTasks(random.generate() % (drill::exam::kMaxNumber + 1));
        }
    }
    return tasks;
}

QList<study::Task> testTasks(quint32 number)
{
    const drill::exam::Plan plan = drill::exam::plan(number);
    QList<study::Task> tasks{
        study::groupTask(study::Kind::SendGroup, QStringLiteral("DE ") + plan.identity)};
    for (const QString& group : plan.groups)
        tasks << study::groupTask(study::Kind::SendGroup, group);
    tasks << study::groupTask(study::Kind::SendGroup, signtext::procedureSign("AR"));
    return tasks;
}

QList<morse::Word> words(const QString& text)
{
    QList<morse::Word> list;
    for (const QStringList& word : signtext::words(text)) {
        morse::Word patterns;
        for (const QString& character : word)
            if (const QByteArray p = signtext::patternOf(character); !p.isEmpty())
                patterns << p;
        if (!patterns.isEmpty())
            list << patterns;
    }
    return list;
}

bool Key::press(qint64 ms)
{
    if (isDown())
        return false;
    m_downAt = ms;
    return true;
}

bool Key::release(qint64 ms)
{
    if (!isDown())
        return false;
    m_presses << keying::Press{m_downAt, std::max(ms, m_downAt)};
    m_downAt = -1;
    return true;
}

qint64 Key::keyedMs() const
{
    return m_presses.isEmpty() ? 0 : m_presses.last().upMs - m_presses.first().downMs;
}

void Key::clear()
{
    m_presses.clear();
    m_downAt = -1;
}

} // namespace sending
