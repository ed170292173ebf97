/*
 * Builds the widget-free signal-lamp drill. Options are first brought into range, then a generator
 * seeded with the drill's number draws the lamp groups, which become a drill round. Each typed
 * answer is scored against the group the round is on. One answer path marks the round itself and
 * keeps nothing; the other hands the round to a recorder and reports whether the attempt was
 * saved. The scores gathered this way are summed into the record the progress store keeps.
 */
#include "drill/drillsession.h"

#include "codes/flagtable.h"
#include "morse/morsesettings.h"
#include "study/drillsource.h"
#include "study/recorder.h"

#include <algorithm>

namespace drill {

Options examPreset()
{
    // The exam is just the defaults of Options: kExamWpm, letters, light only, kDefaultGroups.
    return {};
}

Options practicePreset(const MorseSettings& settings)
{
    Options options;
    // Only the speed comes from the settings, and from their clamped copy; the characters and the
    // group count keep the Options defaults.
    options.wpm = settings.clamped().wpm;
    options.lightOnly = false;
    return options;
}

morse::Word patterns(const QString& group)
{
    morse::Word list;
    for (const QChar c : group) {
        // A character with no flag (flag < 0) is skipped, so the list can be shorter than the
        // group; a caller pairing the two must bound by both sizes.
        const FlagIndex flag = flagForCodeChar(char(c.toUpper().toLatin1()));
        if (flag < 0)
            continue;
        list << morse::pattern(flagCell(FlagColumn::Pattern, flag));
    }
    return list;
}

namespace {

Options inRange(Options options)
{
    // An out-of-range option never reaches the round: 0 groups become 1, and 500 become kMaxGroups
    // (100).
    options.wpm = std::clamp(options.wpm, MorseSettings::kMinWpm, MorseSettings::kMaxWpm);
    options.groups = std::clamp(options.groups, 1, kMaxGroups);
    return options;
}

QList<study::Task> groupsOf(const Options& options, quint32 seed)
{
    // A fresh generator for each seed, so the same number always draws the same groups.
    QRandomGenerator random(seed);
    return study::lampTasks(options.characters, random, options.groups);
}

} // namespace

// m_options is declared before m_round, so groupsOf already sees the clamped options; reordering
// those members would draw from the unclamped ones.
Session::Session(const Options& options, quint32 seed)
    : m_options(inRange(options)), m_seed(seed),
      m_round(study::Mode::Drill, groupsOf(m_options, seed))
{
    // Filled before any answer, so this holds every group of the drill.
    for (const study::Task& task : m_round.unanswered())
        m_groups << task.item;
}

QString Session::current() const
{
    const study::Task* task = m_round.current();
    // The round has no current task once finished, which gives the empty string.
    return task ? task->item : QString();
}

const GroupScore& Session::answer(const QString& typed)
{
    // Once finished nothing is scored, and the last score kept is returned again.
    if (const study::Task* task = m_round.current()) {
        m_scores << score(task->item, typed);
        m_round.answer(study::mark(*task, typed, 0), -1, false);
    }
    return m_scores.constLast();
}

bool Session::answer(const QString& typed, study::Recorder& recorder, qint64 elapsedMs,
                     qint64 nowMs)
{
    const study::Task* task = m_round.current();
    if (!task)
        return false;
    // The score is added before the recorder runs, so scores stay one per answered group even when
    // saving fails.
    m_scores << score(task->item, typed);
    const study::Answer* kept = recorder.answer(m_round, typed, elapsedMs, nowMs);
    return kept && kept->saved;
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
