/*
 * Builds the flashing-light exam from its number, then scores it, records its answers and turns it
 * into a progress record. plan() seeds one QRandomGenerator with the number and draws, in a fixed
 * order, the identity, the groups and five distinct signals. Each signal becomes a code group
 * offering three plausible wrong meanings, so changing the order of any draw changes the exam
 * every number gives. tasks() and given() list questions and answers in the same order, which
 * keep() depends on when it records each answer in the round.
 */
#include "drill/lampexam.h"

#include "codes/deck.h"
#include "drill/drillsession.h"
#include "morse/morsetiming.h"
#include "study/recorder.h"

#include <QRandomGenerator>

#include <algorithm>
#include <vector>

namespace drill::exam {

namespace {

// How many of the most plausible wrong meanings the three offered are drawn from.
constexpr int kPool = 6;

struct Signal
{
    QString code;
    QString meaning;
    QString item; // the deck item that stands for it
};

// True only for a non-empty string of A–Z and digits: "NC" and "K" pass, but "" and "N-C" fail.
bool sendable(const QString& code)
{
    return !code.isEmpty() && std::all_of(code.cbegin(), code.cend(), [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c.isDigit();
    });
}

// The signals a code group is drawn from: the letter flags' single-letter signals and the
// two-flag signals, each with its meaning, in the deck's order.
const std::vector<Signal>& signalsToSend()
{
    // Built once on first use and never changed afterwards, so the Signal pointers that
    // codeGroup() keeps stay valid.
    static const std::vector<Signal> list = [] {
        std::vector<Signal> out;
        for (const deck::Item& item : deck::items()) {
            const QString meaning = deck::meaning(item);
            // A flag's code is its id after the first ':'. With no colon, indexOf gives -1, so the
            // whole id is taken.
            QString code = item.isFlag() ? item.id.mid(item.id.indexOf(QLatin1Char(':')) + 1)
                                         : deck::name(item);
            code = code.toUpper();
            // Flags are kept only when their code is a single letter.
            if (item.isFlag() && !(code.size() == 1 && code.front().isLetter()))
                continue;
            if (!meaning.isEmpty() && sendable(code))
                out.push_back({code, meaning, item.id});
        }
        return out;
    }();
    return list;
}

// How plausible the meaning of `other` is for a code group `code` read from the lamp: codes that
// share their first character, their second, or their length read alike.
int closeness(const QString& code, const QString& other)
{
    // Scores range from 0 to 4, and both codes must be non-empty. "NC" against "NE" scores 2 + 1 =
    // 3, for the same first character and length. "NC" against "K" scores 0.
    int score = 0;
    if (code.front() == other.front())
        score += 2;
    if (code.size() > 1 && other.size() > 1 && code.at(1) == other.at(1))
        score += 1;
    if (code.size() == other.size())
        score += 1;
    return score;
}

CodeGroup codeGroup(const Signal& signal, QRandomGenerator& random)
{
    struct Candidate
    {
        const Signal* signal;
        int score;
        quint32 tie;
    };
    std::vector<Candidate> candidates;
    // Skipping the same code and the same meaning keeps the right meaning from being offered
    // twice.
    for (const Signal& other : signalsToSend())
        if (other.code != signal.code && other.meaning != signal.meaning)
            candidates.push_back({&other, closeness(signal.code, other.code), random.generate()});
    // Most plausible first. Equal scores are ordered by the random tie numbers, so their order
    // varies from exam to exam but is the same for each number.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.score != b.score ? a.score > b.score : a.tie < b.tie;
    });
    // Up to kPool distinct meanings, with poolItems kept in parallel so each meaning's deck item
    // stays beside it.
    QStringList pool;
    QStringList poolItems;
    for (const Candidate& c : candidates) {
        if (!pool.contains(c.signal->meaning)) {
            pool << c.signal->meaning;
            poolItems << c.signal->item;
        }
        if (pool.size() == kPool)
            break;
    }
    CodeGroup group{signal.code, signal.meaning, {}, -1, signal.item, {}};
    // Draws at random up to kChoices - 1 wrong meanings from the pool, or fewer when the pool is
    // smaller.
    while (group.choices.size() < kChoices - 1 && !pool.isEmpty()) {
        const int at = random.bounded(int(pool.size()));
        group.choices << pool.takeAt(at);
        group.choiceItems << poolItems.takeAt(at);
    }
    // bounded(n + 1) gives 0 to n, so with three wrong meanings the right one lands anywhere from
    // first to last.
    group.rightChoice = random.bounded(int(group.choices.size()) + 1);
    group.choices.insert(group.rightChoice, signal.meaning);
    group.choiceItems.insert(group.rightChoice, signal.item);
    return group;
}

} // namespace

QStringList Plan::sentWords() const
{
    // For example: DE, the identity, each group twice, AR, YU, then the five codes.
    QStringList words{QStringLiteral("DE"), identity};
    for (const QString& g : groups)
        words << g << g;
    words << QStringLiteral("AR") << QStringLiteral("YU");
    for (const CodeGroup& c : codes)
        words << c.code;
    return words;
}

QList<morse::Word> Plan::sentPatterns() const
{
    QList<morse::Word> list;
    for (const QString& w : sentWords()) {
        // AR, a procedure character: its letters run together as one character.
        if (w == QLatin1String("AR"))
            list << morse::Word{patterns(w).join()};
        else
            list << patterns(w);
    }
    return list;
}

Plan plan(quint32 number)
{
    Plan p;
    // The generator is seeded with the in-range value, so numbers brought to the same value give
    // the same exam.
    p.number = study::ExamNumber(number).value();
    QRandomGenerator random(p.number);
    p.identity = randomGroup(Characters::Letters, random, kIdentityLength);
    for (int i = 0; i < kGroups; ++i)
        p.groups << randomGroup(Characters::Both, random, kGroupLength);
    const std::vector<Signal>& from = signalsToSend();
    QList<int> chosen;
    // Draws indices until five distinct ones are found, which needs at least kCodeGroups signals
    // in the list.
    while (chosen.size() < kCodeGroups) {
        const int at = random.bounded(int(from.size()));
        if (!chosen.contains(at))
            chosen << at;
    }
    for (int at : chosen)
        p.codes << codeGroup(from[std::size_t(at)], random);
    return p;
}

Score score(const Plan& plan, const Answers& answers)
{
    Score s;
    s.identity = drill::score(plan.identity, answers.identity);
    s.plainPoints = s.identity.right;
    for (qsizetype i = 0; i < plan.groups.size(); ++i) {
        // value(i) gives an empty string for a group that was not typed, and that scores no
        // characters.
        s.groups << drill::score(plan.groups[i], answers.groups.value(i));
        s.plainPoints += s.groups.constLast().right;
    }
    for (qsizetype i = 0; i < plan.codes.size(); ++i) {
        // An unanswered choice is -1, which never equals a rightChoice at or above 0.
        const bool right = answers.choices.value(i, -1) == plan.codes[i].rightChoice;
        s.meaningsRight << right;
        if (right)
            s.codePoints += kPointsPerMeaning;
    }
    return s;
}

QList<study::Task> tasks(const Plan& plan)
{
    QList<study::Task> list{study::groupTask(study::Kind::ReadLamp, plan.identity)};
    for (const QString& group : plan.groups)
        list << study::groupTask(study::Kind::ReadLamp, group);
    for (const CodeGroup& code : plan.codes) {
        study::Task task;
        task.kind = study::Kind::Choose;
        task.item = code.item;
        task.choices = code.choiceItems;
        list << task;
    }
    return list;
}

QStringList given(const Plan& plan, const Answers& answers)
{
    QStringList list{answers.identity};
    for (qsizetype i = 0; i < plan.groups.size(); ++i)
        list << answers.groups.value(i);
    for (qsizetype i = 0; i < plan.codes.size(); ++i)
        list << plan.codes[i].choiceItems.value(answers.choices.value(i, -1));
    return list;
}

int keep(const Plan& plan, const Answers& answers, study::Round& round, study::Recorder& recorder,
         qint64 nowMs)
{
    int lost = 0;
    // Every answer gets the same elapsed time, because all of them are kept at once when the exam
    // ends.
    const qint64 elapsed = nowMs - round.startedAt();
    for (const QString& answer : given(plan, answers)) {
        const study::Answer* kept = recorder.answer(round, answer, elapsed, nowMs);
        // A missing answer or one that could not be saved counts as lost.
        if (!kept || !kept->saved)
            ++lost;
    }
    return lost;
}

progress::Drill result(const Plan& plan, const Score& score, const Conditions& conditions,
                       qint64 takenAtMs)
{
    progress::Drill d;
    d.takenAt = takenAtMs;
    d.wpm = conditions.sending.wpm;
    d.characters = storedWord(Characters::Both);
    d.sent = kTotalPoints;
    d.right = score.points();
    // Missed characters come only from the identity and groups; code meanings play no part.
    d.missed = mostMissed(QList<GroupScore>{score.identity} + score.groups);
    d.lightOnly = conditions.lightOnly;
    d.examNumber = int(plan.number);
    d.plainPoints = score.plainPoints;
    d.codePoints = score.codePoints;
    d.handSent = conditions.sending.handSent;
    d.acrossWater = conditions.acrossWater;
    const int wpm = conditions.sending.wpm;
    const int overall = morsetiming::overallWpm(wpm, conditions.sending.letterSpacingWpm);
    // Kept only when the stretched gaps lower the overall speed; for example, 8 wpm slowed to 5
    // keeps 5. Otherwise 0 is stored, meaning even timing.
    d.letterSpacingWpm = overall < wpm ? overall : 0;
    return d;
}

} // namespace drill::exam
