#include "drill/drillsession.h"

#include "codes/flagtable.h"
#include "morse/morsesettings.h"

#include <algorithm>

namespace drill {

Options examPreset()
{
    return {};
}

Options practicePreset(const MorseSettings& settings)
{
    Options options;
    options.wpm = settings.clamped().wpm;
    options.lightOnly = false;
    return options;
}

morse::Word patterns(const QString& group)
{
    morse::Word list;
    for (const QChar c : group) {
        const FlagIndex flag = flagForCodeChar(char(c.toUpper().toLatin1()));
        if (flag < 0)
            continue;
        list << morse::pattern(flagCell(FlagColumn::Pattern, flag));
    }
    return list;
}

Session::Session(const Options& options, quint32 seed) : m_options(options), m_seed(seed)
{
    m_options.wpm = std::clamp(m_options.wpm, MorseSettings::kMinWpm, MorseSettings::kMaxWpm);
    m_options.groups = std::clamp(m_options.groups, 1, kMaxGroups);
    QRandomGenerator random(seed);
    for (int i = 0; i < m_options.groups; ++i)
        m_groups << randomGroup(m_options.characters, random);
}

QString Session::current() const
{
    return finished() ? QString() : m_groups.at(m_scores.size());
}

const GroupScore& Session::answer(const QString& typed)
{
    if (!finished())
        m_scores << score(current(), typed);
    return m_scores.constLast();
}

int Session::sentCharacters() const
{
    int sent = 0;
    for (const GroupScore& s : m_scores)
        sent += int(s.sent.size());
    return sent;
}

int Session::rightCharacters() const
{
    int right = 0;
    for (const GroupScore& s : m_scores)
        right += s.right;
    return right;
}

progress::Drill Session::result(qint64 takenAtMs) const
{
    progress::Drill drill;
    drill.takenAt = takenAtMs;
    drill.wpm = m_options.wpm;
    drill.characters = storedWord(m_options.characters);
    drill.sent = sentCharacters();
    drill.right = rightCharacters();
    drill.missed = mostMissed(m_scores);
    drill.lightOnly = m_options.lightOnly;
    return drill;
}

} // namespace drill
