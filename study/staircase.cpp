#include "study/staircase.h"

#include <algorithm>
#include <cmath>

namespace study {

Staircase::Staircase(double frameMs, double startMs)
    : m_frameMs(frameMs > 0 ? frameMs : kDefaultFrameMs),
      m_level(std::log10(std::max(startMs, m_frameMs)))
{
}

double Staircase::displayMs() const
{
    return std::pow(10.0, m_level);
}

void Staircase::answer(bool right)
{
    int step = 0;
    if (!right) {
        step = 1;
        m_rightInRow = 0;
    } else if (++m_rightInRow == kFlashRightToShorten) {
        step = -1;
        m_rightInRow = 0;
    }
    if (step == 0)
        return;
    if (m_lastStep != 0 && step != m_lastStep)
        m_reversals << displayMs();
    m_lastStep = step;
    const double longest = std::log10(kFlashStartMs) + kFlashLongestSteps * kFlashStepDecades;
    m_level = std::clamp(m_level + step * kFlashStepDecades, std::log10(m_frameMs),
                         std::max(longest, std::log10(m_frameMs)));
}

std::optional<double> Staircase::thresholdMs() const
{
    if (m_reversals.size() < kFlashThresholdReversals)
        return std::nullopt;
    double sum = 0;
    for (qsizetype i = m_reversals.size() - kFlashThresholdReversals; i < m_reversals.size(); ++i)
        sum += std::log10(m_reversals[i]);
    return std::pow(10.0, sum / kFlashThresholdReversals);
}

} // namespace study
