/*
 * Turns words of '0'/'1' patterns into timed segments. timeline() walks words, characters and
 * elements, choosing which mark comes next, and a Builder gives each mark its length and appends
 * it. The Builder holds the dit length, the stretch for letter and word gaps, a running exact time
 * in ms, and a generator seeded from the sending, so hand-sent lengths repeat for the same seed.
 * standardUnits() and handSentBounds() give the lengths and the limits the Builder draws within.
 */
#include "morse/timeline.h"

#include "morse/morsetiming.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace morse {

namespace {

// A standard normal draw (Box-Muller) from the generator alone, so that a seed sends the same
// lengths whatever the C++ library.
double normal(QRandomGenerator& random)
{
    // generateDouble gives [0, 1), so subtracting from one keeps the logarithm away from zero.
    const double u1 = 1.0 - random.generateDouble(); // in (0, 1]
    const double u2 = random.generateDouble();
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}

bool isElement(char c)
{
    return c == '0' || c == '1';
}

class Builder
{
public:
    explicit Builder(const Sending& sending) : m_sending(sending), m_random(sending.seed)
    {
        const int wpm = std::max(1, sending.wpm);
        const morsetiming::Timing timing = morsetiming::standard(wpm, sending.letterSpacingWpm);
        m_ditMs = timing.ditMs;
        // Standard spacing puts three dits in a letter gap; the ratio of the timing's letter gap
        // to that is the stretch, which is 1 when letter spacing changes nothing.
        m_stretch = timing.characterGapMs / (standardUnits(Mark::LetterGap) * m_ditMs);
    }

    void add(Mark mark)
    {
        const bool gapStretched = mark == Mark::LetterGap || mark == Mark::WordGap;
        double units = standardUnits(mark) * (gapStretched ? m_stretch : 1.0);
        if (m_sending.handSent) {
            const auto [low, high] = handSentBounds(mark, m_stretch);
            // For example, a dah with a draw of 1.0 becomes 3 × 1.15 = 3.45 dits, inside its
            // bounds. A dit with a draw of −5 becomes 0.25 and is raised to the 0.3 floor.
            units = std::clamp(units * (1.0 + kHandSpread * normal(m_random)), low, high);
        }
        // Boundaries are rounded, not lengths, so that rounding never adds up along the exam.
        const qint64 start = std::llround(m_atMs);
        m_atMs += units * m_ditMs;
        const bool lit = mark == Mark::Dit || mark == Mark::Dah;
        // With a dit of 33.3 ms, boundaries round to 0, 33, 67 and 100, so the segments last 33,
        // 34 and 33 ms and add up to exactly 100.
        m_timeline << Segment{lit, int(std::llround(m_atMs) - start), mark};
    }

    Timeline take() { return std::move(m_timeline); }

private:
    Sending m_sending;
    QRandomGenerator m_random;
    double m_ditMs = 0;
    double m_stretch = 1;
    double m_atMs = 0;
    Timeline m_timeline;
};

} // namespace

double standardUnits(Mark mark)
{
    switch (mark) {
    case Mark::Dit:
    case Mark::ElementGap:
        return 1;
    case Mark::Dah:
    case Mark::LetterGap:
        return 3;
    case Mark::WordGap:
        return 7;
    }
    // Reached only for a value outside the enumerators.
    return 1;
}

std::pair<double, double> handSentBounds(Mark mark, double stretch)
{
    switch (mark) {
    case Mark::Dit:
    case Mark::ElementGap:
        return {kShortestUnits, kShortBelowUnits};
    case Mark::Dah:
        return {kLongAboveUnits, kLongestUnits};
    case Mark::LetterGap:
        return {kLongAboveUnits * stretch, kLetterGapBelowUnits * stretch};
    case Mark::WordGap:
        return {kWordGapAboveUnits * stretch, kLongestUnits * stretch};
    }
    return {0, 0};
}

Timeline timeline(const QList<Word>& words, const Sending& sending, const Frame& frame)
{
    Builder builder(sending);
    bool first = true;
    for (const Word& w : words) {
        bool wordStart = true;
        for (const Pattern& p : w) {
            // Only dahs and dits are sent: a character without Morse (" ") is left out.
            const bool morse = std::any_of(p.cbegin(), p.cend(), isElement);
            // A word whose characters all lack Morse adds nothing, and the next character sent
            // still opens with a word gap.
            if (!morse)
                continue;
            // The frame's leading mark goes only before the first character sent. Later characters
            // get a word gap when they open a word and a letter gap otherwise.
            if (first && frame.before)
                builder.add(*frame.before);
            else if (!first)
                builder.add(wordStart ? Mark::WordGap : Mark::LetterGap);
            first = false;
            wordStart = false;
            bool firstElement = true;
            for (const char e : p) {
                if (!isElement(e))
                    continue;
                if (!firstElement)
                    builder.add(Mark::ElementGap);
                firstElement = false;
                builder.add(e == '0' ? Mark::Dah : Mark::Dit);
            }
        }
    }
    // No trailing frame is added when nothing was sent, so an empty or all-blank message gives an
    // empty timeline.
    if (!first && frame.after)
        builder.add(*frame.after);
    return builder.take();
}

qint64 totalMs(const Timeline& timeline)
{
    qint64 total = 0;
    // Each segment spans two rounded boundaries, so the sum equals the last boundary: the exact
    // total, rounded once.
    for (const Segment& s : timeline)
        total += s.durationMs;
    return total;
}

} // namespace morse
