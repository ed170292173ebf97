#pragma once
// The review scheduler: decides when a flag is next shown, from how well it was recalled.
//
// It is FSRS-6 with short-term learning steps, computed the way ts-fsrs 5.4.2 computes it
// without fuzz: stability and difficulty are rounded to 8 decimals after every step, days since
// the last review count UTC calendar days, and learning steps are counted in minutes. Turning off
// short-term learning schedules every answer in whole days instead. All times are UTC
// milliseconds since the epoch and are passed in, never read from a clock.

#include <array>
#include <cstdint>
#include <vector>

namespace fsrs {

enum class State : int { New = 0, Learning = 1, Review = 2, Relearning = 3 };
enum class Rating : int { Again = 1, Hard = 2, Good = 3, Easy = 4 };

/** The default FSRS-6 weights w0..w20. */
inline constexpr auto kDefaultWeights = std::to_array<double>(
    {0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
     1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542});

inline constexpr double kMinStability = 0.001;
inline constexpr double kMaxStability = 36500;

struct Card
{
    State state = State::New;
    int learningSteps = 0; // index into the (re)learning steps
    std::int64_t due = 0;
    double stability = 0;
    double difficulty = 0;
    int reps = 0;
    int lapses = 0;
    std::int64_t lastReview = -1; // -1: never reviewed

    bool operator==(const Card&) const = default;
};

struct Parameters
{
    std::array<double, 21> w = kDefaultWeights;
    double requestRetention = 0.9;
    int maximumInterval = 36500;
    bool enableShortTerm = true;
    std::vector<int> learningStepsMinutes{1, 10};
    std::vector<int> relearningStepsMinutes{10};
};

/** A card never seen, due at nowMs. */
Card newCard(std::int64_t nowMs);

/** Whole UTC calendar days from the day of fromMs to the day of toMs. */
std::int64_t calendarDaysBetween(std::int64_t fromMs, std::int64_t toMs);

/** JavaScript's Math.round: halves go up, towards +infinity. */
double roundHalfUp(double x);

/** x rounded to 8 decimals as the scheduler stores stability and difficulty. */
double roundTo8(double x);

class Scheduler
{
public:
    /** Weights out of range are clamped; throws std::invalid_argument for a retention outside
     * (0, 1]. */
    explicit Scheduler(Parameters parameters = {});

    /** The card after a review at nowMs; throws std::invalid_argument if nowMs lies on a UTC
     * day before the card's last review. */
    Card review(const Card& card, Rating rating, std::int64_t nowMs) const;
    /** Probability of recall at nowMs, counting whole 24-hour days since the last review; 0 for
     * a new card. */
    double retrievability(const Card& card, std::int64_t nowMs) const;

    /** The parameters in use, weights clamped. */
    const Parameters& parameters() const { return m_parameters; }
    /** Days of stability that give one day of interval at the requested retention. */
    double intervalModifier() const { return m_intervalModifier; }

    /** Probability of recall after elapsedDays at the given stability. */
    double forgettingCurve(double elapsedDays, double stability) const;
    /** Days until the next review for a stability, at least 1, at most the maximum interval. */
    int nextInterval(double stability) const;

private:
    struct Memory
    {
        double difficulty;
        double stability;
    };
    struct StepInfo
    {
        int minutes = 0;
        int nextStep = 0;
    };

    Memory nextMemory(Memory memory, std::int64_t elapsedDays, Rating rating,
                      double retrievability) const;
    double initDifficulty(Rating rating) const;
    double nextDifficulty(double difficulty, Rating rating) const;
    double nextRecallStability(double d, double s, double r, Rating rating) const;
    double nextForgetStability(double d, double s, double r) const;
    double nextShortTermStability(double s, Rating rating) const;
    StepInfo learningStep(State state, int step, Rating rating) const;
    void applyLearningSteps(Card& next, const Card& current, Rating rating, State toState,
                            std::int64_t nowMs) const;
    Card reviewLongTerm(const Card& card, const Card& current, Memory memory,
                        std::int64_t elapsedDays, double r, Rating rating,
                        std::int64_t nowMs) const;

    Parameters m_parameters;
    double m_decay = 0;
    double m_factor = 0;
    double m_intervalModifier = 0;
};

} // namespace fsrs
