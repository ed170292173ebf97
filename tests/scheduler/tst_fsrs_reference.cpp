// Replays review histories recorded from ts-fsrs (reference/histories.mjs) through the
// scheduler, with short-term learning on (the default) or off as the file says. State, learning
// step, due time, counts and last review must match exactly; stability and difficulty to within
// 1e-6 relative. The file to read is named by the environment variable FSRS_HISTORIES;
// reference/run.sh writes it and runs this test.

#include "scheduler/fsrs.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

// Bound on the relative error of stability and difficulty. For a recorded value of 10, the
// computed one may differ by at most 0.00001.
constexpr double kTolerance = 1e-6;

// One recorded step: the rating given at time now, then the card fields the reference produced.
// The fields are read from a "step" line in this declared order.
struct Expected
{
    int rating = 0;
    std::int64_t now = 0;
    int state = 0;
    int learningSteps = 0;
    std::int64_t due = 0;
    double stability = 0;
    double difficulty = 0;
    int reps = 0;
    int lapses = 0;
    std::int64_t lastReview = 0;
};

// The floor of 1e-300 keeps an expected 0 from dividing by zero; any nonzero actual then gives a
// huge error and fails. Example: actual 2.0000001 against expected 2 gives 1e-7 / 2 = 5e-8, within
// tolerance.
double relativeError(double actual, double expected)
{
    return std::abs(actual - expected) / std::max(std::abs(expected), 1e-300);
}

} // namespace

class TestFsrsReference : public QObject
{
    Q_OBJECT
private slots:
    void replayHistories();
};

void TestFsrsReference::replayHistories()
{
    const char* path = std::getenv("FSRS_HISTORIES");
    // If the variable is unset or empty, the test is skipped rather than failed.
    if (path == nullptr || *path == '\0')
        QSKIP("FSRS_HISTORIES names no file; run reference/run.sh");
    std::ifstream in(path);
    QVERIFY2(in, qPrintable(QStringLiteral("cannot read %1").arg(path)));

    // Empty until a "seed" line builds it with that line's mode, so a step read before any seed
    // line fails the bad-line check.
    std::optional<fsrs::Scheduler> scheduler;
    std::string seed = "?";
    std::string mode;
    long long declaredCount = -1;
    long long histories = 0;
    long long steps = 0;
    long long declaredSteps = -1;
    // Stays -1 until a "history" line is read, so a step before any history also fails the
    // bad-line check.
    long long history = -1;
    int step = 0;
    double worstStability = 0;
    double worstDifficulty = 0;
    fsrs::Card card;

    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        // The first word picks the line kind; lines of any other kind fall through every branch
        // and are ignored.
        fields >> kind;
        if (kind == "seed") {
            // A seed line gives the seed, the declared history count and the mode. A later seed
            // line would replace the scheduler.
            fields >> seed >> declaredCount >> mode;
            QVERIFY2(mode == "short-term" || mode == "long-term",
                     qPrintable(QString::fromStdString(line)));
            fsrs::Parameters parameters;
            parameters.enableShortTerm = mode == "short-term";
            scheduler.emplace(parameters);
        } else if (kind == "history") {
            std::int64_t start = 0;
            fields >> history >> start;
            // Each history restarts from a new card at its start time. step counts within this
            // history; steps counts over the whole file.
            card = fsrs::newCard(start);
            step = 0;
            ++histories;
        } else if (kind == "step") {
            Expected e;
            fields >> e.rating >> e.now >> e.state >> e.learningSteps >> e.due >> e.stability >>
                e.difficulty >> e.reps >> e.lapses >> e.lastReview;
            // fields turns false if any value failed to parse, so a short or malformed line fails
            // here before any review.
            QVERIFY2(fields && history >= 0 && scheduler,
                     qPrintable(QString::fromStdString("bad line: " + line)));
            ++step;
            ++steps;
            // The card the scheduler itself produced is fed back in, not the recorded one. The
            // first mismatch ends the test through QFAIL.
            card = scheduler->review(card, static_cast<fsrs::Rating>(e.rating), e.now);

            const double stabilityError = relativeError(card.stability, e.stability);
            const double difficultyError = relativeError(card.difficulty, e.difficulty);
            worstStability = std::max(worstStability, stabilityError);
            worstDifficulty = std::max(worstDifficulty, difficultyError);
            // Everything except stability and difficulty must match exactly.
            const bool same = static_cast<int>(card.state) == e.state &&
                              card.learningSteps == e.learningSteps && card.due == e.due &&
                              card.reps == e.reps && card.lapses == e.lapses &&
                              card.lastReview == e.lastReview && stabilityError <= kTolerance &&
                              difficultyError <= kTolerance;
            if (!same) {
                // The mode is marker %22, placed after the seed. arg fills the lowest-numbered
                // marker left, so the calls below run from %1 to %22. Doubles print with 17
                // significant digits so a small drift shows.
                const QString message =
                    QStringLiteral("seed %1 %22, history %2, step %3 (rating %4 at %5):\n"
                                   "  expected state %6 step %7 due %8 S %9 D %10 reps %11 "
                                   "lapses %12 last %13\n"
                                   "  got      state %14 step %15 due %16 S %17 D %18 reps %19 "
                                   "lapses %20 last %21")
                        .arg(QString::fromStdString(seed))
                        .arg(history)
                        .arg(step)
                        .arg(e.rating)
                        .arg(e.now)
                        .arg(e.state)
                        .arg(e.learningSteps)
                        .arg(e.due)
                        .arg(e.stability, 0, 'g', 17)
                        .arg(e.difficulty, 0, 'g', 17)
                        .arg(e.reps)
                        .arg(e.lapses)
                        .arg(e.lastReview)
                        .arg(static_cast<int>(card.state))
                        .arg(card.learningSteps)
                        .arg(card.due)
                        .arg(card.stability, 0, 'g', 17)
                        .arg(card.difficulty, 0, 'g', 17)
                        .arg(card.reps)
                        .arg(card.lapses)
                        .arg(card.lastReview)
                        .arg(QString::fromStdString(mode));
                QFAIL(qPrintable(message));
            }
        } else if (kind == "end") {
            // The end line gives the number of steps the writer produced.
            fields >> declaredSteps;
        }
    }

    // A cut-short file must not pass as a short run.
    QCOMPARE(declaredSteps, steps);
    // Histories must equal the count declared on the seed line, and there must be at least 1000,
    // so a tiny file cannot pass.
    QCOMPARE(histories, declaredCount);
    QVERIFY(histories >= 1000);
    // The worst errors are reported even when every step matched.
    qInfo("seed %s %s: %lld histories, %lld reviews matched; largest relative error: stability "
          "%.3g, difficulty %.3g",
          seed.c_str(), mode.c_str(), histories, steps, worstStability, worstDifficulty);
}

QTEST_APPLESS_MAIN(TestFsrsReference)
#include "tst_fsrs_reference.moc"
