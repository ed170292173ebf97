#include "scheduler/fsrs.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace fsrs {

namespace {

constexpr std::int64_t kMinuteMs = 60 * 1000;
constexpr std::int64_t kDayMs = 24 * 60 * kMinuteMs;
// Learning steps of a day or more move the card to review at once.
constexpr int kDayMinutes = 24 * 60;

// Allowed range of each weight; w19's lower end depends on short-term learning and the upper end
// of w17 and w18 on the number of relearning steps.
inline constexpr auto kWeightBounds = std::to_array<std::pair<double, double>>({
    {0.001, 100},  {0.001, 100},  {0.001, 100}, {0.001, 100}, {1, 10},      {0.001, 4},
    {0.001, 4},    {0.001, 0.75}, {0, 4.5},     {0, 0.8},     {0.001, 3.5}, {0.001, 5},
    {0.001, 0.25}, {0.001, 0.9},  {0, 4},       {0, 1},       {1, 6},       {0, 2},
    {0, 2},        {0.01, 0.8},   {0.1, 0.8},
});
constexpr double kShortTermCeiling = 2;

double clamp(double value, double low, double high)
{
    return std::min(std::max(value, low), high);
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// A weight that is not a number counts as 0, as a missing one does.
double orZero(double x)
{
    return std::isnan(x) ? 0 : x;
}

std::array<double, 21> clampedWeights(const std::array<double, 21>& w, int relearningSteps,
                                      bool enableShortTerm)
{
    auto bounds = kWeightBounds;
    if (!enableShortTerm)
        bounds[19].first = 0;
    if (relearningSteps > 1) {
        // More relearning steps lower the ceiling of w17 and w18 so that a lapse cannot end
        // with more stability than it started with.
        const double w11 = clamp(orZero(w[11]), bounds[11].first, bounds[11].second);
        const double w13 = clamp(orZero(w[13]), bounds[13].first, bounds[13].second);
        const double w14 = clamp(orZero(w[14]), bounds[14].first, bounds[14].second);
        const double value =
            -(std::log(w11) + std::log(std::pow(2, w13) - 1) + w14 * 0.3) / relearningSteps;
        const double ceiling =
            clamp(roundTo8(std::sqrt(std::max(value, 0.0))), 0.01, kShortTermCeiling);
        bounds[17].second = ceiling;
        bounds[18].second = ceiling;
    }
    std::array<double, 21> clamped{};
    for (std::size_t i = 0; i < w.size(); ++i)
        clamped[i] = clamp(orZero(w[i]), bounds[i].first, bounds[i].second);
    return clamped;
}

void checkSteps(const std::vector<int>& steps)
{
    for (int minutes : steps) {
        if (minutes < 0)
            throw std::invalid_argument("learning step of " + std::to_string(minutes) + " minutes");
    }
}

} // namespace

Card newCard(std::int64_t nowMs)
{
    Card card;
    card.due = nowMs;
    return card;
}

std::int64_t calendarDaysBetween(std::int64_t fromMs, std::int64_t toMs)
{
    return floorDiv(toMs, kDayMs) - floorDiv(fromMs, kDayMs);
}

double roundHalfUp(double x)
{
    const double down = std::floor(x);
    return x - down >= 0.5 ? down + 1 : down;
}

double roundTo8(double x)
{
    return roundHalfUp(x * 1e8) / 1e8;
}

Scheduler::Scheduler(Parameters parameters) : m_parameters(std::move(parameters))
{
    Parameters& p = m_parameters;
    if (p.requestRetention == 0 || std::isnan(p.requestRetention))
        p.requestRetention = 0.9;
    if (p.maximumInterval == 0)
        p.maximumInterval = 36500;
    if (p.requestRetention <= 0 || p.requestRetention > 1)
        throw std::invalid_argument("requested retention must lie in (0, 1]");
    checkSteps(p.learningStepsMinutes);
    checkSteps(p.relearningStepsMinutes);
    p.w = clampedWeights(p.w, static_cast<int>(p.relearningStepsMinutes.size()), p.enableShortTerm);

    m_decay = -p.w[20];
    m_factor = roundTo8(std::exp(std::pow(m_decay, -1) * std::log(0.9)) - 1);
    m_intervalModifier = roundTo8((std::pow(p.requestRetention, 1 / m_decay) - 1) / m_factor);
}

double Scheduler::forgettingCurve(double elapsedDays, double stability) const
{
    return roundTo8(std::pow(1 + m_factor * elapsedDays / stability, m_decay));
}

int Scheduler::nextInterval(double stability) const
{
    const double days = std::min(std::max(1.0, roundHalfUp(stability * m_intervalModifier)),
                                 static_cast<double>(m_parameters.maximumInterval));
    return static_cast<int>(days);
}

double Scheduler::retrievability(const Card& card, std::int64_t nowMs) const
{
    if (card.state == State::New || card.lastReview < 0)
        return 0;
    // Unlike scheduling, which counts calendar days, this counts whole 24-hour periods.
    const std::int64_t days = std::max<std::int64_t>(floorDiv(nowMs - card.lastReview, kDayMs), 0);
    return forgettingCurve(static_cast<double>(days), roundTo8(card.stability));
}

double Scheduler::initDifficulty(Rating rating) const
{
    const auto& w = m_parameters.w;
    return roundTo8(w[4] - std::exp((static_cast<int>(rating) - 1) * w[5]) + 1);
}

double Scheduler::nextDifficulty(double difficulty, Rating rating) const
{
    const auto& w = m_parameters.w;
    const double delta = -w[6] * (static_cast<int>(rating) - 3);
    // Linear damping: the closer to 10, the smaller the step up.
    const double next = difficulty + roundTo8(delta * (10 - difficulty) / 9);
    // Mean reversion towards the difficulty of a first Easy, which is not clamped here.
    const double reverted = roundTo8(w[7] * initDifficulty(Rating::Easy) + (1 - w[7]) * next);
    return clamp(reverted, 1, 10);
}

double Scheduler::nextRecallStability(double d, double s, double r, Rating rating) const
{
    const auto& w = m_parameters.w;
    const double hardPenalty = rating == Rating::Hard ? w[15] : 1;
    const double easyBonus = rating == Rating::Easy ? w[16] : 1;
    return roundTo8(clamp(s * (1 + std::exp(w[8]) * (11 - d) * std::pow(s, -w[9]) *
                                       (std::exp((1 - r) * w[10]) - 1) * hardPenalty * easyBonus),
                          kMinStability, kMaxStability));
}

double Scheduler::nextForgetStability(double d, double s, double r) const
{
    const auto& w = m_parameters.w;
    return roundTo8(clamp(w[11] * std::pow(d, -w[12]) * (std::pow(s + 1, w[13]) - 1) *
                              std::exp((1 - r) * w[14]),
                          kMinStability, kMaxStability));
}

double Scheduler::nextShortTermStability(double s, Rating rating) const
{
    const auto& w = m_parameters.w;
    const int g = static_cast<int>(rating);
    const double increase = std::pow(s, -w[19]) * std::exp(w[17] * (g - 3 + w[18]));
    // Only Again may lower stability on a same-day review.
    const double masked = rating >= Rating::Hard ? std::max(increase, 1.0) : increase;
    return roundTo8(clamp(s * masked, kMinStability, kMaxStability));
}

Scheduler::Memory Scheduler::nextMemory(Memory memory, std::int64_t elapsedDays, Rating rating,
                                        double retrievability) const
{
    const auto& w = m_parameters.w;
    const double d = memory.difficulty;
    const double s = memory.stability;
    if (elapsedDays < 0)
        throw std::invalid_argument("review on a day before the last review");
    if (d == 0 && s == 0) {
        const double s0 = std::max(w[static_cast<int>(rating) - 1], 0.1);
        return {clamp(initDifficulty(rating), 1, 10), s0};
    }
    if (d < 1 || s < kMinStability)
        throw std::invalid_argument("card with difficulty below 1 or stability below minimum");

    double nextS = 0;
    if (elapsedDays == 0 && m_parameters.enableShortTerm) {
        nextS = nextShortTermStability(s, rating);
    } else if (rating == Rating::Again) {
        const double afterFail = nextForgetStability(d, s, retrievability);
        const double w17 = m_parameters.enableShortTerm ? w[17] : 0;
        const double w18 = m_parameters.enableShortTerm ? w[18] : 0;
        // A lapse never leaves more stability than the short-term loss would.
        const double floorS = s / std::exp(w17 * w18);
        nextS = clamp(roundTo8(floorS), kMinStability, afterFail);
    } else {
        nextS = nextRecallStability(d, s, retrievability, rating);
    }
    return {nextDifficulty(d, rating), nextS};
}

Scheduler::StepInfo Scheduler::learningStep(State state, int step, Rating rating) const
{
    const bool relearning = state == State::Relearning || state == State::Review;
    const auto& steps =
        relearning ? m_parameters.relearningStepsMinutes : m_parameters.learningStepsMinutes;
    const int count = static_cast<int>(steps.size());
    if (count == 0 || step >= count)
        return {};
    if (state == State::Review)
        return rating == Rating::Again ? StepInfo{steps[std::max(0, step)], 0} : StepInfo{};

    switch (rating) {
    case Rating::Again:
        return {steps[0], 0};
    case Rating::Hard: {
        const double minutes = count == 1 ? steps[0] * 1.5 : (steps[0] + steps[1]) / 2.0;
        return {static_cast<int>(roundHalfUp(minutes)), step};
    }
    case Rating::Good:
        if (step + 1 >= 0 && step + 1 < count && steps[step + 1] != 0)
            return {steps[step + 1], step + 1};
        return {};
    case Rating::Easy:
        return {};
    }
    return {};
}

void Scheduler::applyLearningSteps(Card& next, const Card& current, Rating rating, State toState,
                                   std::int64_t nowMs) const
{
    const StepInfo info = learningStep(current.state, current.learningSteps, rating);
    const int minutes = std::max(0, info.minutes);
    const int nextStep = std::max(0, info.nextStep);
    if (minutes > 0 && minutes < kDayMinutes) {
        next.learningSteps = nextStep;
        next.state = toState;
        next.due = nowMs + minutes * kMinuteMs;
        return;
    }
    next.state = State::Review;
    if (minutes >= kDayMinutes) {
        next.learningSteps = nextStep;
        next.due = nowMs + minutes * kMinuteMs;
    } else {
        next.learningSteps = 0;
        next.due = nowMs + nextInterval(next.stability) * kDayMs;
    }
}

Card Scheduler::review(const Card& card, Rating rating, std::int64_t nowMs) const
{
    if (rating < Rating::Again || rating > Rating::Easy)
        throw std::invalid_argument("rating outside 1..4");

    std::int64_t elapsedDays = 0;
    if (card.state != State::New && card.lastReview >= 0)
        elapsedDays = calendarDaysBetween(card.lastReview, nowMs);

    Card current = card;
    current.lastReview = nowMs;
    current.reps += 1;
    const Memory memory{current.difficulty, current.stability};
    // Unused for a card that has never been reviewed.
    const double r = forgettingCurve(static_cast<double>(elapsedDays), memory.stability);

    if (!m_parameters.enableShortTerm)
        return reviewLongTerm(card, current, memory, elapsedDays, r, rating, nowMs);

    if (card.state != State::Review) {
        // New, Learning and Relearning cards follow the learning steps.
        const Memory after = nextMemory(memory, elapsedDays, rating, r);
        Card next = current;
        next.difficulty = after.difficulty;
        next.stability = after.stability;
        const State toState = card.state == State::New ? State::Learning : card.state;
        applyLearningSteps(next, current, rating, toState, nowMs);
        return next;
    }

    Card next = current;
    if (rating == Rating::Again) {
        const Memory after = nextMemory(memory, elapsedDays, Rating::Again, r);
        next.difficulty = after.difficulty;
        next.stability = after.stability;
        applyLearningSteps(next, current, Rating::Again, State::Relearning, nowMs);
        next.lapses += 1;
        return next;
    }

    // Hard, Good and Easy keep their intervals apart: Hard no longer than Good, Good at least a
    // day longer than Hard, Easy at least a day longer than Good.
    const Memory hard = nextMemory(memory, elapsedDays, Rating::Hard, r);
    const Memory good = nextMemory(memory, elapsedDays, Rating::Good, r);
    const Memory easy = nextMemory(memory, elapsedDays, Rating::Easy, r);
    int hardDays = nextInterval(hard.stability);
    int goodDays = nextInterval(good.stability);
    hardDays = std::min(hardDays, goodDays);
    goodDays = std::max(goodDays, hardDays + 1);
    const int easyDays = std::max(nextInterval(easy.stability), goodDays + 1);

    const Memory& chosen = rating == Rating::Hard ? hard : rating == Rating::Good ? good : easy;
    const int days = rating == Rating::Hard   ? hardDays
                     : rating == Rating::Good ? goodDays
                                              : easyDays;
    next.difficulty = chosen.difficulty;
    next.stability = chosen.stability;
    next.state = State::Review;
    next.learningSteps = 0;
    next.due = nowMs + days * kDayMs;
    return next;
}

Card Scheduler::reviewLongTerm(const Card& card, const Card& current, Memory memory,
                               std::int64_t elapsedDays, double r, Rating rating,
                               std::int64_t nowMs) const
{
    // Without short-term learning every answer schedules whole days, spaced apart as for a
    // review card, and Again counts as a lapse for every card but a new one.
    std::array<Memory, 4> after{};
    std::array<int, 4> days{};
    for (int g = 1; g <= 4; ++g) {
        after[g - 1] = nextMemory(memory, elapsedDays, static_cast<Rating>(g), r);
        days[g - 1] = nextInterval(after[g - 1].stability);
    }
    days[0] = std::min(days[0], days[1]);
    days[1] = std::max(days[1], days[0] + 1);
    days[2] = std::max(days[2], days[1] + 1);
    days[3] = std::max(days[3], days[2] + 1);

    const int index = static_cast<int>(rating) - 1;
    Card next = current;
    next.difficulty = after[index].difficulty;
    next.stability = after[index].stability;
    next.state = State::Review;
    next.learningSteps = 0;
    next.due = nowMs + days[index] * kDayMs;
    if (rating == Rating::Again && card.state != State::New)
        next.lapses += 1;
    return next;
}

} // namespace fsrs
