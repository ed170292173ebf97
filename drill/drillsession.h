#pragma once
// One signal-lamp drill, without widgets: its options and presets, the groups it sends (drawn
// from a seedable generator) as a study round, the learner's answers scored as they come and
// each kept as an attempt, and the drill's total that the progress store keeps beside them.
// The drill window runs one; the tests run them directly.

#include "morse/timeline.h"
#include "progress/records.h"
#include "study/examnumber.h"
#include "study/lampgroups.h"
#include "study/round.h"
#include "study/scoring.h"

#include <QList>
#include <QRandomGenerator>
#include <QString>

struct MorseSettings;

namespace study {
class Recorder;
}

namespace drill {

/** The name the drill's answers are kept under. */
inline constexpr const char* kDrillName = "Signal-lamp drill";
inline constexpr int kDefaultGroups = 10;
inline constexpr int kMaxGroups = 100;
inline constexpr int kExamWpm = 4;
/** A drill's number, the seed of its groups, is an exam number. */
inline constexpr quint32 kMaxNumber = study::ExamNumber::kMax;

struct Options
{
    int wpm = kExamWpm;
    Characters characters = Characters::Letters;
    bool lightOnly = true;
    int groups = kDefaultGroups;
    bool operator==(const Options&) const = default;
};

/** The flashing-light exam: 4 words a minute, letters, light only. */
Options examPreset();
/** Practice: the speed of the Morse settings, light and sound, letters. */
Options practicePreset(const MorseSettings& settings);

/** The Morse patterns of the characters of `group` ("0" dah, "1" dit), one a character. */
morse::Word patterns(const QString& group);

class Session
{
public:
    /** A drill of `options` (brought into range) whose groups come from `seed`. */
    Session(const Options& options, quint32 seed);

    const Options& options() const { return m_options; }
    quint32 seed() const { return m_seed; }
    const QList<QString>& groups() const { return m_groups; }
    /** The group being sent, or an empty string once every group is answered. */
    QString current() const;
    /** 1-based number of the current group. */
    int number() const { return m_round.number(); }
    int count() const { return m_round.count(); }
    bool finished() const { return m_round.finished(); }

    /** Scores `typed` for the current group and moves on; ignored once finished. */
    const GroupScore& answer(const QString& typed);
    /** The same, keeping the answer through `recorder`, given `elapsedMs` after the group was
     *  sent, at `nowMs`; whether it was kept. */
    bool answer(const QString& typed, study::Recorder& recorder, qint64 elapsedMs, qint64 nowMs);
    const QList<GroupScore>& scores() const { return m_scores; }
    /** The drill as a round of lamp groups, each answer marked. */
    const study::Round& round() const { return m_round; }

    int sentCharacters() const;
    int rightCharacters() const;
    /** The drill as the progress store keeps it, taken at `takenAtMs` (UTC). */
    progress::Drill result(qint64 takenAtMs) const;

private:
    Options m_options;
    quint32 m_seed = 0;
    QList<QString> m_groups;
    study::Round m_round;
    QList<GroupScore> m_scores;
};

} // namespace drill
