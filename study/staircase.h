#pragma once
// How long a flash round shows its picture: a three-down one-up staircase on a logarithmic scale.
// The display time starts at a second; after three right answers in a row it shrinks by one step,
// after one wrong answer it grows by one step, each step the same factor (a tenth of a decade,
// about a quarter). Three right in a row are as likely as not at the time where a learner is
// right with probability 0.5^(1/3), about four times in five, so the times settle round that
// point. The shortest time is one frame of the screen; the longest five steps above a second,
// about three seconds (a picture shown longer is no longer a glimpse). Each turn of the staircase
// (down after going up, or up after going down) is a reversal; the threshold is the geometric mean
// of the last six reversals' times (their mean on the logarithmic scale), and a staircase with
// fewer reversals has not settled. Widget-free.

#include <QList>

#include <optional>

namespace study {

/** The first display time, ms. */
inline constexpr double kFlashStartMs = 1000;
/** One step of the staircase in decades: each step multiplies or divides by 10^0.1. */
inline constexpr double kFlashStepDecades = 0.1;
/** Steps above kFlashStartMs the display time never passes. */
inline constexpr int kFlashLongestSteps = 5;
/** Right answers in a row that shorten the display time. */
inline constexpr int kFlashRightToShorten = 3;
/** Reversals the threshold is the mean of; a staircase with fewer has not settled. */
inline constexpr int kFlashThresholdReversals = 6;
/** One frame of a screen refreshed 60 times a second, ms: the shortest display time unless the
 *  screen says otherwise. */
inline constexpr double kDefaultFrameMs = 1000.0 / 60;

class Staircase
{
public:
    /** A staircase that starts at `startMs` and never goes below `frameMs`. */
    explicit Staircase(double frameMs = kDefaultFrameMs, double startMs = kFlashStartMs);

    /** How long the next picture is shown, ms. */
    double displayMs() const;
    /** Moves the staircase by an answer given at the current display time. */
    void answer(bool right);

    /** The display times at which the staircase turned, in order. */
    const QList<double>& reversals() const { return m_reversals; }
    /** The geometric mean of the last kFlashThresholdReversals reversals; none before there are
     *  that many. */
    std::optional<double> thresholdMs() const;
    double frameMs() const { return m_frameMs; }

private:
    double m_frameMs;
    double m_level; // log10 of the display time
    int m_rightInRow = 0;
    int m_lastStep = 0; // -1 down, +1 up, 0 before the first step
    QList<double> m_reversals;
};

} // namespace study
